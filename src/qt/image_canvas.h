#pragma once

#include "platform/canvas.h"
#include "qt/qt_colors.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <map>
#include <string>
#include <tuple>

// The canvas of the window and of the pictures: a QImage drawn pixel by
// pixel by the rules of TCanvas.
class TImageCanvas : public TCanvas {
public:
    TImageCanvas() = default;
    TImageCanvas(int width, int height);

    void Resize(int width, int height);
    QImage &Image() { return Bitmap; }
    const QImage &Image() const { return Bitmap; }
    TColor Pixel(int x, int y) const;

    void Rectangle(int x1, int y1, int x2, int y2) override;
    void FrameRect(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, const std::string &text) override;
    int TextWidth(const std::string &text) override;

private:
    // A font face and its metrics are looked up once per name and size:
    // resolving them is far dearer than drawing a label.
    struct TTextFont {
        QFont Face;
        QFontMetrics Metrics;
        int BlankWidth; // of " ", every cell's label as a rule
        int Height;
    };
    const TTextFont &TextFont();

    void FillBlock(int x1, int y1, int x2, int y2, TColor color); // inclusive
    void WideDot(int x, int y);
    void StraightLineTo(int x, int y);
    const QImage &EllipseSprite(int width, int height);

    QImage Bitmap;
    std::map<std::pair<std::string, int>, TTextFont> TextFonts;
    // Keyed by size, pen colour, pen width and brush colour.
    std::map<std::tuple<int, int, TColor, int, TColor>, QImage> EllipseSprites;
};
