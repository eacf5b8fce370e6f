#pragma once

#include "model/types.h"

#include <optional>
#include <string>

// The arithmetic and texts of the main window, kept free of any widget so
// that they can be checked on their own.

struct TWindowSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const TWindowSize &) const = default;
};

struct TWindowPos {
    int Left = 0;
    int Top = 0;
    bool operator==(const TWindowPos &) const = default;
};

// The window only ever grows to fit the board, never shrinks.
TWindowSize GrownWindowSize(TWindowSize window, int fieldWidth, int fieldHeight);

// Top-left corner that centres a window of the given outer size on the screen.
TWindowPos CenteredWindowPos(TWindowSize screen, TWindowSize window);

struct TWindowRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const TWindowRect &) const = default;
};

// Widths of the window frame on each side, as the window system reports them.
struct TFrameMargins {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TFrameMargins &) const = default;
};

// A frame is never thinner than nothing: a side reported negative (a window
// manager still starting) counts as 0.
TFrameMargins SaneMargins(TFrameMargins reported);
TWindowSize OuterSizeOf(TWindowSize client, TFrameMargins margins);
TWindowSize ClientSizeOf(TWindowSize outer, TFrameMargins margins);

// The window never gets larger than the screen's available area: a board
// that needs more scrolls inside it. Nor does it fill that area in both
// directions: some window managers (GNOME's) take a window of exactly the
// screen's size for one that wants the whole screen and drop its frame.
TWindowSize FittedWindowSize(TWindowSize wanted, TWindowSize available);
constexpr int kUnfilledRoom = 32; // left free where the window would fill the area

// Whether the window system lets a program place its own windows: X11 does;
// a Wayland compositor places every window itself.
bool ClientPlacesWindows(const std::string &platformName);

// The part of the screen that the window may take. Where the compositor
// places windows and reports the whole screen as available (Wayland tells no
// program where its panels are), room is left for a panel.
TWindowRect UsableArea(TWindowRect available, TWindowRect screen, bool clientPlaces);
constexpr int kPanelRoom = 64;

// Moves a window back inside the available area where it passes an edge;
// when it cannot fit, its top-left corner (and so its menu bar) stays inside.
TWindowPos KeptInside(TWindowPos pos, TWindowSize size, TWindowRect available);

// Where a window that the window system shows at `actual` must go, if
// anywhere: to the place the program asked for (`requested`, while the
// window manager has not yet put it there) or else where it is, kept inside
// the available area in both cases. Nothing when it may stay.
std::optional<TWindowPos> PlacementCorrection(TWindowPos actual, std::optional<TWindowPos> requested,
                                              TWindowSize size, TWindowRect available);

// Width of a status panel: its least width, or more when its longest text,
// with `padding` pixels, needs more in the font used.
int StatusPanelWidth(int leastWidth, int longestTextWidth, int padding);

// Where the board's top-left corner goes in the drawing area.
TWindowPos BoardOrigin(TWindowSize window, int fieldWidth, int fieldHeight);

// The drawing area that shows the whole board placed at `origin`, its frame
// included: scroll bars are needed only where the view is smaller.
TWindowSize BoardExtent(TWindowPos origin, int fieldWidth, int fieldHeight);

// Where both dialogs appear, from the main window's outer position and size.
TWindowPos DialogPos(TWindowPos mainPos, TWindowSize mainSize);

// Screen point at which the pop-up menu opens for a press at (x, y).
TWindowPos PopupPos(TWindowPos mainPos, int x, int y);

// A dialog's size: the one it wants, within nine tenths of the available
// area, never below its least.
TWindowSize FittedDialogSize(TWindowSize wanted, TWindowSize least, TWindowSize available);

std::string SizeText(int rows, int cols);
std::string ModeText(TPuzzleMode mode);
std::string SolutionText(bool hasSolution);
// Caption of the mode command: it names the mode one would switch to.
std::string EditPlayCaption(TPuzzleMode mode);

// The file part of a path; both "/" and "\" separate folders.
std::string FilePart(const std::string &path);
// The kind of puzzle the caption names: "Black & White".
std::string KindText();
std::string CaptionText(const std::string &fileName);

struct TMenuStates {
    bool Save = false;
    bool SaveProgress = false;
    bool Reset = false;
    bool ShowSolution = false;
    bool operator==(const TMenuStates &) const = default;
};

TMenuStates MenuStates(TPuzzleMode mode, bool hasSolution);

// Text of the error box: the error's message with a full stop at the end.
std::string ErrorBoxText(const std::string &message);
// Text of the box for a file named at start-up that the reader rejected.
std::string NotAPuzzleText(const std::string &fileName);
// Where a bad field of a file is: "In "/path/p.kvz", line 7."
std::string FieldPlaceText(const std::string &fileName, int line);

constexpr int kLargestBoardSide = 100; // the most rows or columns a file may hold
