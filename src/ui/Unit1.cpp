/*
 * Builds the game's main window and turns menu, key, mouse and window events into operations on
 * one TPuzzle. Commands that alter lines do so between Game->BeginChange and Game->EndChange, or
 * the mode-switch pair. Afterwards they either run RefreshMainWindow, which fits the window,
 * redraws the canvas and renews texts and menu states, or just repaint the board widget. The
 * menu's open and save commands pass the puzzle through the line buffer Memo and run under
 * Guarded, which shows exceptions in an error box.
 */
#include "ui/Unit1.h"

#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "model/board_colors.h"
#include "model/crosses.h"
#include "ui/board_view.h"
#include "ui/desktop_commands.h"
#include "ui/error_box.h"
#include "ui/game_commands.h"
#include "ui/input_codes.h"
#include "ui/puzzle_title.h"
#include "ui/qt_dialogs.h"
#include "ui/save_start.h"
#include "ui/surround_color.h"
#include "ui/window_icon.h"

#include "platform/errors.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QWindow>
#include <algorithm>
#include <exception>
#include <limits>
#include <utility>
#include <vector>

// Kept out of tr(): FileName is compared with this text to tell a puzzle without a file, so it
// must be the same in every language.
const char *const kUnknownFileName = "Unknown";

namespace {

// QT_TRANSLATE_NOOP only marks the texts for translation; tr() looks them up where they are shown.
// The leading blanks and the tab belong to the lookup key, so changing them loses the translation.
const char *const kSolvedTitle = QT_TRANSLATE_NOOP("TMainForm", "Find solution!");
const char *const kAskSavePuzzle = QT_TRANSLATE_NOOP("TMainForm", "            Save puzzle and solution?");
const char *const kAskSaveSolution = QT_TRANSLATE_NOOP("TMainForm", "\t   Save solution?");

// The dialogs cannot be children of the main window (disabling it would
// disable them too), so they are tied to it only as transient windows, which
// keeps them above it.
void KeepAbove(QWidget &dialog, QWidget &owner)
{
    // windowHandle() is null until the native window exists, and winId() forces its creation.
    // Without these two calls a dialog that was never shown would get no transient parent.
    dialog.winId();
    owner.winId();
    if (dialog.windowHandle() && owner.windowHandle())
        dialog.windowHandle()->setTransientParent(owner.windowHandle());
}

TFileDialogSettings FileDialog(const QString &title)
{
    // Labels and patterns alternate between bars: "puzzle|*.kvz|All|*.*" when untranslated.
    const QString filter = TMainForm::tr("puzzle") + QStringLiteral("|*.kvz|") + TMainForm::tr("All") + QStringLiteral("|*.*");
    return {title.toStdString(), "kvz", filter.toStdString(), "Puzzles", ""};
}

} // namespace

TMainForm::TMainForm(TDialogSeam *dialogs)
    : OpenDialog(FileDialog(tr("Open Puzzle"))), SaveDialog(FileDialog(tr("Save Puzzle")))
{
    // A dialog seam passed in is kept as a bare pointer and must outlive the window; the default
    // one belongs to OwnDialogs.
    if (!dialogs) {
        OwnDialogs = std::make_unique<TQtDialogs>(this);
        dialogs = OwnDialogs.get();
    }
    Dialogs = dialogs;

    setWindowIcon(KelvoIcon());
    // The order counts: CreateMenus makes Game, whose time panel CreateStatusBar puts in the bar,
    // and FormCreate centres the window by the size set just before it. A resize that arrives
    // before FormCreate finds no puzzle, and RefreshMainWindow returns at once.
    CreateBoardArea();
    CreateMenus();
    CreateStatusBar();
    SetOuterSize({203, 183});
    FormCreate();
    Board->setFocus();

    NewPuzzleForm = std::make_unique<TNewPuzzleForm>(*this);
    AboutForm = std::make_unique<TAboutForm>(*this);
}

// Defined here because the header only forward-declares types held by unique_ptr, and deleting
// them needs their full definitions.
TMainForm::~TMainForm() = default;

// The menus' titles carry mnemonics (Alt+F opens File); the items keep
// their captions as they are and get the desktop's usual shortcuts.
void TMainForm::CreateMenus()
{
    File1 = menuBar()->addMenu(tr("&File"));
    New1 = File1->addAction(tr("New  Puzzle"), this, &TMainForm::New1Click);
    New1->setShortcut(QKeySequence::New);
    // The handlers that read or write files go through Guarded, since an exception must not escape
    // from a slot into Qt's event loop.
    Open1 = File1->addAction(tr("Open Puzzle"), this, [this] { Guarded([this] { Open1Click(); }); });
    Open1->setShortcut(QKeySequence::Open);
    Save1 = File1->addAction(tr("Save Puzzle"), this, [this] { Guarded([this] { Save1Click(); }); });
    Save1->setShortcut(QKeySequence::Save);
    SaveProgress1 = File1->addAction(tr("Save Progress"), this,
                                     [this] { Guarded([this] { SaveProgress1Click(); }); });
    SaveProgress1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    Exit1 = File1->addAction(tr("Exit"), this, &TMainForm::Exit1Click);
    Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    Option1 = menuBar()->addMenu(tr("&Options"));
    EditPlay = Option1->addAction(QString::fromStdString(EditPlayCaption(pmEdit)), this, &TMainForm::EditPlayClick);
    ShowSolution = Option1->addAction(tr("Show Solution"), this, &TMainForm::ShowSolutionClick);
    Reset = Option1->addAction(tr("Reset"), this, &TMainForm::ResetClick);

    // The cast has to be made here: TGameWindow is a private base, so make_unique could not
    // convert the form to it by itself.
    Game = std::make_unique<TGameCommands>(static_cast<TGameWindow &>(*this), Canvas);
    QMenu *gameMenu = Game->AddMenu(*menuBar());
    Desktop = std::make_unique<TDesktopCommands>(*this);
    Desktop->AddMenus(*menuBar(), *File1, Save1, *gameMenu);

    About1 = menuBar()->addAction(tr("&About"), this, &TMainForm::About1Click);

    // F10 opens the menu bar, as on other desktops.
    auto *menuKey = new QAction(this);
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    connect(menuKey, &QAction::triggered, this, [this] { menuBar()->setActiveAction(File1->menuAction()); });
    // The action is in no menu, so its shortcut works only once the action is added to the window.
    addAction(menuKey);

    PopupMenu1 = new QMenu(this);
    Copy1 = PopupMenu1->addAction(tr("Copy"), this, &TMainForm::Copy1Click);
    Paste1 = PopupMenu1->addAction(tr("Paste"), this, &TMainForm::Paste1Click);
}

void TMainForm::CreateBoardArea()
{
    Board = new TBoardView(*this, Canvas);
    BoardScroll = new TBoardScroll(this);
    BoardScroll->setFrameShape(QFrame::NoFrame);
    BoardScroll->setWidgetResizable(true); // the board fills the area when smaller
    BoardScroll->setWidget(Board);
    setCentralWidget(BoardScroll);
    // The canvas holds the part in view: a scroll draws the new part at once,
    // so that the pointer's next press lands on a drawn board.
    for (QScrollBar *bar : {BoardScroll->horizontalScrollBar(), BoardScroll->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            // A scroll bar can move before the puzzle exists. Where the canvas still holds the
            // part in view, nothing needs drawing.
            if (Puzzle && !CanvasShows(VisibleBoardRect())) {
                DrawVisibleBoard();
                Board->update();
            }
        });
}

void TMainForm::CreateStatusBar()
{
    for (int i = 0; i < 3; ++i) {
        StatusPanels[i] = new QLabel(this);
        // The last panel takes the rest of the bar, so "No solution" is never cut.
        statusBar()->addWidget(StatusPanels[i], i < 2 ? 0 : 1);
    }
    TitlePanel = new QLabel(this);
    TitlePanel->setMinimumWidth(1); // on a narrow window it gives way first (the caption has it too)
    statusBar()->addPermanentWidget(TitlePanel);
    // Game must exist by now, so CreateMenus has to run before this method.
    statusBar()->addPermanentWidget(Game->TimePanel()); // shown while a puzzle is played
    FitStatusPanels();
}

void TMainForm::FitStatusPanels()
{
    constexpr int kLeastWidths[3] = {35, 50, 50};
    constexpr int kPadding = 6;
    // The last one too, so that the panels beside it (title, time) never cut its text.
    const std::vector<std::string> longest[3] = {{SizeText(kLargestBoardSide, kLargestBoardSide)},
                                                 {ModeText(pmPlay), ModeText(pmEdit)},
                                                 {SolutionText(true), SolutionText(false)}};
    // Each panel is measured for the widest text it can show, so its width stays put when the text
    // changes. A new mode or solution text has to join the lists above. The first two widths are
    // fixed; the third is only a minimum, because that panel stretches.
    for (int i = 0; i < 3; ++i) {
        const QFontMetrics metrics(StatusPanels[i]->font());
        int textWidth = 0;
        for (const std::string &text : longest[i])
            textWidth = std::max(textWidth, metrics.horizontalAdvance(QString::fromStdString(text)));
        const int width = StatusPanelWidth(kLeastWidths[i], textWidth, kPadding);
        if (i < 2)
            StatusPanels[i]->setFixedWidth(width);
        else
            StatusPanels[i]->setMinimumWidth(width);
    }
}

// Sets up the starting state: an empty 6 by 6 board without a file. The window is centred here for
// its first size, and once more by the first refresh, as CenterOnRefresh starts out true.
void TMainForm::FormCreate()
{
    CenterMainWindow();
    Canvas.Font.Name = "Arial";
    FileName = kUnknownFileName;
    Puzzle = std::make_unique<TPuzzle>();
    Puzzle->SetSize(6, 6);
    Puzzle->SetCanvas(&Canvas);
    Puzzle->SetScale(3);
    Puzzle->ClearLines();
}

// The canvas keeps what was drawn on it, so a repaint of the window only
// shows it again; the board is redrawn on resize and after commands.
void TMainForm::FormPaint()
{
    RefreshMainWindow();
}

void TMainForm::FormResize()
{
    RefreshMainWindow();
}

void TMainForm::FormClose()
{
}

void TMainForm::CenterMainWindow()
{
    const QScreen *shown = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize screenSize = shown ? shown->size() : QSize(0, 0);
    // Right after a refresh the window system may still report the old size, so the size last laid
    // out is preferred; before the first refresh the real one has to do.
    const TWindowSize size = LaidOutSize.value_or(OuterSize());
    const TWindowPos centred = CenteredWindowPos({screenSize.width(), screenSize.height()}, size);
    // Centred on the whole screen first, then shifted only as far as needed to stay clear of the
    // panels.
    SetOuterPos(KeptInside(centred, size, AvailableArea()));
}

// Works from the board outwards: grows the outer size to what the field needs, cuts it to the
// available area, places the board, draws it, then renews texts and menu states. Commands that
// change the mode, the title, the file name or the solution flag rely on this to show it.
void TMainForm::RefreshMainWindow()
{
    if (!Puzzle)
        return; // a resize during construction, before the puzzle exists
    const int fieldWidth = Puzzle->FieldWidth(), fieldHeight = Puzzle->FieldHeight();
    const TWindowSize shown = OuterSize();
    // The size the board asks for; the drawing area is laid out for it even
    // where the screen holds less and the board scrolls.
    const TWindowSize size = GrownWindowSize(shown, fieldWidth, fieldHeight);
    LaidOutSize = shown;
    // A maximised or full-screen window keeps its size; only the board's place in it is worked out
    // anew.
    if (IsNormalState()) {
        const TWindowRect area = AvailableArea();
        const TWindowSize fitted = FittedWindowSize(size, {area.Width, area.Height});
        if (fitted != shown) {
            // Moved first, so that no window manager sees it pass an edge.
            const TWindowPos pos = OuterPos(), inside = KeptInside(pos, fitted, area);
            if (inside != pos)
                SetOuterPos(inside);
            // The new size can bring a resize event, which runs this method again. That ends once
            // the fitted size equals the shown one, as no further resize is asked for.
            SetOuterSize(fitted); // the window system may apply it later
            LaidOutSize = fitted;
        }
    }
    // Comes after LaidOutSize is set, because CenterMainWindow centres by it. The flag is then
    // cleared, so later refreshes leave the window where the player put it.
    if (CenterOnRefresh) {
        CenterMainWindow();
        CenterOnRefresh = false;
    }
    // Uses the uncut size, not the fitted one, so a board too large for the screen keeps its full
    // drawing area and scrolls. The origin must be set before DrawVisibleBoard, which draws the
    // board where it was placed.
    const TWindowPos origin = BoardOrigin(size, fieldWidth, fieldHeight);
    SizeBoardFor(origin);

    PaintedSize = size;
    Puzzle->SetOrigin(origin.Left, origin.Top);
    DrawVisibleBoard(false);
    Game->Refreshed();

    StatusPanels[0]->setText(QString::fromStdString(SizeText(Puzzle->GetRows(), Puzzle->GetCols())));
    StatusPanels[2]->setText(QString::fromStdString(SolutionText(Puzzle->GetHasSolution())));
    StatusPanels[1]->setText(QString::fromStdString(ModeText(Puzzle->GetMode())));
    EditPlay->setText(QString::fromStdString(EditPlayCaption(Puzzle->GetMode())));
    setWindowTitle(QString::fromStdString(TitledCaption(FileName, PuzzleTitle)));
    TitlePanel->setText(QString::fromStdString(PuzzleTitle));
    const TMenuStates states = MenuStates(Puzzle->GetMode(), Puzzle->GetHasSolution());
    ShowSolution->setEnabled(states.ShowSolution);
    Save1->setEnabled(states.Save);
    SaveProgress1->setEnabled(states.SaveProgress);
    Reset->setEnabled(states.Reset);
    Board->update();
}

// Catches what derives from std::exception; anything else passes through. The handler stops at the
// throw, so its remaining steps are skipped.
void TMainForm::Guarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        ShowErrorBox(*Dialogs, error);
    }
    // Runs after success and failure alike, since a handler may have drawn on the canvas before it
    // threw.
    Board->update();
}

bool TMainForm::event(QEvent *event)
{
    // Qt handles the event first, so the margins and position read below already reflect it.
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
    // At these moments a window manager may have framed or moved the window, so the margins are
    // read again before the position is checked.
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::WindowActivate:
    case QEvent::WindowStateChange:
        FollowFrameMargins();
        KeepPlaced(false);
        break;
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
        FitStatusPanels();
        break;
    case QEvent::PaletteChange:
        if (Puzzle)
            RefreshMainWindow(); // the surround follows a light or dark palette
        break;
    default:
        break;
    }
    return handled;
}

void TMainForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The outer size includes the frame margins, so they are brought up to date before the refresh
    // computes with it.
    FollowFrameMargins();
    FormResize();
}

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    FormPaint();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    Game->WindowClosing();
    Desktop->WindowClosing();
    FormClose();
    // Accepted in any case: Game and Desktop are told of the closing but have no way to refuse it
    // here.
    event->accept();
}

void TMainForm::keyPressEvent(QKeyEvent *event)
{
    // The cell cursor gets the key first. What it leaves is translated to a key code, and a key
    // without one (0) goes back to Qt.
    if (BoardKeyDown(event->key(), event->modifiers()))
        return;
    const int key = VirtualKeyCode(event->key(), event->modifiers());
    if (key == 0) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    FormKeyDown(key);
}

void TMainForm::FormKeyDown(int key)
{
    const TKeyAction action = KeyAction(key);
    if (action == kaZoomIn || action == kaZoomOut) {
        const int scale = ZoomedScale(Puzzle->GetScale(), action);
        // When ZoomedScale gives the same scale back, there is nothing to lay out or draw. Zooming
        // alters no lines, so it needs no BeginChange, unlike the clearing below.
        if (scale == Puzzle->GetScale())
            return;
        Puzzle->SetScale(scale);
        RefreshMainWindow();
    } else if (action == kaClear) {
        Game->BeginChange();
        Puzzle->ClearLines();
        Puzzle->CheckRules(true);
        Game->EndChange();
        RefreshMainWindow();
    }
}

void TMainForm::FormMouseDown(TMouseButton button, int x, int y, bool crosses)
{
    // Any button pressed on the board starts a drag, the right one included; the popup menu opens
    // only for a right press beside it. The change begun here stays open until FormMouseUp ends
    // it.
    if (Puzzle->Contains(x, y)) {
        Game->BeginChange();
        CrossDrag = crosses;
        Puzzle->PointerDown(x, y, button);
        DrawOverlays();
        Board->update();
    } else if (button == mbRight) {
        // On a scrolled board the press is shifted by the scrolled-away part.
        const TWindowPos at = PopupPos(OuterPos(), x + Board->x(), y + Board->y());
        PopupMenu1->popup(QPoint(at.Left, at.Top));
    }
}

void TMainForm::FormMouseMove(int x, int y)
{
    // Moves off the board are dropped without ending the drag, which goes on when the pointer
    // returns.
    if (Puzzle->Contains(x, y)) {
        Puzzle->PointerMove(x, y);
        DrawOverlays();
        Board->update();
    }
}

// Ignores button and position, so a drag released outside the board is still finished.
void TMainForm::FormMouseUp(TMouseButton, int, int)
{
    // Read and reset in one step, before anything can throw, so the next drag does not inherit the
    // cross marking.
    const bool crosses = std::exchange(CrossDrag, false);
    Guarded([this, crosses] {
        if (crosses)
            Puzzle->PointerUpCrosses();
        else
            Puzzle->PointerUp();
        // The change is closed before the solved test, because LoopCompleted may open a dialog and
        // write a file. IsSolved runs in both modes, but only play mode goes on to the finish.
        Game->EndChange();
        DrawOverlays();
        if (Puzzle->IsSolved(true) && Puzzle->GetMode() == pmPlay)
            LoopCompleted();
    });
}

// A collection or random puzzle has no file to save to: the solution is
// stored as the prompt stores it, and the game's notice says it is solved.
void TMainForm::LoopCompleted()
{
    if (!Game->TakesFinish()) {
        OfferToSaveSolution();
        return;
    }
    Puzzle->SetHasSolution(true);
    Puzzle->StoreSolution();
    RefreshMainWindow();
}

// The solution is stored in the puzzle whatever the player answers; the answers decide only about
// the file. A puzzle without a file needs an OK and then a chosen name, while one with a file is
// written over after the OK alone.
void TMainForm::OfferToSaveSolution()
{
    Puzzle->SetHasSolution(true);
    Puzzle->StoreSolution();
    if (FileName == kUnknownFileName) {
        std::string chosen;
        if (Dialogs->AskOkCancel(tr(kAskSavePuzzle).toStdString(), tr(kSolvedTitle).toStdString()) &&
            Dialogs->ExecuteSave(SaveDialogFor(SaveDialog.Title), chosen)) {
            Puzzle->WriteToLines(Memo, false);
            Memo.SaveToFile(chosen);
            // Set after the write, so a save that throws leaves the old name in place.
            FileName = chosen;
            Desktop->Saved(chosen);
        }
    } else if (Dialogs->AskOkCancel(tr(kAskSaveSolution).toStdString(), tr(kSolvedTitle).toStdString())) {
        Puzzle->WriteToLines(Memo, false);
        Memo.SaveToFile(FileName);
    }
    RefreshMainWindow();
}

void TMainForm::New1Click()
{
    KeepAbove(*NewPuzzleForm, *this);
    NewPuzzleForm->show();
    // Disabling the window makes the dialog act as a modal one. Whatever closes the dialog has to
    // enable the window again.
    setEnabled(false);
}

void TMainForm::Open1Click()
{
    std::string chosen;
    if (Dialogs->ExecuteOpen(OpenDialog, chosen))
        OpenFile(chosen);
}

// True when the file was read and became the puzzle.
bool TMainForm::OpenFile(const std::string &fileName)
{
    Memo.LoadFromFile(fileName);
    try {
        return OpenLines(fileName);
    } catch (EPlatformError &error) {
        // Caught by reference and rethrown with a bare throw, so the same error object travels on
        // with the name added. The load stands outside the try, so its errors pass unchanged.
        error.SetFileName(fileName); // the error box names the file with the line
        throw;
    }
}

// Reads the puzzle from the lines of Memo as Open Puzzle does.
bool TMainForm::OpenLines(const std::string &fileName)
{
    // When the lines are no puzzle, the title, the file name and Game's state stay as they were.
    if (!Puzzle->ReadFromLines(Memo))
        return false;
    PuzzleTitle.clear();
    Game->Forget();
    FileName = fileName;
    Desktop->Opened(fileName);
    RefreshMainWindow();
    // Centred after the refresh, which has just laid the window out for the new board's size.
    if (IsNormalState())
        CenterMainWindow();
    return true;
}

void TMainForm::OpenAtStart(const std::string &fileName)
{
    Guarded([&] {
        // Two failures end in different boxes: lines that are no puzzle return false and get this
        // message, while an exception is shown by Guarded.
        if (!OpenFile(fileName))
            Dialogs->ShowError(NotAPuzzleText(fileName), "Kelvo");
    });
}

TFileDialogSettings TMainForm::SaveDialogFor(const std::string &title) const
{
    // Works on a copy, so the title and starting folder of one save do not stay in SaveDialog.
    // Desktop adjusts the copy last and can override the folder and name chosen here.
    TFileDialogSettings settings = SaveDialog;
    settings.Title = title;
    const TSaveStart start =
        SaveDialogStart(FileName, QDir::currentPath().toStdString(),
                        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString(),
                        QDir::homePath().toStdString());
    settings.InitialDir = start.Folder;
    settings.InitialFile = start.FileName;
    Desktop->AdjustSaveStart(settings);
    return settings;
}

void TMainForm::SaveTo(bool withProgress)
{
    std::string chosen;
    // Cancelling returns before Memo, the file name or the window is touched.
    if (!Dialogs->ExecuteSave(SaveDialogFor(withProgress ? tr("Save Progress").toStdString() : SaveDialog.Title), chosen))
        return;
    Puzzle->WriteToLines(Memo, withProgress);
    Memo.SaveToFile(chosen);
    FileName = chosen;
    Desktop->Saved(chosen);
    RefreshMainWindow();
}

void TMainForm::Save1Click()
{
    SaveTo(false);
}

void TMainForm::SaveProgress1Click()
{
    SaveTo(true);
}

void TMainForm::Exit1Click()
{
    // Goes through closeEvent, so Game and Desktop are told just as when the window's own close
    // button is used.
    close();
}

void TMainForm::EditPlayClick()
{
    Game->BeginModeSwitch();
    if (Puzzle->GetMode() == pmPlay) {
        // Switching to Edit cuts the puzzle loose from its file. If it is later played and solved,
        // OfferToSaveSolution finds kUnknownFileName and asks for a new file instead of writing
        // over the old one.
        Puzzle->SetMode(pmEdit);
        Puzzle->SetHasSolution(false);
        FileName = kUnknownFileName;
        PuzzleTitle.clear();
    } else {
        Puzzle->SetMode(pmPlay);
    }
    EditPlay->setText(QString::fromStdString(EditPlayCaption(Puzzle->GetMode())));
    Puzzle->ClearLines();
    Game->EndModeSwitch();
    Puzzle->CheckRules(true);
    RefreshMainWindow();
    // Stores the cleared board in the same way as Copy, so Paste does not bring back lines copied
    // before the switch.
    Puzzle->SaveProgress();
}

void TMainForm::ShowSolutionClick()
{
    Game->NoteSolutionShown();
    Game->BeginChange();
    Puzzle->ShowSolution();
    Game->EndChange();
    Board->update();
}

void TMainForm::ResetClick()
{
    // The same steps as the clear key in FormKeyDown; keep the two alike.
    Game->BeginChange();
    Puzzle->ClearLines();
    Puzzle->CheckRules(true);
    Game->EndChange();
    RefreshMainWindow();
}

void TMainForm::About1Click()
{
    setEnabled(false);
    KeepAbove(*AboutForm, *this);
    AboutForm->show();
}

void TMainForm::Copy1Click()
{
    // Copy and Paste go through the puzzle's SaveProgress and LoadProgress, and a mode switch
    // saves there too.
    Puzzle->SaveProgress();
}

void TMainForm::Paste1Click()
{
    Game->BeginChange();
    Puzzle->LoadProgress();
    // Drawn explicitly, because this command runs no refresh and Board->update() only shows what
    // the canvas already holds.
    Puzzle->Draw();
    Game->EndChange();
    Board->update();
}

void TMainForm::SetHelpFolder(const std::string &folder)
{
    Desktop->SetHelpFolder(folder);
}

void TMainForm::UseSettings(TGameSettings *settings)
{
    Desktop->UseSettings(settings);
}

QString TMainForm::BoardDescription() const
{
    // Desktop is created only in CreateMenus, after the board, so a description asked for earlier
    // is empty.
    return Desktop ? Desktop->BoardDescription() : QString();
}

void TMainForm::PuzzleReplaced()
{
    // Does not refresh, so the old title stays on display until the caller does; the file name is
    // also left to the caller.
    PuzzleTitle.clear();
    Game->Forget();
}

void TMainForm::SetPuzzleTitle(const std::string &title)
{
    PuzzleTitle = title;
    RefreshMainWindow();
}
