#include "ui/Unit1.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <limits>

// Where the main window lies on the screen: its outer size and position with
// the frame the window system adds, and keeping it where it was asked to be.

TFrameMargins TMainForm::FrameMargins() const
{
    const QWindow *window = windowHandle();
    if (!window)
        return {}; // not on the screen yet: no frame
    const QMargins m = window->frameMargins();
    return SaneMargins({m.left(), m.top(), m.right(), m.bottom()});
}

TWindowSize TMainForm::OuterSize() const
{
    return OuterSizeOf({width(), height()}, FrameMargins());
}

TWindowPos TMainForm::OuterPos() const
{
    const TFrameMargins margins = FrameMargins();
    return {geometry().x() - margins.Left, geometry().y() - margins.Top};
}

void TMainForm::SetOuterSize(TWindowSize size)
{
    AskedOuterSize = size;
    const TWindowSize client = ClientSizeOf(size, FrameMargins());
    resize(client.Width, client.Height);
}

TWindowRect TMainForm::AvailableArea() const
{
    const QScreen *shown = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shown)
        return {0, 0, std::numeric_limits<int>::max() / 2, std::numeric_limits<int>::max() / 2};
    const QRect area = shown->availableGeometry(), whole = shown->geometry();
    return UsableArea({area.x(), area.y(), area.width(), area.height()},
                      {whole.x(), whole.y(), whole.width(), whole.height()}, PlacesOwnWindows());
}

bool TMainForm::PlacesOwnWindows()
{
    return ClientPlacesWindows(QGuiApplication::platformName().toStdString());
}

void TMainForm::FollowFrameMargins()
{
    const TFrameMargins margins = FrameMargins();
    if (margins == KnownMargins)
        return;
    const TWindowSize outer = OuterSizeOf({width(), height()}, KnownMargins);
    KnownMargins = margins;
    if (IsNormalState())
        SetOuterSize(outer);
    RefreshMainWindow();
    KeepPlaced(true);
}

void TMainForm::SetOuterPos(TWindowPos pos)
{
    if (!PlacesOwnWindows())
        return; // the compositor places the window
    // Noted first: the window system may report the move at once.
    RequestedPos = pos;
    PlacementCorrections = 0;
    move(pos.Left, pos.Top); // a top-level window's pos() is its frame's
}

void TMainForm::KeepPlaced(bool framesChanged)
{
    constexpr int kMostCorrections = 5;
    if (!PlacesOwnWindows() || !isVisible() || !IsNormalState() || (!RequestedPos && !framesChanged))
        return; // where the player put the window is the player's business
    const TWindowPos actual = OuterPos();
    const auto correction = PlacementCorrection(actual, RequestedPos, OuterSize(), AvailableArea());
    if (!correction) {
        if (FrameMargins().Top > 0)
            RequestedPos.reset(); // framed and where it was asked to be
        return;
    }
    if (RequestedPos && ++PlacementCorrections > kMostCorrections) {
        RequestedPos.reset();
        return;
    }
    // With the size asked for last: a move alone may carry a size that a
    // resize still on its way has replaced, and undo that resize.
    const TFrameMargins margins = FrameMargins();
    const TWindowSize client = ClientSizeOf(AskedOuterSize, margins);
    setGeometry(correction->Left + margins.Left, correction->Top + margins.Top, client.Width, client.Height);
}

bool TMainForm::IsNormalState() const
{
    return !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}
