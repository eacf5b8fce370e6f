#include "model/puzzle.h"

namespace {

// Decodes one progress digit; anything outside 0..2 leaves the edge alone.
bool DecodeDigit(int digit, TLineState &state)
{
    static constexpr TLineState kStates[3] = {lsUnknown, lsNone, lsLine};
    if (digit < 0 || digit > 2)
        return false;
    state = kStates[digit];
    return true;
}

} // namespace

void TPuzzle::LoadProgress()
{
    for (int i = 0; i < Rows; ++i)
        for (int j = 0; j < Cols; ++j) {
            const int entry = Progress[i][j];
            TLineState state;
            if (DecodeDigit(entry / 3, state))
                SetEdge(i, j, sdRight, state);
            if (DecodeDigit(entry % 3, state))
                SetEdge(i, j, sdBottom, state);
        }
    CheckRules(true);
}

void TPuzzle::ShowSolution()
{
    for (int i = 0; i < Rows; ++i)
        for (int j = 0; j < Cols; ++j) {
            const int v = Solution[i][j];
            SetEdge(i, j, sdRight, v == 1 || v == 3 ? lsLine : lsUnknown);
            SetEdge(i, j, sdBottom, v == 2 || v == 3 ? lsLine : lsUnknown);
        }
    CheckRules(true);
    Draw();
}
