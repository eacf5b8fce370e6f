#pragma once

#include <cstdint>

enum TSide : std::int32_t { sdTop = 0, sdLeft = 1, sdRight = 2, sdBottom = 3 };

enum TLineState : std::int32_t { lsNone = 0, lsUnknown = 1, lsLine = 2 };

enum TCircleKind : std::int32_t { ckNone = 0, ckBlack = 1, ckWhite = 2 };

enum TPuzzleMode : std::int32_t { pmPlay = 0, pmEdit = 1 };

enum TSymmetry : std::int32_t { smNone = 0, smHalfTurn = 1, smQuarterTurn = 2 };

// A cell's place on the board.
struct TGridPos {
    int Row = 0;
    int Col = 0;
    bool operator==(const TGridPos &) const = default;
};

// Sides in the order in which walks along the lines look for an exit.
constexpr TSide kWalkOrder[4] = {sdTop, sdLeft, sdRight, sdBottom};

// Sides in the order top, bottom, left, right, in which propagation and
// clearing take them.
constexpr TSide kPropagationOrder[4] = {sdTop, sdBottom, sdLeft, sdRight};

constexpr TSide Opposite(TSide side) { return static_cast<TSide>(3 - side); }
constexpr int RowStep(TSide side) { return side == sdTop ? -1 : side == sdBottom ? 1 : 0; }
constexpr int ColStep(TSide side) { return side == sdLeft ? -1 : side == sdRight ? 1 : 0; }

// Mouse buttons as the window reports them to the puzzle.
enum TMouseButton : std::int32_t { mbLeft = 0, mbRight = 1, mbMiddle = 2 };
