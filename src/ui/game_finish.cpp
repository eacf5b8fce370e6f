/*
 * Times the attempt at the puzzle on the board and decides after each change whether it was
 * finished or begun again. Clock holds the running time, while Attempt holds the help used, the
 * finished flag and a copy of the seconds that is renewed when it is needed. CreateTimer has to
 * run first, as the rest reads Now, Ticker and TimeLabel. StartAttempt sets both for a puzzle,
 * UpdateClock lets the time run or stand, and AfterBoardChange passes a finish on to the record
 * and the notice.
 */
#include "ui/game_commands.h"

#include "model/puzzle.h"
#include "ui/game_window.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

// The attempt at the puzzle on the board: its clock, the help it took, and
// the finish of a collection or random puzzle.

namespace {

// Stops at the first circle found; a board with no cells gives false. ShowTime hides the time for
// a board without circles.
bool HasCircles(const TPuzzle &puzzle)
{
    for (int r = 0; r < puzzle.GetRows(); ++r)
        for (int c = 0; c < puzzle.GetCols(); ++c)
            if (puzzle.Cell(r, c).GetCircle() != ckNone)
                return true;
    return false;
}

} // namespace

void TGameCommands::CreateTimer()
{
    // Shared, because std::function needs a copyable callable: all copies of Now then read the
    // same start.
    auto monotonic = std::make_shared<QElapsedTimer>();
    monotonic->start();
    Now = [monotonic] { return monotonic->elapsed(); };
    TimeLabel = new QLabel(&Window.Widget());
    TimeLabel->setAccessibleName(tr("Time"));
    TimeLabel->hide();
    Ticker = new QTimer(this);
    Ticker->setInterval(250); // the shown second follows the clock closely
    // A tick only shows the time. The seconds come from Now, so a late tick loses none.
    connect(Ticker, &QTimer::timeout, this, &TGameCommands::ShowTime);
    Window.Widget().installEventFilter(this);
}

void TGameCommands::SetClock(std::function<std::int64_t()> now)
{
    const bool running = Clock.IsRunning();
    // Read on the old clock before the swap, as the two may count from different zeros. With 42
    // seconds played and a new clock at 0, Reset(42) lets the time go on from 42.
    const int seconds = Clock.Seconds(Now());
    Now = std::move(now);
    Clock.Reset(seconds);
    Clock.SetRunning(running, Now());
    ShowTime();
}

bool TGameCommands::TakesFinish() const
{
    return (CollectionPuzzle || RandomPuzzle) && !Window.HasFile();
}

void TGameCommands::UpdateClock()
{
    // Window events can arrive before there is a puzzle to time.
    if (!Window.HasPuzzle())
        return;
    const TPuzzle &puzzle = Window.PlayedPuzzle();
    const QWidget &window = Window.Widget();
    const bool runs = ClockRuns(window.isActiveWindow(), window.isMinimized(), puzzle.GetMode(), HasCircles(puzzle),
                                Attempt.Finished);
    Clock.SetRunning(runs, Now());
    // Starting an active timer would begin its interval again, and frequent updates could then
    // hold back the tick.
    if (runs && !Ticker->isActive())
        Ticker->start();
    else if (!runs)
        Ticker->stop();
    ShowTime();
}

void TGameCommands::ShowTime()
{
    const TPuzzle &puzzle = Window.PlayedPuzzle();
    const bool shown = puzzle.GetMode() == pmPlay && HasCircles(puzzle);
    const QString text = QString::fromStdString(PlayTimeText(Clock.Seconds(Now())));
    // About four ticks fall in each second, so most of them find the text unchanged.
    if (TimeLabel->text() != text)
        TimeLabel->setText(text);
    TimeLabel->setVisible(shown);
}

void TGameCommands::StartAttempt(const TAttempt &attempt)
{
    Attempt = attempt;
    TPuzzle copy = Window.PlayedPuzzle();
    // Settled before UpdateClock, which hands the flag to ClockRuns.
    if (copy.GetMode() == pmPlay && copy.IsSolved(false))
        Attempt.Finished = true; // a board that comes solved is no new finish
    Clock.Reset(Attempt.Seconds);
    UpdateClock();
}

void TGameCommands::AfterBoardChange()
{
    TPuzzle copy = Window.PlayedPuzzle(); // the rule check's tint stays the window's
    const bool solved = copy.GetMode() == pmPlay && copy.IsSolved(false);
    const TAttemptChange change = AttemptAfterChange(Attempt, solved, HasLines(EncodeLines(copy)));
    if (change == acRestarted)
        Clock.Reset(0);
    // Read after the reset, so an attempt begun again is noted with 0 seconds, and before Finish,
    // which receives Attempt.
    Attempt.Seconds = Clock.Seconds(Now());
    if (CollectionPuzzle && change == acFinished && Store().Finish(CollectionPuzzle->File, Attempt, Today()))
        SaveTimer->start();
    NoteCollectionLines();
    UpdateClock();
    if (change == acFinished && TakesFinish())
        ShowFinish();
}

void TGameCommands::ShowFinish()
{
    const QString time = QString::fromStdString(PlayTimeText(Attempt.Seconds));
    const QString text = IsFair(Attempt) ? tr("Solved in %1.").arg(time)
                                         : tr("Solved in %1 (hints used: %2, reveals used: %3).")
                                               .arg(time)
                                               .arg(Attempt.Hints)
                                               .arg(Attempt.Reveals);
    // ShowText hides FinishBtn, so the button is shown only afterwards. The panel is then placed a
    // second time, since the button changes its layout.
    ShowText(text.toStdString());
    // The click handler in CreatePanel makes the same choice by CollectionPuzzle; the two must
    // agree.
    FinishBtn->setText(CollectionPuzzle ? tr("Next unsolved") : tr("New Random Puzzle..."));
    FinishBtn->show();
    PlacePanel();
}

void TGameCommands::NoteHint(const THint &hint)
{
    // One answer counts once, even with three mistakes in it; an answer with neither step nor
    // mistake costs nothing.
    if (!Attempt.Finished && (hint.Step || !hint.Mistakes.empty()))
        ++Attempt.Hints;
}

void TGameCommands::NoteSolutionShown()
{
    if (!Attempt.Finished && Window.PlayedPuzzle().GetMode() == pmPlay)
        ++Attempt.Reveals;
}

TContinuePlay TGameCommands::Played() const
{
    TContinuePlay play;
    if (CollectionPuzzle)
        play.CollectionFile = CollectionPuzzle->File;
    play.Title = Window.GetPuzzleTitle();
    play.Random = RandomPuzzle;
    play.Attempt = Attempt;
    // Attempt.Seconds may be older than the clock, so the copy takes the time of this moment.
    play.Attempt.Seconds = Clock.Seconds(Now());
    return play;
}

void TGameCommands::Resume(const TContinuePlay &play)
{
    // If the index no longer lists the file, CollectionPuzzle is not set here; the time and help
    // are still taken over below.
    if (!play.CollectionFile.empty()) {
        for (const TCollectionEntry &entry : ReadCollectionIndex(Window.PuzzleFolder()))
            if (entry.File == play.CollectionFile)
                CollectionPuzzle = entry;
    }
    // A puzzle found in the collection is never marked random as well.
    RandomPuzzle = play.Random && !CollectionPuzzle;
    if (!play.Title.empty() && (CollectionPuzzle || RandomPuzzle))
        Window.SetPuzzleTitle(play.Title);
    StartAttempt(play.Attempt);
    UpdateActions();
}

void TGameCommands::SetContinue(std::function<void()> resume, std::function<bool()> available)
{
    ResumeGame = std::move(resume);
    CanResume = std::move(available);
}
