#include "qt/image_canvas.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <cwchar>

TImageCanvas::TImageCanvas(int width, int height)
{
    Resize(width, height);
}

void TImageCanvas::Resize(int width, int height)
{
    if (width == Bitmap.width() && height == Bitmap.height())
        return;
    QImage grown(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    grown.fill(Qt::white);
    if (!Bitmap.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, Bitmap);
    }
    Bitmap = std::move(grown);
}

TColor TImageCanvas::Pixel(int x, int y) const
{
    return FromQRgb(Bitmap.pixel(x, y));
}

// Pixel rows are found from one bits() per drawing step: scanLine() checks
// for a shared image on every call, which cost more than the drawing.
static QRgb *Row(uchar *bits, qsizetype stride, int y)
{
    return reinterpret_cast<QRgb *>(bits + static_cast<qsizetype>(y) * stride);
}

void TImageCanvas::FillBlock(int x1, int y1, int x2, int y2, TColor color)
{
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, Bitmap.width() - 1);
    y2 = std::min(y2, Bitmap.height() - 1);
    if (x1 > x2 || y1 > y2)
        return;
    // The C library's wide-character fill is a vectorised 32-bit fill:
    // several times faster than a plain loop over the large areas of a board.
    static_assert(sizeof(wchar_t) == sizeof(QRgb));
    const auto rgb = static_cast<wchar_t>(ToQRgb(color));
    uchar *const bits = Bitmap.bits();
    const qsizetype stride = Bitmap.bytesPerLine();
    const auto count = static_cast<size_t>(x2 - x1 + 1);
    for (int y = y1; y <= y2; ++y) {
        QRgb *const row = Row(bits, stride, y) + x1;
        if (count < 16) // an upright line or a narrow edge: a call costs more than the pixels
            std::fill_n(row, count, static_cast<QRgb>(rgb));
        else
            std::wmemset(reinterpret_cast<wchar_t *>(row), rgb, count);
    }
}

void TImageCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    FillBlock(x1, y1, x2 - 1, y2 - 1, Brush.Color);
    const int w = std::max(Pen.Width, 1);
    FillBlock(x1, y1, x2 - 1, y1 + w - 1, Pen.Color);
    FillBlock(x1, y2 - w, x2 - 1, y2 - 1, Pen.Color);
    FillBlock(x1, y1, x1 + w - 1, y2 - 1, Pen.Color);
    FillBlock(x2 - w, y1, x2 - 1, y2 - 1, Pen.Color);
}

void TImageCanvas::FrameRect(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    FillBlock(x1, y1, x2 - 1, y1, Brush.Color);
    FillBlock(x1, y2 - 1, x2 - 1, y2 - 1, Brush.Color);
    FillBlock(x1, y1, x1, y2 - 1, Brush.Color);
    FillBlock(x2 - 1, y1, x2 - 1, y2 - 1, Brush.Color);
}

// Room around a sprite's ellipse for the part of a wide outline that lies
// outside its rectangle.
static int SpriteMargin(int penWidth)
{
    return std::max(penWidth, 1) + 2;
}

void TImageCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    const QImage &sprite = EllipseSprite(x2 - x1, y2 - y1);
    const int left = x1 - SpriteMargin(Pen.Width), top = y1 - SpriteMargin(Pen.Width);
    const int fromX = std::max(0, -left), toX = std::min(sprite.width(), Bitmap.width() - left);
    const int fromY = std::max(0, -top), toY = std::min(sprite.height(), Bitmap.height() - top);
    uchar *const bits = Bitmap.bits();
    const qsizetype stride = Bitmap.bytesPerLine();
    for (int y = fromY; y < toY; ++y) {
        const QRgb *const from = reinterpret_cast<const QRgb *>(sprite.constScanLine(y));
        QRgb *const to = Row(bits, stride, top + y) + left;
        for (int x = fromX; x < toX; ++x)
            if (qAlpha(from[x]) != 0) // painted; the rest is see-through
                to[x] = from[x] | 0xFF000000u;
    }
}

// Drawing an ellipse takes a painter, which costs more than the pixels of a
// cell's circle; every circle of a board has one of few sizes and colours, so
// each is painted once on a see-through sprite and copied from there.
const QImage &TImageCanvas::EllipseSprite(int width, int height)
{
    const auto key = std::make_tuple(width, height, Pen.Color, std::max(Pen.Width, 1), Brush.Color);
    auto found = EllipseSprites.find(key);
    if (found != EllipseSprites.end())
        return found->second;
    const int penWidth = std::max(Pen.Width, 1), margin = SpriteMargin(Pen.Width);
    QImage sprite(width + 2 * margin, height + 2 * margin, QImage::Format_ARGB32);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(QColor(ToQRgb(Brush.Color)));
    QPen pen(QColor(ToQRgb(Pen.Color)));
    pen.setWidth(penWidth);
    painter.setPen(pen);
    // Qt's outline of a w x h rectangle covers w + 1 pixels: this lands on
    // x1..x2-1 and y1..y2-1 (a wide pen reaches past them into the margin).
    painter.drawEllipse(QRect(margin, margin, width - 1, height - 1));
    painter.end();
    if (EllipseSprites.size() > 64)
        EllipseSprites.clear(); // only a few are ever in use at once
    return EllipseSprites.emplace(key, std::move(sprite)).first->second;
}

// A level or upright line covers the same pixels as the general case below:
// every point from the current one towards the end, the end itself only for
// a wide pen. Filled as one block, as most lines of a board are such.
void TImageCanvas::StraightLineTo(int x, int y)
{
    const int fromX = PenX(), fromY = PenY();
    MoveTo(x, y);
    if (Pen.Width > 1) {
        const int w = Pen.Width, lo = -(w / 2), hi = lo + w - 1;
        FillBlock(std::min(fromX, x) + lo, std::min(fromY, y) + lo, std::max(fromX, x) + hi,
                  std::max(fromY, y) + hi, Pen.Color);
        return;
    }
    if (fromX == x && fromY == y)
        return;
    // The last point painted is one step short of the end.
    const int lastX = x == fromX ? x : x + (x > fromX ? -1 : 1);
    const int lastY = y == fromY ? y : y + (y > fromY ? -1 : 1);
    FillBlock(std::min(fromX, lastX), std::min(fromY, lastY), std::max(fromX, lastX), std::max(fromY, lastY),
              Pen.Color);
}

void TImageCanvas::WideDot(int x, int y)
{
    const int w = Pen.Width;
    FillBlock(x - w / 2, y - w / 2, x - w / 2 + w - 1, y - w / 2 + w - 1, Pen.Color);
}

void TImageCanvas::LineTo(int x, int y)
{
    if (x == PenX() || y == PenY()) {
        StraightLineTo(x, y);
        return;
    }
    // Bresenham from the current point to (x, y).
    int cx = PenX(), cy = PenY();
    const int dx = std::abs(x - cx), dy = -std::abs(y - cy);
    const int sx = cx < x ? 1 : -1, sy = cy < y ? 1 : -1;
    int err = dx + dy;
    const bool wide = Pen.Width > 1;
    uchar *const bits = wide || Bitmap.isNull() ? nullptr : Bitmap.bits();
    const QRgb rgb = ToQRgb(Pen.Color);
    const int width = Bitmap.width(), height = Bitmap.height();
    const qsizetype stride = Bitmap.bytesPerLine();
    while (cx != x || cy != y) {
        if (wide)
            WideDot(cx, cy);
        else if (cx >= 0 && cy >= 0 && cx < width && cy < height)
            Row(bits, stride, cy)[cx] = rgb;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            cx += sx;
        }
        if (e2 <= dx) {
            err += dx;
            cy += sy;
        }
    }
    if (wide)
        WideDot(x, y);
    MoveTo(x, y);
}

static QFont ResolveFont(const TFont &font)
{
    QFont qfont(QString::fromStdString(font.Name));
    if (!QFontDatabase::hasFamily(qfont.family()))
        qfont.setStyleHint(QFont::SansSerif);
    qfont.setPointSize(std::max(font.Size, 1));
    return qfont;
}

const TImageCanvas::TTextFont &TImageCanvas::TextFont()
{
    const auto key = std::make_pair(Font.Name, Font.Size);
    auto found = TextFonts.find(key);
    if (found == TextFonts.end()) {
        const QFont face = ResolveFont(Font);
        const QFontMetrics metrics(face, &Bitmap);
        found = TextFonts.emplace(key, TTextFont{face, metrics, metrics.horizontalAdvance(QStringLiteral(" ")),
                                                  metrics.height()}).first;
    }
    return found->second;
}

static QString Latin1Text(const std::string &text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void TImageCanvas::TextOut(int x, int y, const std::string &text)
{
    const TTextFont &font = TextFont();
    const int height = font.Height;
    if (text == " ") { // a blank only fills its box
        FillBlock(x, y, x + font.BlankWidth - 1, y + height - 1, Brush.Color);
        return;
    }
    const QString qtext = Latin1Text(text);
    const QRect box(x, y, font.Metrics.horizontalAdvance(qtext), height);
    QPainter painter(&Bitmap);
    painter.setFont(font.Face);
    painter.fillRect(box, QColor(ToQRgb(Brush.Color)));
    painter.setPen(QColor(ToQRgb(Font.Color)));
    painter.drawText(QPoint(x, y + font.Metrics.ascent()), qtext);
}

int TImageCanvas::TextWidth(const std::string &text)
{
    const TTextFont &font = TextFont();
    return text == " " ? font.BlankWidth : font.Metrics.horizontalAdvance(Latin1Text(text));
}
