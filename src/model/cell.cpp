#include "model/cell.h"

void TCell::Draw() const
{
    if (!Canvas)
        return;
    TCanvas &canvas = *Canvas;
    const int s = Scale;
    const int pitch = CellPitch(s), last = pitch - 1;

    canvas.Pen.Width = 1;
    canvas.Brush.Color = Color;
    canvas.Pen.Color = Color;
    canvas.Rectangle(X, Y, X + last, Y + last);

    canvas.Pen.Color = kBorderColor;
    canvas.MoveTo(X, Y);
    canvas.LineTo(X + last, Y);
    canvas.LineTo(X + last, Y + last);
    canvas.LineTo(X, Y + last);
    canvas.LineTo(X, Y);

    canvas.Font.Size = 5 * s;
    canvas.Font.Color = LabelColor;
    canvas.TextOut(X + 3 * s, Y + s, std::string(1, Label));

    if (Circle == ckBlack || Circle == ckWhite) {
        canvas.Pen.Color = kCircleEdgeColor;
        canvas.Brush.Color = Circle == ckBlack ? kBlackCircleColor : kWhiteCircleColor;
        canvas.Ellipse(X + 2, Y + 2, X + pitch - 2, Y + pitch - 2);
    }

    canvas.Pen.Color = kLineColor;
    canvas.Pen.Width = 4;
    const int cx = X + 5 * s, cy = Y + 5 * s;
    struct TStub { TSide Side; int ToX, ToY; };
    const TStub stubs[4] = {
        {sdTop, cx, Y + 2}, {sdBottom, cx, Y + last}, {sdLeft, X + 2, cy}, {sdRight, X + last, cy}};
    for (const TStub &stub : stubs) {
        canvas.MoveTo(cx, cy);
        if (GetSide(stub.Side) == lsLine)
            canvas.LineTo(stub.ToX, stub.ToY);
    }
}
