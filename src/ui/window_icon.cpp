#include "ui/window_icon.h"

#include "model/board_colors.h"
#include "qt/qt_colors.h"

#include <QPainter>
#include <QPixmap>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// The picture on a 32 x 32 grid, painted in this order.
struct TIconShape {
    enum TKind { Rect, Circle } Kind;
    double X, Y, W, H; // rectangle; for a circle the centre and radius (W)
    QRgb Stroke;
    double StrokeWidth;
    std::optional<QRgb> Fill; // none: not filled
    bool Round;               // round caps and joins
};

constexpr QRgb kBorder = ToQRgb(kBorderColor);
constexpr QRgb kCell = ToQRgb(kCellColor);
constexpr QRgb kLoop = ToQRgb(kLineColor);
constexpr QRgb kBlack = ToQRgb(kBlackCircleColor);
constexpr QRgb kWhite = ToQRgb(kWhiteCircleColor);
constexpr QRgb kEdge = ToQRgb(kCircleEdgeColor);

const std::vector<TIconShape> &Shapes()
{
    static const std::vector<TIconShape> shapes = [] {
        std::vector<TIconShape> list;
        // A 3 x 3 board in the cell colour, with grey borders.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                list.push_back({TIconShape::Rect, 1.5 + 10 * c, 1.5 + 10 * r, 9, 9, kBorder, 1, kCell, false});
        // The loop around the rim, through the cell centres.
        list.push_back({TIconShape::Rect, 6, 6, 20, 20, kLoop, 3, std::nullopt, true});
        // A black circle in a corner, where the loop turns; a white one on a
        // side, where it runs straight.
        list.push_back({TIconShape::Circle, 6, 6, 3.5, 3.5, kEdge, 1, kBlack, false});
        list.push_back({TIconShape::Circle, 26, 16, 3.5, 3.5, kEdge, 1, kWhite, false});
        return list;
    }();
    return shapes;
}

std::string Colour(QRgb rgb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", qRed(rgb), qGreen(rgb), qBlue(rgb));
    return text;
}

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

QImage KelvoIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    for (const TIconShape &shape : Shapes()) {
        const Qt::PenCapStyle cap = shape.Round ? Qt::RoundCap : Qt::SquareCap;
        const Qt::PenJoinStyle join = shape.Round ? Qt::RoundJoin : Qt::MiterJoin;
        painter.setPen(QPen(QColor(shape.Stroke), shape.StrokeWidth, Qt::SolidLine, cap, join));
        painter.setBrush(shape.Fill ? QBrush(QColor(*shape.Fill)) : QBrush(Qt::NoBrush));
        if (shape.Kind == TIconShape::Rect)
            painter.drawRect(QRectF(shape.X, shape.Y, shape.W, shape.H));
        else
            painter.drawEllipse(QPointF(shape.X, shape.Y), shape.W, shape.W);
    }
    return image;
}

std::string KelvoIconSvg()
{
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" "
                      "viewBox=\"0 0 32 32\">\n";
    for (const TIconShape &shape : Shapes()) {
        if (shape.Kind == TIconShape::Rect)
            svg += "  <rect x=\"" + Number(shape.X) + "\" y=\"" + Number(shape.Y) + "\" width=\"" +
                   Number(shape.W) + "\" height=\"" + Number(shape.H) + "\"";
        else
            svg += "  <circle cx=\"" + Number(shape.X) + "\" cy=\"" + Number(shape.Y) + "\" r=\"" +
                   Number(shape.W) + "\"";
        svg += " fill=\"" + (shape.Fill ? Colour(*shape.Fill) : std::string("none")) + "\"";
        svg += " stroke=\"" + Colour(shape.Stroke) + "\" stroke-width=\"" + Number(shape.StrokeWidth) + "\"";
        if (shape.Round)
            svg += " stroke-linecap=\"round\" stroke-linejoin=\"round\"";
        svg += "/>\n";
    }
    return svg + "</svg>\n";
}

QIcon KelvoIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(KelvoIconImage(size)));
    return icon;
}
