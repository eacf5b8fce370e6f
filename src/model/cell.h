#pragma once

#include "model/board_colors.h"
#include "model/types.h"
#include "platform/canvas.h"

#include <bit>

// The side of a cell in pixels at a scale: cells lie edge to edge at this
// pitch, so it is also the distance between neighbouring cells' corners.
constexpr int CellPitch(int scale) { return 10 * scale; }

// One square of the board. Cells know nothing of their neighbours: the
// owner keeps both copies of every inner edge in step.
class TCell {
public:
    void SetPos(int x, int y) { X = x; Y = y; }
    int GetX() const { return X; }
    int GetY() const { return Y; }
    void SetScale(int scale) { Scale = scale; }
    void SetCanvas(TCanvas *canvas) { Canvas = canvas; }
    void SetLabel(char label) { Label = label; }
    void SetColor(TColor color) { Color = color; }
    TColor GetColor() const { return Color; }
    void SetLabelColor(TColor color) { LabelColor = color; }
    void SetCircle(TCircleKind kind) { Circle = kind; }
    TCircleKind GetCircle() const { return Circle; }

    void SetSide(int side, TLineState state)
    {
        if (side >= 0 && side <= 3)
            Sides[side] = state;
    }
    TLineState GetSide(int side) const
    {
        return side >= 0 && side <= 3 ? Sides[side] : lsUnknown;
    }

    bool Contains(int x, int y) const
    {
        const int pitch = CellPitch(Scale);
        return X < x && x <= X + pitch && Y < y && y <= Y + pitch;
    }

    void Draw() const;

private:
    friend struct TModelAccess;

    std::int32_t X = 0;
    std::int32_t Y = 0;
    TCanvas *Canvas = nullptr;
    std::int32_t Scale = 1;
    char Label = ' ';
    TCircleKind Circle = ckNone;
    TColor Color = kCellColor;
    TColor LabelColor = kLabelColor;
    TLineState Sides[4] = {lsUnknown, lsUnknown, lsUnknown, lsUnknown};
};

// The line sides of a cell as a set of bits, one per side (bit `side`).
using TSideMask = unsigned;

constexpr TSideMask SideBit(TSide side) { return 1u << side; }

// The number of sides in a mask of the four sides. A table, because
// std::popcount becomes a library call on x86-64 without the popcnt
// instruction, and the solver counts sides on every step.
// The table lives at namespace scope so that it is not built anew on the
// stack at every call.
inline constexpr unsigned char kSideCounts[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

constexpr int SideCount(TSideMask mask) { return kSideCounts[mask & 15]; }

inline TSideMask LineMask(const TCell &cell)
{
    TSideMask mask = 0;
    for (TSide side : kWalkOrder)
        if (cell.GetSide(side) == lsLine)
            mask |= SideBit(side);
    return mask;
}

// Number of the cell's own sides that carry a line, outer sides included.
inline int LineCount(const TCell &cell) { return SideCount(LineMask(cell)); }

constexpr bool HasBoth(TSideMask lines, TSide a, TSide b)
{
    return (lines & (SideBit(a) | SideBit(b))) == (SideBit(a) | SideBit(b));
}

// The loop runs straight through: top and bottom, or left and right.
constexpr bool RunsStraight(TSideMask lines)
{
    return HasBoth(lines, sdTop, sdBottom) || HasBoth(lines, sdLeft, sdRight);
}

// The loop turns: two lines meet at a corner of the cell.
constexpr bool Turns(TSideMask lines)
{
    return HasBoth(lines, sdTop, sdRight) || HasBoth(lines, sdRight, sdBottom) ||
           HasBoth(lines, sdBottom, sdLeft) || HasBoth(lines, sdLeft, sdTop);
}

// The sides that a circle's rule gives a line once its side `closed`
// cannot carry one: a black circle turns, so the loop leaves by the
// opposite side; a white one is passed straight, across both sides beside
// `closed`. None for a cell without a circle.
constexpr TSideMask CircleLinesPast(TCircleKind circle, TSide closed)
{
    if (circle == ckBlack)
        return SideBit(Opposite(closed));
    if (circle != ckWhite)
        return 0;
    return closed == sdTop || closed == sdBottom ? SideBit(sdLeft) | SideBit(sdRight) : SideBit(sdTop) | SideBit(sdBottom);
}

// The rule check's verdict on one cell: more than two lines, a black circle
// passed straight, or a white circle turned in.
constexpr bool BreaksRule(TSideMask lines, TCircleKind circle)
{
    return SideCount(lines) > 2 || (circle == ckBlack && RunsStraight(lines)) ||
           (circle == ckWhite && Turns(lines));
}
