#pragma once

#include <cstdint>
#include <string>

// Colours are 0x00BBGGRR values throughout the program.
using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBlue = 0xFF0000;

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

// What the board draws on: the drawing operations of the classic windowing
// canvas, with its pixel rules:
//  - Rectangle(x1, y1, x2, y2) covers x1..x2-1 and y1..y2-1, filled with the
//    brush and outlined with the pen;
//  - LineTo paints from the current point up to, but not including, the end
//    point (one-pixel pen); a wider pen paints a square of Width pixels at
//    every point of the segment, end included, so that stubs meet cleanly;
//  - FrameRect paints a one-pixel frame in the brush colour on columns x1 and
//    x2-1 and rows y1 and y2-1;
//  - TextOut fills the text's box (TextWidth wide) with the brush and writes
//    the text in the font's colour.
// Pixels outside the surface are clipped. The engine knows only this
// interface; the front ends supply a surface (qt/image_canvas.h).
class TCanvas {
public:
    TPen Pen;
    TBrush Brush;
    TFont Font;

    TCanvas() = default;
    TCanvas(const TCanvas &) = default;
    TCanvas &operator=(const TCanvas &) = default;
    virtual ~TCanvas() = default;

    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void FrameRect(int x1, int y1, int x2, int y2) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void LineTo(int x, int y) = 0;
    virtual void TextOut(int x, int y, const std::string &text) = 0;
    virtual int TextWidth(const std::string &text) = 0;

    void MoveTo(int x, int y)
    {
        PenPosX = x;
        PenPosY = y;
    }
    int PenX() const { return PenPosX; }
    int PenY() const { return PenPosY; }

private:
    int PenPosX = 0;
    int PenPosY = 0;
};
