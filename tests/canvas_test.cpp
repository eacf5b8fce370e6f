#include "qt/image_canvas.h"

#include "support/board_fixtures.h"

#include <QFontDatabase>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr TColor kPaper = 0x00FF00; // green: untouched pixels
constexpr TColor kRed = 0x0000FF;

TImageCanvas Paper(int w = 20, int h = 20)
{
    TImageCanvas canvas(w, h);
    canvas.Image().fill(ToQRgb(kPaper));
    return canvas;
}

// Pixels of the canvas in a row-major picture: '.' paper, '#' the colour.
std::string Picture(const TImageCanvas &canvas, TColor color, int x1, int y1, int x2, int y2)
{
    std::string out;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x)
            out += canvas.Pixel(x, y) == color ? '#' : canvas.Pixel(x, y) == kPaper ? '.' : '?';
        out += '\n';
    }
    return out;
}

} // namespace

TEST(Canvas, ColoursAreBlueGreenRed)
{
    EXPECT_EQ(ToQRgb(0x0000AA), qRgb(0xAA, 0, 0));
    EXPECT_EQ(ToQRgb(0xF2B2A0), qRgb(0xA0, 0xB2, 0xF2));
    EXPECT_EQ(FromQRgb(qRgb(1, 2, 3)), 0x030201);
}

TEST(Canvas, RectangleCoversUpToButNotIncludingTheSecondCorner)
{
    TImageCanvas canvas = Paper();
    canvas.Pen = {kRed, 1};
    canvas.Brush.Color = clBlack;
    canvas.Rectangle(2, 3, 6, 7);
    EXPECT_EQ(Picture(canvas, kRed, 1, 2, 6, 7),
              "......\n"
              ".####.\n"
              ".#??#.\n"
              ".#??#.\n"
              ".####.\n"
              "......\n");
    EXPECT_EQ(canvas.Pixel(3, 4), clBlack);
}

TEST(Canvas, FrameRectPaintsBrushOnTheInsideEdge)
{
    TImageCanvas canvas = Paper();
    canvas.Brush.Color = kRed;
    canvas.FrameRect(1, 1, 5, 4);
    EXPECT_EQ(Picture(canvas, kRed, 0, 0, 5, 4),
              "......\n"
              ".####.\n"
              ".#..#.\n"
              ".####.\n"
              "......\n");
}

TEST(Canvas, ThinLineLeavesItsEndPointUnpainted)
{
    TImageCanvas canvas = Paper();
    canvas.Pen = {kRed, 1};
    canvas.MoveTo(1, 1);
    canvas.LineTo(5, 1);
    canvas.LineTo(5, 3);
    EXPECT_EQ(Picture(canvas, kRed, 0, 0, 6, 3),
              ".......\n"
              ".#####.\n" // (5, 1) starts the second segment
              ".....#.\n"
              ".......\n");
    EXPECT_EQ(canvas.PenX(), 5);
    EXPECT_EQ(canvas.PenY(), 3);
}

TEST(Canvas, WideLineIsABandAroundTheSegment)
{
    TImageCanvas canvas = Paper();
    canvas.Pen = {kRed, 4};
    canvas.MoveTo(5, 10);
    canvas.LineTo(12, 10);
    for (int x = 3; x <= 13; ++x)
        for (int y = 8; y <= 11; ++y)
            EXPECT_EQ(canvas.Pixel(x, y), kRed) << x << "," << y;
    EXPECT_EQ(canvas.Pixel(5, 7), kPaper);
    EXPECT_EQ(canvas.Pixel(5, 12), kPaper);
    EXPECT_EQ(canvas.Pixel(14, 10), kPaper);
}

// Level and upright lines are filled as blocks: they must cover exactly the
// pixels that stepping point by point covers, in every direction, for thin
// and wide pens, and where they pass the image's edge.
TEST(Canvas, StraightLinesCoverThePixelsOfAPointByPointLine)
{
    struct Segment { int X1, Y1, X2, Y2; };
    const Segment segments[] = {{3, 7, 12, 7}, {12, 7, 3, 7}, {6, 2, 6, 14}, {6, 14, 6, 2},
                                {5, 5, 5, 5}, {-4, 1, 8, 1}, {18, 3, 18, 25}, {9, 9, 10, 9}};
    for (const int width : {1, 2, 3, 4, 5})
        for (const Segment &seg : segments) {
            TImageCanvas canvas = Paper(20, 20);
            canvas.Pen = {kRed, width};
            canvas.MoveTo(seg.X1, seg.Y1);
            canvas.LineTo(seg.X2, seg.Y2);

            QImage expected(20, 20, QImage::Format_RGB32);
            expected.fill(ToQRgb(kPaper));
            auto dot = [&](int x, int y) {
                const int from = width > 1 ? -(width / 2) : 0, to = width > 1 ? from + width - 1 : 0;
                for (int py = y + from; py <= y + to; ++py)
                    for (int px = x + from; px <= x + to; ++px)
                        if (px >= 0 && py >= 0 && px < 20 && py < 20)
                            expected.setPixel(px, py, ToQRgb(kRed));
            };
            const int stepX = seg.X2 > seg.X1 ? 1 : seg.X2 < seg.X1 ? -1 : 0;
            const int stepY = seg.Y2 > seg.Y1 ? 1 : seg.Y2 < seg.Y1 ? -1 : 0;
            int x = seg.X1, y = seg.Y1;
            for (; x != seg.X2 || y != seg.Y2; x += stepX, y += stepY)
                dot(x, y);
            if (width > 1)
                dot(x, y);
            EXPECT_EQ(canvas.Image(), expected) << "width " << width << " from " << seg.X1 << "," << seg.Y1
                                                << " to " << seg.X2 << "," << seg.Y2;
            EXPECT_EQ(canvas.PenX(), seg.X2);
            EXPECT_EQ(canvas.PenY(), seg.Y2);
        }
}

TEST(Canvas, EllipseStaysInsideItsRectangle)
{
    TImageCanvas canvas = Paper();
    canvas.Pen = {kRed, 1};
    canvas.Brush.Color = clWhite;
    canvas.Ellipse(2, 2, 12, 12);
    EXPECT_EQ(canvas.Pixel(7, 7), clWhite);
    bool touchesEdge = false;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool inside = x >= 2 && x <= 11 && y >= 2 && y <= 11;
            if (!inside) {
                EXPECT_EQ(canvas.Pixel(x, y), kPaper) << x << "," << y;
            }
            if (canvas.Pixel(x, y) == kRed && (x == 2 || x == 11 || y == 2 || y == 11))
                touchesEdge = true;
        }
    EXPECT_TRUE(touchesEdge);
}

// Circles are copied from a sprite painted once: the pixels must be those of
// painting each ellipse in place, also where it passes the image's edge.
TEST(Canvas, EllipsesMatchPaintingInPlace)
{
    struct Case { int X1, Y1, X2, Y2, PenWidth; TColor Pen, Brush; };
    const Case cases[] = {{2, 2, 28, 28, 1, clBlack, clWhite}, {5, 3, 12, 25, 1, clBlack, clBlack},
                          {-6, -4, 14, 18, 1, kRed, clWhite},  {20, 22, 45, 40, 3, kRed, clBlack},
                          {7, 9, 8, 10, 1, clBlack, kRed},     {3, 4, 23, 24, 4, clBlue, clWhite}};
    for (const Case &c : cases) {
        TImageCanvas canvas = Paper(32, 32);
        canvas.Pen = {c.Pen, c.PenWidth};
        canvas.Brush.Color = c.Brush;
        canvas.Ellipse(c.X1, c.Y1, c.X2, c.Y2);
        canvas.Ellipse(c.X1, c.Y1, c.X2, c.Y2); // a second time, from the sprite

        QImage expected(32, 32, QImage::Format_RGB32);
        expected.fill(ToQRgb(kPaper));
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(QColor(ToQRgb(c.Brush)));
        QPen pen(QColor(ToQRgb(c.Pen)));
        pen.setWidth(c.PenWidth);
        painter.setPen(pen);
        painter.drawEllipse(QRect(c.X1, c.Y1, c.X2 - c.X1 - 1, c.Y2 - c.Y1 - 1));
        painter.end();
        EXPECT_EQ(canvas.Image(), expected) << c.X1 << "," << c.Y1 << " to " << c.X2 << "," << c.Y2;
    }
}

TEST(Canvas, TextFillsItsBackgroundWithTheBrush)
{
    TImageCanvas canvas = Paper(60, 40);
    canvas.Brush.Color = kRed;
    canvas.Font.Size = 15;
    canvas.TextOut(9, 3, " ");
    EXPECT_EQ(canvas.Pixel(10, 4), kRed);
    EXPECT_EQ(canvas.Pixel(8, 4), kPaper);
    EXPECT_EQ(canvas.Pixel(10, 2), kPaper);
}

// A blank label fills the box that Qt's painter gives the text in the same
// font, at every size, also after other sizes have been used in between.
TEST(Canvas, BlankTextFillsThePaintersTextBoxAtEverySize)
{
    TImageCanvas canvas = Paper(200, 120);
    for (int size : {5, 15, 50, 15, 5}) {
        canvas.Image().fill(ToQRgb(kPaper));
        canvas.Brush.Color = kRed;
        canvas.Font.Size = size;
        canvas.TextOut(7, 4, " ");

        QImage expected(200, 120, QImage::Format_RGB32);
        expected.fill(ToQRgb(kPaper));
        QFont font("Arial");
        if (!QFontDatabase::hasFamily(font.family()))
            font.setStyleHint(QFont::SansSerif);
        font.setPointSize(size);
        const QFontMetrics metrics(font, &expected);
        QPainter(&expected).fillRect(QRect(7, 4, metrics.horizontalAdvance(" "), metrics.height()),
                                     QColor(ToQRgb(kRed)));
        EXPECT_EQ(canvas.Image(), expected) << "size " << size;
    }
}

TEST(Canvas, LettersDrawInTheFontColourInsideTheirBox)
{
    TImageCanvas canvas = Paper(60, 40);
    canvas.Brush.Color = clWhite;
    canvas.Font.Size = 15;
    canvas.Font.Color = clBlack;
    canvas.TextOut(5, 2, "W");
    int black = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            if (canvas.Pixel(x, y) == clBlack)
                ++black;
    EXPECT_GT(black, 20);
    EXPECT_EQ(canvas.Pixel(4, 3), kPaper);
    EXPECT_EQ(canvas.Pixel(5, 2), clWhite);
}

TEST(Canvas, DrawingOffTheImageIsClipped)
{
    TImageCanvas canvas = Paper(10, 10);
    canvas.Pen = {kRed, 4};
    canvas.Brush.Color = kRed;
    canvas.Rectangle(-5, -5, 3, 3);
    canvas.FrameRect(-2, -2, 30, 30);
    canvas.MoveTo(-10, 5);
    canvas.LineTo(30, 5);
    EXPECT_EQ(canvas.Pixel(0, 0), kRed);
    EXPECT_EQ(canvas.Pixel(9, 5), kRed);
}

TEST(Canvas, ResizeKeepsWhatWasDrawn)
{
    TImageCanvas canvas = Paper(10, 10);
    canvas.Resize(30, 20);
    EXPECT_EQ(canvas.Image().width(), 30);
    EXPECT_EQ(canvas.Image().height(), 20);
    EXPECT_EQ(canvas.Pixel(9, 9), kPaper);
}

// A board with circles of both kinds (none in its second row), lines, a
// tinted cell and its frame,
// drawn on `canvas` from the origin (7, 9).
static void DrawBoard(TImageCanvas &canvas, int scale)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, 4, 5, {"21-2-", "-----", "1-2--", "--211"});
    puzzle.SetScale(scale);
    puzzle.SetOrigin(7, 9);
    DrawPath(puzzle, RimLoop(4, 5), false);
    puzzle.CheckRules(false);
    puzzle.SetCanvas(&canvas);
    canvas.Pen.Width = 1;
    canvas.Brush.Color = canvas.Pen.Color = 0xCDCDCD;
    canvas.Rectangle(-1, -1, 200, 200);
    puzzle.Draw();
}

TEST(Canvas, AViewHoldsExactlyThePixelsOfTheWholeDrawing)
{
    TImageCanvas whole(200, 200);
    DrawBoard(whole, 3);
    struct View { int Left, Top, Width, Height; };
    for (const View v : {View{0, 0, 200, 200}, View{31, 17, 50, 40}, View{-5, -3, 40, 30}, View{150, 120, 80, 90}}) {
        TImageCanvas part;
        part.SetView(v.Left, v.Top, v.Width, v.Height, 1);
        DrawBoard(part, 3);
        // Outside the whole drawing (a view past its edges) nothing is compared.
        const QRect inside = QRect(0, 0, 200, 200).intersected(QRect(v.Left, v.Top, v.Width, v.Height));
        EXPECT_EQ(part.Image().copy(inside.translated(-v.Left, -v.Top)),
                  whole.Image().copy(inside))
            << v.Left << "," << v.Top;
        EXPECT_EQ(part.Pixel(inside.x() + 3, inside.y() + 3), whole.Pixel(inside.x() + 3, inside.y() + 3));
    }
}

// The widths of the runs of one colour along a row of device pixels.
static std::vector<int> RunWidths(const QImage &image, int y, QRgb colour)
{
    std::vector<int> widths;
    int run = 0;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == colour) {
            ++run;
        } else if (run) {
            widths.push_back(run);
            run = 0;
        }
    }
    return widths;
}

// Circles are smoothed where a unit has more than one pixel: their edge
// mixes the outline with what lies under it. At one pixel a unit they keep
// their hard edge, pixel for pixel as before.
TEST(Canvas, CirclesAreSmoothOnlyAboveOnePixelAUnit)
{
    for (const double ratio : {1.0, 1.5, 2.0}) {
        TImageCanvas canvas;
        canvas.SetView(0, 0, 40, 40, ratio);
        canvas.Image().fill(ToQRgb(kPaper));
        canvas.Pen.Color = clBlack;
        canvas.Brush.Color = clWhite;
        canvas.Ellipse(5, 5, 35, 35);
        int mixed = 0;
        const QImage &image = canvas.Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y) & 0xFFFFFF;
                mixed += p != (ToQRgb(kPaper) & 0xFFFFFF) && p != (ToQRgb(clBlack) & 0xFFFFFF) &&
                         p != (ToQRgb(clWhite) & 0xFFFFFF);
            }
        if (ratio == 1.0)
            EXPECT_EQ(mixed, 0);
        else
            EXPECT_GT(mixed, 20) << ratio;
    }
}

TEST(Canvas, ScaledScreensGetEvenLinesAndFinerCircles)
{
    for (const double ratio : {1.5, 2.0}) {
        TImageCanvas canvas;
        canvas.SetView(0, 0, 200, 200, ratio);
        DrawBoard(canvas, 3);
        const QImage &image = canvas.Image();
        EXPECT_EQ(image.width(), static_cast<int>(200 * ratio));
        EXPECT_EQ(image.devicePixelRatio(), ratio);
        // Rows through the second row of cells, which has no circles: every
        // grey border, blue line and black frame is equally wide all along
        // (a border beside the frame is one logical pixel, two borders side
        // by side are two).
        for (const int logicalY : {9 + 30 + 5, 9 + 30 + 15}) {
            const int y = static_cast<int>(logicalY * ratio);
            for (const QRgb colour : {ToQRgb(0x666666), ToQRgb(clBlue), ToQRgb(clBlack)}) {
                std::vector<int> widths = RunWidths(image, y, colour);
                std::sort(widths.begin(), widths.end());
                widths.erase(std::unique(widths.begin(), widths.end()), widths.end());
                EXPECT_LE(widths.size(), 2u) << "ratio " << ratio << " row " << logicalY << " colour " << colour;
            }
        }
        // The frame: two logical pixels, as many device pixels times the ratio.
        const std::vector<int> frame = RunWidths(image, static_cast<int>(60 * ratio), ToQRgb(clBlack));
        ASSERT_FALSE(frame.empty());
        EXPECT_GE(frame.front(), static_cast<int>(2 * ratio)) << ratio;
        // Not a picture of the 1x board blown up: aligned 2 x 2 blocks differ inside.
        int mixed = 0;
        for (int y = 0; y + 1 < image.height(); y += 2)
            for (int x = 0; x + 1 < image.width(); x += 2)
                mixed += !(image.pixel(x, y) == image.pixel(x + 1, y) && image.pixel(x, y) == image.pixel(x, y + 1) &&
                           image.pixel(x, y) == image.pixel(x + 1, y + 1));
        EXPECT_GT(mixed, 100) << ratio;
    }
}
