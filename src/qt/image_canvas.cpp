#include "qt/image_canvas.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <functional>

TImageCanvas::TImageCanvas(int width, int height)
{
    Resize(width, height);
}

void TImageCanvas::Resize(int width, int height)
{
    SetView(ViewX, ViewY, width, height, DeviceRatio);
}

void TImageCanvas::SetView(int left, int top, int width, int height, double ratio)
{
    ratio = ratio > 0 ? ratio : 1;
    const int deviceWidth = std::max(static_cast<int>(std::ceil(std::max(width, 1) * ratio)), 1);
    const int deviceHeight = std::max(static_cast<int>(std::ceil(std::max(height, 1) * ratio)), 1);
    const bool sameView = left == ViewX && top == ViewY && ratio == DeviceRatio;
    ViewX = left;
    ViewY = top;
    DeviceRatio = ratio;
    if (deviceWidth == Bitmap.width() && deviceHeight == Bitmap.height()) {
        Bitmap.setDevicePixelRatio(ratio);
        return; // a moved view is drawn again by its owner
    }
    QImage grown(deviceWidth, deviceHeight, QImage::Format_RGB32);
    grown.fill(Qt::white);
    if (sameView && !Bitmap.isNull()) {
        const int rows = std::min(deviceHeight, Bitmap.height());
        const auto bytes = static_cast<size_t>(std::min(deviceWidth, Bitmap.width())) * sizeof(QRgb);
        for (int y = 0; y < rows; ++y)
            std::memcpy(grown.scanLine(y), Bitmap.constScanLine(y), bytes);
    }
    grown.setDevicePixelRatio(ratio);
    Bitmap = std::move(grown);
}

int TImageCanvas::DevX(int x) const
{
    if (DeviceRatio == 1)
        return x - ViewX;
    return static_cast<int>(std::floor((x - ViewX) * DeviceRatio + 0.5));
}

int TImageCanvas::DevY(int y) const
{
    if (DeviceRatio == 1)
        return y - ViewY;
    return static_cast<int>(std::floor((y - ViewY) * DeviceRatio + 0.5));
}

int TImageCanvas::DevWidth(int width) const
{
    if (DeviceRatio == 1)
        return width;
    return std::max(static_cast<int>(std::lround(width * DeviceRatio)), 1);
}

TColor TImageCanvas::Pixel(int x, int y) const
{
    return FromQRgb(Bitmap.pixel(DevX(x), DevY(y)));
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

void TImageCanvas::FillLogical(int x1, int y1, int x2, int y2, TColor color)
{
    FillBlock(DevX(x1), DevY(y1), DevX(x2 + 1) - 1, DevY(y2 + 1) - 1, color);
}

// Four bands of `width` device pixels along the inside of a rectangle.
static void Bands(int left, int top, int right, int bottom, int width,
                  const std::function<void(int, int, int, int)> &fill)
{
    fill(left, top, right, top + width - 1);
    fill(left, bottom - width + 1, right, bottom);
    fill(left, top, left + width - 1, bottom);
    fill(right - width + 1, top, right, bottom);
}

void TImageCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    FillLogical(x1, y1, x2 - 1, y2 - 1, Brush.Color);
    Bands(DevX(x1), DevY(y1), DevX(x2) - 1, DevY(y2) - 1, DevWidth(std::max(Pen.Width, 1)),
          [this](int l, int t, int r, int b) { FillBlock(l, t, r, b, Pen.Color); });
}

void TImageCanvas::FrameRect(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    Bands(DevX(x1), DevY(y1), DevX(x2) - 1, DevY(y2) - 1, DevWidth(1),
          [this](int l, int t, int r, int b) { FillBlock(l, t, r, b, Brush.Color); });
}

// `over` with coverage `alpha` (1..254) laid on `under`; both opaque colours.
static QRgb Blended(QRgb over, QRgb under, int alpha)
{
    auto mix = [alpha](int a, int b) { return (a * alpha + b * (255 - alpha) + 127) / 255; };
    return qRgb(mix(qRed(over), qRed(under)), mix(qGreen(over), qGreen(under)), mix(qBlue(over), qBlue(under)));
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
    const int penWidth = DevWidth(std::max(Pen.Width, 1));
    const QImage &sprite = EllipseSprite(DevX(x2) - DevX(x1), DevY(y2) - DevY(y1), penWidth);
    const int left = DevX(x1) - SpriteMargin(penWidth), top = DevY(y1) - SpriteMargin(penWidth);
    const int fromX = std::max(0, -left), toX = std::min(sprite.width(), Bitmap.width() - left);
    const int fromY = std::max(0, -top), toY = std::min(sprite.height(), Bitmap.height() - top);
    uchar *const bits = Bitmap.bits();
    const qsizetype stride = Bitmap.bytesPerLine();
    for (int y = fromY; y < toY; ++y) {
        const QRgb *const from = reinterpret_cast<const QRgb *>(sprite.constScanLine(y));
        QRgb *const to = Row(bits, stride, top + y) + left;
        for (int x = fromX; x < toX; ++x)
            if (const int alpha = qAlpha(from[x]); alpha == 255) // painted; the rest is see-through
                to[x] = from[x];
            else if (alpha != 0) // a smoothed edge
                to[x] = Blended(from[x], to[x], alpha);
    }
}

// Drawing an ellipse takes a painter, which costs more than the pixels of a
// cell's circle; every circle of a board has one of few sizes and colours, so
// each is painted once on a see-through sprite and copied from there.
const QImage &TImageCanvas::EllipseSprite(int width, int height, int penWidth)
{
    // Smooth edges where the screen has more pixels than the board's units;
    // at one pixel a unit the circles stay as they always were.
    const bool smooth = DeviceRatio > 1;
    const auto key = std::make_tuple(width, height, Pen.Color, penWidth, Brush.Color, smooth);
    auto found = EllipseSprites.find(key);
    if (found != EllipseSprites.end())
        return found->second;
    const int margin = SpriteMargin(penWidth);
    QImage sprite(width + 2 * margin, height + 2 * margin, QImage::Format_ARGB32);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    painter.setRenderHint(QPainter::Antialiasing, smooth);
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
        const int w = DevWidth(Pen.Width), lo = -(w / 2), hi = lo + w - 1;
        FillBlock(DevX(std::min(fromX, x)) + lo, DevY(std::min(fromY, y)) + lo, DevX(std::max(fromX, x)) + hi,
                  DevY(std::max(fromY, y)) + hi, Pen.Color);
        return;
    }
    if (fromX == x && fromY == y)
        return;
    // The last point painted is one step short of the end. Along the line
    // the device pixels of every logical one are painted, across it the
    // pen's device width.
    const int lastX = x == fromX ? x : x + (x > fromX ? -1 : 1);
    const int lastY = y == fromY ? y : y + (y > fromY ? -1 : 1);
    const int w = DevWidth(1);
    const int left = DevX(std::min(fromX, lastX)), top = DevY(std::min(fromY, lastY));
    const int right = fromX == x ? left + w - 1 : DevX(std::max(fromX, lastX) + 1) - 1;
    const int bottom = fromY == y ? top + w - 1 : DevY(std::max(fromY, lastY) + 1) - 1;
    FillBlock(left, top, right, bottom, Pen.Color);
}

void TImageCanvas::WideDot(int x, int y)
{
    const int w = DevWidth(Pen.Width), left = DevX(x) - w / 2, top = DevY(y) - w / 2;
    FillBlock(left, top, left + w - 1, top + w - 1, Pen.Color);
}

void TImageCanvas::ThinDot(int x, int y)
{
    const int w = DevWidth(1), left = DevX(x), top = DevY(y);
    FillBlock(left, top, left + w - 1, top + w - 1, Pen.Color);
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
    const bool wide = Pen.Width > 1, scaled = DeviceRatio != 1;
    uchar *const bits = wide || scaled || Bitmap.isNull() ? nullptr : Bitmap.bits();
    const QRgb rgb = ToQRgb(Pen.Color);
    const int width = Bitmap.width(), height = Bitmap.height();
    const qsizetype stride = Bitmap.bytesPerLine();
    while (cx != x || cy != y) {
        const int px = cx - ViewX, py = cy - ViewY;
        if (wide)
            WideDot(cx, cy);
        else if (scaled)
            ThinDot(cx, cy);
        else if (px >= 0 && py >= 0 && px < width && py < height)
            Row(bits, stride, py)[px] = rgb;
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
        FillLogical(x, y, x + font.BlankWidth - 1, y + height - 1, Brush.Color);
        return;
    }
    const QString qtext = Latin1Text(text);
    const QRect box(x, y, font.Metrics.horizontalAdvance(qtext), height);
    QPainter painter(&Bitmap); // in logical pixels: the image carries the ratio
    painter.translate(-ViewX, -ViewY);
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
