#pragma once

#include <QIcon>

// The window icon: a small board with a loop, a black and a white circle.
QIcon KelvoIcon();
