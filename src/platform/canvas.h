#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

// Colours are 0x00BBGGRR values throughout the program.
using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBlue = 0xFF0000;

constexpr QRgb ToQRgb(TColor color) { return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }
constexpr TColor FromQRgb(QRgb rgb) { return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16); }

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
};

struct TBrush {
    TColor Color = clWhite;
};

struct TFont {
    std::string Name = "Arial";
    int Size = 8; // points
    TColor Color = clBlack;
};

// A drawing surface on a QImage with the pixel rules of the classic
// windowing canvas:
//  - Rectangle(x1, y1, x2, y2) covers x1..x2-1 and y1..y2-1, filled with the
//    brush and outlined with the pen;
//  - LineTo paints from the current point up to, but not including, the end
//    point (one-pixel pen); a wider pen paints a square of Width pixels at
//    every point of the segment, end included, so that stubs meet cleanly;
//  - FrameRect paints a one-pixel frame in the brush colour on columns x1 and
//    x2-1 and rows y1 and y2-1.
// Pixels outside the image are clipped.
class TCanvas {
public:
    TPen Pen;
    TBrush Brush;
    TFont Font;

    TCanvas() = default;
    TCanvas(int width, int height);

    void Resize(int width, int height);
    QImage &Image() { return Bitmap; }
    const QImage &Image() const { return Bitmap; }
    TColor Pixel(int x, int y) const;

    void Rectangle(int x1, int y1, int x2, int y2);
    void FrameRect(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void TextOut(int x, int y, const std::string &text);

    int PenX() const { return PenPosX; }
    int PenY() const { return PenPosY; }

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
    int PenPosX = 0;
    int PenPosY = 0;
};
