#include "ui/surround_color.h"

#include "model/board_colors.h"
#include "qt/qt_colors.h"

#include <QPalette>

TColor SurroundColor(const QPalette &palette)
{
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    constexpr int kDarkBelow = 128; // a window colour darker than middle grey
    if (window.lightness() >= kDarkBelow)
        return kBackgroundColor;
    return FromQRgb(window.rgb());
}
