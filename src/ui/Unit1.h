#pragma once

#include "model/puzzle.h"
#include "platform/strings.h"
#include "qt/image_canvas.h"
#include "ui/dialog_seam.h"
#include "ui/game_window.h"
#include "ui/keyboard_play.h"
#include "ui/window_rules.h"

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class TAboutForm;
class TBoardScroll;
class TBoardView;
class TDesktopCommands;
class TGameSettings;
class TGameCommands;
class TNewPuzzleForm;

extern const char *const kUnknownFileName; // "Unknown": the puzzle has no file

// The game window: the board, its menus and status bar, and every command.
class TMainForm : public QMainWindow, private TGameWindow {
    Q_OBJECT
public:
    // `dialogs` answers every question the window asks; null means the
    // standard Qt dialogs. The window does not own it.
    explicit TMainForm(TDialogSeam *dialogs = nullptr);
    ~TMainForm() override;

    void FormCreate();
    void FormPaint();
    void FormResize();
    void FormClose();
    void FormKeyDown(int key);
    // `crosses` (Shift held at the press): the drag marks "no line" crosses
    // instead of lines.
    void FormMouseDown(TMouseButton button, int x, int y, bool crosses = false);
    void FormMouseMove(int x, int y);
    void FormMouseUp(TMouseButton button, int x, int y);

    void RefreshMainWindow();
    // Draws the part of the board in view (the canvas holds no more), at the
    // screen's device pixel ratio; the last refresh placed the board.
    // `withMarks`: the hint and check marks too.
    void DrawVisibleBoard(bool withMarks = true);
    // Whether the canvas holds `area` of the drawing area, at the ratio of
    // the screen the window is on now.
    bool CanvasShows(const QRect &area) const;
    // The crosses and the Game menu's marks over the board as its cells
    // last drew it (a cell's own drawing covers half of a cross).
    void DrawOverlays();

    // The keyboard's cell cursor (board_keys.cpp). A key of the cursor on the
    // board; false for any other key.
    bool BoardKeyDown(int qtKey, Qt::KeyboardModifiers modifiers);
    // The cursor's square on the drawing area while it is shown.
    std::optional<QRect> CursorRect() const;
    // The keyboard cursor's cell while it is shown.
    std::optional<TGridPos> CursorCell() const;
    // A press of the mouse at (x, y) hides the cursor and takes it there.
    void MouseTakesCursor(int x, int y);
    void CenterMainWindow();
    void OfferToSaveSolution();
    // Opens a file named on the command line as Open Puzzle opens the chosen
    // one; says so in an error box when it cannot be read or is no puzzle.
    void OpenAtStart(const std::string &fileName);

    void New1Click();
    void Open1Click();
    void Save1Click();
    void SaveProgress1Click();
    void Exit1Click();
    void EditPlayClick();
    void ShowSolutionClick();
    void ResetClick();
    void About1Click();
    void Copy1Click();
    void Paste1Click();

    // Authoring handlers: bound to no menu, key or event; tools call them.
    void FillClick();
    void SolveClick();
    void Solve2Click();
    void MaxDeleteClick();
    void MaxDelete2Click();
    void MaxDelete41Click();
    void MaxDeleteFirst1Click();

    // Outer size and position, window frame included: the client area plus
    // the frame margins that the window system reports.
    TWindowSize OuterSize() const;
    TWindowPos OuterPos() const;
    void SetOuterSize(TWindowSize size);
    void SetOuterPos(TWindowPos pos);
    TFrameMargins FrameMargins() const;
    // The part of the window's screen that windows may take (panels left out).
    TWindowRect AvailableArea() const;
    // False where the compositor places every window (Wayland): the window
    // then neither moves itself nor its dialogs.
    static bool PlacesOwnWindows();

    // The one puzzle and the file it was last read from or saved to
    // (kUnknownFileName when none): the New Puzzle dialog starts a fresh
    // board through these.
    TPuzzle &GetPuzzle() { return *Puzzle; }
    const std::string &GetFileName() const { return FileName; }
    void SetFileName(const std::string &fileName) { FileName = fileName; }
    // What the caption and the status bar call a puzzle without a file (a
    // collection or random puzzle); "" for none. Another puzzle, or a switch
    // to Edit, forgets it.
    void SetPuzzleTitle(const std::string &title) override;
    // Another puzzle took the board's place (the New Puzzle dialog): the
    // Game menu forgets what it knew of the old one.
    void PuzzleReplaced();
    // The bundled puzzles: Open Puzzle shows them first, the collection
    // reads them.
    void SetOpenFolder(const std::string &folder)
    {
        OpenDialog.InitialDir = folder;
        CollectionFolder = folder;
    }
    // Where Open Puzzle starts from now on (the folder last opened from);
    // the collection keeps its folder.
    void SetLastOpenFolder(const std::string &folder) { OpenDialog.InitialDir = folder; }
    // The folder of How to Play.
    void SetHelpFolder(const std::string &folder);
    // Zoom, window size, folders and recent files come from `settings` and
    // are kept there; without, the game remembers nothing between runs.
    void UseSettings(TGameSettings *settings);
    // What a screen reader hears of the board: size, mode, lines.
    QString BoardDescription() const;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void CreateMenus();
    void CreateStatusBar();
    void CreateBoardArea();
    // Widens the status panels to their longest texts in the font used.
    void FitStatusPanels();
    // Lays the window out again when the frame margins change (a window
    // manager that starts late or reports stale margins), keeping the outer size.
    void FollowFrameMargins();
    // The drawing area as large as the board placed at `origin` needs;
    // scroll bars show the part that the real window cannot.
    void SizeBoardFor(TWindowPos origin);
    // Puts the window back where it was asked to be when the window manager
    // placed it elsewhere (one that starts with the game may put it in a
    // corner, partly off the screen), and keeps it inside the available area.
    // `framesChanged`: the margins changed, so the outer rectangle did too.
    void KeepPlaced(bool framesChanged);
    void SaveTo(bool withProgress);
    // The Save dialog with the given title, opening where the puzzle's file
    // lies (or a sensible folder when it has none) and offering its name.
    TFileDialogSettings SaveDialogFor(const std::string &title) const;
    bool OpenFile(const std::string &fileName);
    bool OpenLines(const std::string &fileName);
    // Runs a handler; an error it raises ends it and is shown in the error
    // box, and the program goes on.
    void Guarded(const std::function<void()> &handler);
    bool IsNormalState() const;
    // The author's circle removal, its order drawn from RemovalSeed.
    void RemoveCircles(bool deep, TSymmetry symmetry);
    // The part of the drawing area that the scroll view shows.
    QRect VisibleBoardRect() const;

    // What the Game menu may ask of the window (game_window.cpp).
    QWidget &Widget() override { return *this; }
    TBoardScroll &BoardArea() override;
    bool HasPuzzle() const override { return Puzzle != nullptr; }
    TPuzzle &PlayedPuzzle() override { return *Puzzle; }
    void UpdateBoard() override;
    void RunGuarded(const std::function<void()> &handler) override { Guarded(handler); }
    void LinesChanged() override;
    void Refresh() override { RefreshMainWindow(); }
    bool OpenWithoutFile(const TStrings &lines) override;
    std::string PuzzleFolder() const override { return CollectionFolder; }
    std::string GetPuzzleTitle() const override { return PuzzleTitle; }
    bool HasFile() const override { return FileName != kUnknownFileName; }
    // The loop is complete in play mode: the solved prompt, or the game's own
    // finish of a collection or random puzzle.
    void LoopCompleted();
    // Runs a key's drag from one cell to its neighbour through the mouse's
    // handlers, so that it is undone, checked and finished as a drag is.
    void KeyDrag(TGridPos from, TGridPos to, bool crosses);
    void ScrollToCursor();

    friend struct TFormAccess; // the window tests' way in
    friend class TDesktopCommands; // Open Recent opens files as Open Puzzle does

    std::string FileName;
    std::string PuzzleTitle;
    std::string CollectionFolder;
    bool CenterOnRefresh = true;
    bool CrossDrag = false; // the drag under way marks crosses
    TBoardCursor Cursor;
    // The seed of the author's circle removal; none: the clock's, anew at
    // each removal.
    std::optional<std::uint32_t> RemovalSeed;

    TImageCanvas Canvas;
    TStrings Memo; // the line buffer between files and the puzzle
    TDialogSeam *Dialogs = nullptr;
    TFileDialogSettings OpenDialog;
    TFileDialogSettings SaveDialog;

    TBoardView *Board = nullptr;
    TBoardScroll *BoardScroll = nullptr; // scrolls a board larger than the screen
    QMenu *File1 = nullptr;
    QAction *New1 = nullptr;
    QAction *Open1 = nullptr;
    QAction *Save1 = nullptr;
    QAction *SaveProgress1 = nullptr;
    QAction *Exit1 = nullptr;
    QMenu *Option1 = nullptr;
    QAction *EditPlay = nullptr;
    QAction *ShowSolution = nullptr;
    QAction *Reset = nullptr;
    QAction *About1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Copy1 = nullptr;
    QAction *Paste1 = nullptr;
    QLabel *StatusPanels[3] = {};
    QLabel *TitlePanel = nullptr; // beside the three: the puzzle's title

    std::unique_ptr<TNewPuzzleForm> NewPuzzleForm;
    std::unique_ptr<TAboutForm> AboutForm;
    std::unique_ptr<TDialogSeam> OwnDialogs;
    std::unique_ptr<TGameCommands> Game;
    std::unique_ptr<TDesktopCommands> Desktop;
    // Destroyed before Canvas, which it draws on.
    std::unique_ptr<TPuzzle> Puzzle;

    TFrameMargins KnownMargins;
    // The outer position last asked for, until the window system shows the
    // framed window there; a few corrections at most, so that a manager with
    // a placement policy of its own is not fought for ever.
    std::optional<TWindowPos> RequestedPos;
    int PlacementCorrections = 0;
    TWindowSize AskedOuterSize; // the outer size last asked for
    TWindowSize PaintedSize;    // the size whose drawing area the background covers
    // The outer size the last refresh gave the window; the window system may
    // not have applied it yet when the window is centred right after.
    std::optional<TWindowSize> LaidOutSize;
};
