#pragma once

#include "platform/canvas.h"

// Every colour the board is painted in, and the window around it.
constexpr TColor kCellColor = 0xF2B2A0;       // a cell's fill
constexpr TColor kErrorColor = 0xAAAAFF;      // the fill of a cell that breaks a rule
constexpr TColor kLabelColor = 0x0000AA;      // a cell's label
constexpr TColor kBorderColor = 0x666666;     // the outline of every cell
constexpr TColor kFrameColor = clBlack;       // the double frame around the board
constexpr TColor kCircleEdgeColor = clBlack;  // the outline of both circles
constexpr TColor kBlackCircleColor = clBlack;
constexpr TColor kWhiteCircleColor = clWhite;
constexpr TColor kLineColor = clBlue;         // the loop's lines
constexpr TColor kPreviewColor = 0xFF7777;    // the run being dragged
constexpr TColor kBackgroundColor = 0xCDCDCD; // the window around the board
constexpr TColor kCrossColor = 0x202020;      // a side the player marked "no line"
constexpr TColor kCursorColor = 0xA000C0;     // the keyboard's cell cursor (purple)

// The marks that Hint and Check draw over the board, in the window and the page.
constexpr TColor kHintMarkColor = 0x008CFF;     // orange: the next side
constexpr TColor kMistakeMarkColor = 0x0000C8;  // red: a wrong line or cross
constexpr TColor kRevealedMarkColor = 0x30A000; // green: a side revealed
