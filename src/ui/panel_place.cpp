/*
 * Tries the bottom, then the top, and takes room from the view only when both fail.
 */
#include "ui/panel_place.h"

TPanelPlace PanelPlace(int viewHeight, int panelHeight, int keptTop, int keptBottom, int margin)
{
    if (keptTop >= keptBottom)
        return {psBottom, false};
    // View 400, panel 60, margin 10 give 330: kept rows may end there.
    const int bottomTop = viewHeight - margin - panelHeight;
    if (bottomTop >= margin && keptBottom <= bottomTop)
        return {psBottom, false};
    const int topBottom = margin + panelHeight;
    if (topBottom <= viewHeight - margin && keptTop >= topBottom)
        return {psTop, false};
    // Away from the middle of what is kept.
    return {keptTop + keptBottom > viewHeight ? psTop : psBottom, true};
}
