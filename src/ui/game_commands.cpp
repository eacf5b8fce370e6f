/*
 * Builds the Game menu and runs the player's changes, undo, redo and mode switches through one
 * game session, made when first needed. After a step that changed the board the old marks and text
 * go, AfterBoardChange judges the attempt, and the menu states follow. When another puzzle comes
 * or the mode switches, LeavePuzzle first settles the record of the old one and then resets the
 * shared state.
 */
#include "ui/game_commands.h"

#include "model/puzzle.h"
#include "ui/game_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

// The Game menu, its states, and the history of the board's changes.

TGameCommands::TGameCommands(TGameWindow &window, TCanvas &canvas) : Window(window), Canvas(canvas)
{
    // CancelBtn is made only by CreatePanel below; that is early enough, as no job starts in the
    // constructor. The text is set at the start alone, and Show or CancelWork replaces it.
    connect(&Job, &TBackgroundJob::BusyChanged, this, [this](bool busy) {
        CancelBtn->setVisible(busy);
        if (busy)
            ShowText(tr("Thinking...").toStdString());
        UpdateActions();
    });

    CreatePanel();
    CreateTimer();

    SaveTimer = new QTimer(this);
    SaveTimer->setSingleShot(true);
    SaveTimer->setInterval(1000);
    connect(SaveTimer, &QTimer::timeout, this, &TGameCommands::SaveCollection);
}

TGameCommands::~TGameCommands() = default;

QMenu *TGameCommands::AddMenu(QMenuBar &bar)
{
    QMenu *game = bar.addMenu(tr("&Game"));
    Undo1 = game->addAction(tr("&Undo"), this, &TGameCommands::UndoClick);
    Undo1->setShortcut(QKeySequence::Undo);
    Redo1 = game->addAction(tr("&Redo"), this, &TGameCommands::RedoClick);
    Redo1->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    game->addSeparator();
    Hint1 = game->addAction(tr("&Hint"), this, &TGameCommands::HintClick);
    Hint1->setShortcut(QKeySequence(Qt::Key_H));
    Check1 = game->addAction(tr("&Check"), this, &TGameCommands::CheckClick);
    Check1->setShortcut(QKeySequence(Qt::Key_C));
    game->addSeparator();
    NewRandom1 = game->addAction(tr("&New Random Puzzle..."), this, &TGameCommands::NewRandomClick);
    NewRandom1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    Collection1 = game->addAction(tr("&Puzzle Collection..."), this, &TGameCommands::CollectionClick);
    Collection1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    NextUnsolved1 = game->addAction(tr("Ne&xt Unsolved Puzzle"), this, &TGameCommands::NextUnsolvedClick);
    NextUnsolved1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U));
    // Must follow the last addAction: UpdateActions takes Undo1 as the sign that all the actions
    // exist.
    UpdateActions();
    return game;
}

void TGameCommands::UpdateActions()
{
    if (!Undo1)
        return;
    // Asks Play directly, because Session() would create a session, and that needs a puzzle on the
    // window.
    Undo1->setEnabled(Play && Play->CanUndo());
    Redo1->setEnabled(Play && Play->CanRedo());
    // Hints are for playing; an edited board has no loop to hint at yet.
    const bool playing = !Window.HasPuzzle() || Window.PlayedPuzzle().GetMode() == pmPlay; // none yet while the menus are made
    Hint1->setEnabled(!Job.IsBusy() && playing);
    NextUnsolved1->setEnabled(CollectionPuzzle.has_value());
    Check1->setEnabled(!Job.IsBusy() && playing);
}

TGameSession &TGameCommands::Session()
{
    // The first call needs a puzzle on the window. The session then stays for later puzzles, and
    // Forget only tells it to begin anew.
    if (!Play)
        Play.emplace(Window.PlayedPuzzle());
    return *Play;
}

void TGameCommands::BeginChange()
{
    Session().BeginChange();
}

void TGameCommands::EndChange()
{
    // When the session reports no change, the marks, the panel and the attempt stay as they are.
    if (Session().EndChange())
        Changed();
}

void TGameCommands::Changed()
{
    // Marks and text go first: AfterBoardChange may show the notice of a finish, which a later
    // ShowText("") would wipe.
    SetMarks({});
    ShowText("");
    AfterBoardChange();
    UpdateActions();
}

void TGameCommands::Forget()
{
    LeavePuzzle();
    if (Play)
        Play->NewPuzzle();
    UpdateActions();
}

void TGameCommands::LeavePuzzle()
{
    CancelWork();
    // Must come before CollectionPuzzle and Attempt are reset: after StartAttempt({}) the time
    // played would be lost to the record.
    NoteCollectionTime(); // the time played on the puzzle that goes (its lines are noted already)
    SaveCollection();
    CollectionPuzzle.reset();
    RandomPuzzle = false;
    Marks.clear(); // the board is drawn afresh anyway
    ShowText("");
    StartAttempt({});
}

void TGameCommands::BeginModeSwitch()
{
    // This also drops the collection or random state, so a puzzle taken to edit mode and back no
    // longer counts as either.
    LeavePuzzle();
    Session().BeginModeSwitch();
}

void TGameCommands::EndModeSwitch()
{
    Session().EndModeSwitch();
    UpdateActions();
}

void TGameCommands::Refreshed()
{
    DrawMarks();
    PlacePanel();
    UpdateActions();
    UpdateClock(); // the mode or the circles may have changed
}

void TGameCommands::UndoClick()
{
    if (Session().Undo())
        Redrawn();
    else
        UpdateActions();
}

void TGameCommands::RedoClick()
{
    if (Session().Redo())
        Redrawn();
    else
        UpdateActions();
}

// As after a release: the rule tint, then the solved test and its prompt.
void TGameCommands::Redrawn(const std::function<void()> &marks)
{
    Marks.clear();
    ShowText("");
    UpdateActions();
    Window.RunGuarded([&] {
        Window.PlayedPuzzle().Draw();
        // Drawn after Draw(), which would paint over the marks, and before AfterBoardChange(), so
        // that the notice of a finish replaces the marks' text and not the reverse.
        if (marks)
            marks();
        AfterBoardChange();
        Window.LinesChanged();
    });
}
