#pragma once

#include "model/types.h"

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

// Where the board's top-left corner goes in the drawing area.
TWindowPos BoardOrigin(TWindowSize window, int fieldWidth, int fieldHeight);

// Where both dialogs appear, from the main window's outer position and size.
TWindowPos DialogPos(TWindowPos mainPos, TWindowSize mainSize);

// Screen point at which the pop-up menu opens for a press at (x, y).
TWindowPos PopupPos(TWindowPos mainPos, int x, int y);

std::string SizeText(int rows, int cols);
std::string ModeText(TPuzzleMode mode);
std::string SolutionText(bool hasSolution);
// Caption of the mode command: it names the mode one would switch to.
std::string EditPlayCaption(TPuzzleMode mode);

// The file part of a path; both "/" and "\" separate folders.
std::string FilePart(const std::string &path);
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

constexpr int kMinScale = 2;
constexpr int kMaxScale = 10;
