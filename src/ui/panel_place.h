#pragma once

// Where the panel with the last word of Hint and Check goes in the board's
// view, so that it never covers what the player must see: the marked step,
// or the board itself when nothing is marked.

enum TPanelSide { psBottom, psTop };

struct TPanelPlace {
    TPanelSide Side = psBottom;
    // The view gives up room for the panel (and the board scrolls in what is
    // left); otherwise the panel floats over the view.
    bool KeepsRoom = false;
    bool operator==(const TPanelPlace &) const = default;
};

// A view `viewHeight` high; a panel `panelHeight` high, `margin` from the
// view's edge; the rows from `keptTop` up to (not including) `keptBottom`,
// measured from the view's top, must stay uncovered (none when keptTop >=
// keptBottom). The panel floats at the bottom where it can, else at the top;
// where neither leaves the kept rows free, the view gives up room on the side
// away from them.
TPanelPlace PanelPlace(int viewHeight, int panelHeight, int keptTop, int keptBottom, int margin);
