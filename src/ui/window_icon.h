#pragma once

#include <QIcon>
#include <QImage>
#include <string>

// The program's icon: a small board with a loop, a black and a white circle.
// One picture, drawn three ways from the same shapes: the window icon, the
// PNG files the desktop shows and the scalable SVG.
QImage KelvoIconImage(int size);
std::string KelvoIconSvg();
QIcon KelvoIcon();
