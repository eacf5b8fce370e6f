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
//
// The image may hold only part of the drawing (SetView): the logical area
// from (ViewLeft, ViewTop) on, at Ratio device pixels per logical pixel.
// Every coordinate stays logical; at a ratio above 1 each line is as many
// device pixels wide as its logical width times the ratio, rounded, alike
// everywhere, and circles and text are drawn at the device's resolution. At
// ratio 1 with the view at (0, 0) the pixels are exactly those of TCanvas.
class TImageCanvas : public TCanvas {
public:
    TImageCanvas() = default;
    TImageCanvas(int width, int height);

    // Keeps the view's corner and ratio, and what was drawn.
    void Resize(int width, int height);
    // Shows the logical area from (left, top), width x height, at `ratio`;
    // what was drawn is kept only where the corner and ratio stay.
    void SetView(int left, int top, int width, int height, double ratio);
    int ViewLeft() const { return ViewX; }
    int ViewTop() const { return ViewY; }
    double Ratio() const { return DeviceRatio; }
    // The device pixels; their device pixel ratio is the view's ratio.
    QImage &Image() { return Bitmap; }
    const QImage &Image() const { return Bitmap; }
    // The colour at a logical point (its top-left device pixel).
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

    // Device pixel of a logical coordinate; device width of a logical one.
    int DevX(int x) const;
    int DevY(int y) const;
    int DevWidth(int width) const;
    void FillBlock(int x1, int y1, int x2, int y2, TColor color);   // device pixels, inclusive
    void FillLogical(int x1, int y1, int x2, int y2, TColor color); // logical pixels, inclusive
    void WideDot(int x, int y);
    void ThinDot(int x, int y); // a one-pixel pen's point
    void StraightLineTo(int x, int y);
    const QImage &EllipseSprite(int width, int height, int penWidth); // device pixels

    QImage Bitmap;
    std::map<std::pair<std::string, int>, TTextFont> TextFonts;
    // Keyed by size, pen colour, pen width and brush colour.
    // By device size, pen colour, pen width, brush colour and smoothing.
    std::map<std::tuple<int, int, TColor, int, TColor, bool>, QImage> EllipseSprites;
    int ViewX = 0;
    int ViewY = 0;
    double DeviceRatio = 1;
};
