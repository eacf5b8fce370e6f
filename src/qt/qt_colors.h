#pragma once

#include "platform/canvas.h"

#include <QRgb>

// The program's 0x00BBGGRR colours as Qt's 0xAARRGGBB, and back.
constexpr QRgb ToQRgb(TColor color) { return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }
constexpr TColor FromQRgb(QRgb rgb) { return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16); }
