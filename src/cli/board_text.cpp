#include "cli/board_text.h"

#include "model/puzzle.h"

namespace {

// The stroke through a cell without circle, indexed by its LineMask:
// bit 0 top, bit 1 left, bit 2 right, bit 3 bottom.
constexpr const char *kStrokes[16] = {
    "·", "╵", "╴", "┘", "╶", "└", "─", "┴",
    "╷", "│", "┐", "┤", "┌", "├", "┬", "┼",
};

std::string Centre(const TCell &cell)
{
    switch (cell.GetCircle()) {
    case ckBlack: return "●";
    case ckWhite: return "○";
    default: break;
    }
    return kStrokes[LineMask(cell)];
}

std::string Across(TLineState state)
{
    switch (state) {
    case lsLine: return "───";
    case lsUnknown: return "┄┄┄";
    default: return "   ";
    }
}

std::string Down(TLineState state)
{
    switch (state) {
    case lsLine: return "│";
    case lsUnknown: return "┆";
    default: return " ";
    }
}

std::string Repeat(const std::string &glyph, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += glyph;
    return text;
}

} // namespace

std::string BoardText(const TPuzzle &puzzle)
{
    const int rows = puzzle.GetRows(), cols = puzzle.GetCols();
    const int inner = 4 * cols - 3; // a cell is one column wide, three between cells
    std::string text = "╔" + Repeat("═", inner + 2) + "╗\n";
    for (int r = 0; r < rows; ++r) {
        text += "║ ";
        for (int c = 0; c < cols; ++c) {
            text += Centre(puzzle.Cell(r, c));
            if (c + 1 < cols)
                text += Across(puzzle.Cell(r, c).GetSide(sdRight));
        }
        text += " ║\n";
        if (r + 1 == rows)
            break;
        text += "║ ";
        for (int c = 0; c < cols; ++c) {
            text += Down(puzzle.Cell(r, c).GetSide(sdBottom));
            if (c + 1 < cols)
                text += "   ";
        }
        text += " ║\n";
    }
    text += "╚" + Repeat("═", inner + 2) + "╝\n";
    return text;
}
