#pragma once

#include <functional>
#include <string>

class QWidget;
class TBoardScroll;
class TPuzzle;
class TStrings;

// All that the Game menu asks of the main window. The main window
// implements it; the menu sees nothing else of it.
class TGameWindow {
public:
    // The window, as the parent of the menu's dialogs.
    virtual QWidget &Widget() = 0;
    // The scrolled area the board lies in; the hint panel floats over it or
    // takes room beside its view.
    virtual TBoardScroll &BoardArea() = 0;
    // Whether the one puzzle exists yet (not while the menus are made).
    virtual bool HasPuzzle() const = 0;
    // The one puzzle.
    virtual TPuzzle &PlayedPuzzle() = 0;
    // Shows what was drawn on the canvas.
    virtual void UpdateBoard() = 0;
    // Runs a handler; an error it raises is shown in the error box.
    virtual void RunGuarded(const std::function<void()> &handler) = 0;
    // After the lines changed and were drawn: the solved prompt when the
    // loop is complete in play mode, else a refresh.
    virtual void LinesChanged() = 0;
    // Sizes, places and draws the window again, as after a command.
    virtual void Refresh() = 0;
    // Opens the lines as a puzzle without a file; false when they are none.
    virtual bool OpenWithoutFile(const TStrings &lines) = 0;
    // What the caption and status call the puzzle without a file (its level
    // and name, or its seed); forgotten when another puzzle comes.
    virtual void SetPuzzleTitle(const std::string &title) = 0;
    // The caption's title of the puzzle without a file ("" when none).
    virtual std::string GetPuzzleTitle() const = 0;
    // Whether the puzzle was read from or saved to a file of the player's.
    virtual bool HasFile() const = 0;
    // The bundled puzzles' folder, whatever folder Open Puzzle shows.
    virtual std::string PuzzleFolder() const = 0;

protected:
    ~TGameWindow() = default;
};
