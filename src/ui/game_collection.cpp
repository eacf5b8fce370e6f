/*
 * Puts another puzzle on the board, generated or taken from the collection folder, and keeps the
 * record of what the player did with the latter. Either way the lines go through OpenWithoutFile,
 * and the state that says which kind is played is set only once that has succeeded. Records are
 * read on first use, changed in memory and written by SaveCollection: a moment after a change,
 * when the puzzle is left, or when the window closes.
 */
#include "ui/game_commands.h"

#include "platform/strings.h"
#include "ui/collection_dialog.h"
#include "ui/game_window.h"
#include "ui/puzzle_title.h"
#include "ui/random_puzzle_dialog.h"
#include "ui/window_texts.h"

#include <QDate>
#include <QDir>
#include <QStandardPaths>
#include <QTimer>

// The ways to another puzzle: a random one of a level, and the collection
// with the player's records.

void TGameCommands::NewRandomClick()
{
    // Built at the first click and then kept, so OpenGenerated can still ask it for the chosen
    // level.
    if (!RandomPuzzleForm)
        RandomPuzzleForm = new TRandomPuzzleForm(&Window.Widget(), [this](const TRandomPuzzleResult &r) { OpenGenerated(r); });
    RandomPuzzleForm->Open();
}

// Opens the new puzzle as if from the file that kelvo-cli would write.
void TGameCommands::OpenGenerated(const TRandomPuzzleResult &result)
{
    TPuzzle puzzle = *result.Puzzle;
    TStrings lines;
    puzzle.WriteToLines(lines, false);
    const TLevel level = RandomPuzzleForm->Options().Level; // what came out is what was asked
    Window.RunGuarded([&] {
        if (!Window.OpenWithoutFile(lines))
            return;
        Session().SetLoops(StoredLoopAsCount(puzzle)); // proven by its making
        // LeavePuzzle turns this off, so it is set after the open; a refused open returns before
        // this line.
        RandomPuzzle = true;
        Window.SetPuzzleTitle(RandomTitle(puzzle.GetRows(), puzzle.GetCols(), level, result.Seed));
    });
}

TCollection &TGameCommands::Store()
{
    // RecordFile comes first because Records is built on it; as the earlier member it is also
    // destroyed later.
    if (!Records) {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        RecordFile.emplace(QDir(folder).filePath("collection.json").toStdString());
        Records.emplace(*RecordFile);
    }
    return *Records;
}

void TGameCommands::CollectionClick()
{
    if (!CollectionForm)
        CollectionForm = new TCollectionForm(&Window.Widget(), [this](const TCollectionEntry &e) { OpenCollectionPuzzle(e); });
    const std::string folder = Window.PuzzleFolder();
    const std::vector<TCollectionEntry> entries = ReadCollectionIndex(folder);
    std::string note = Store().Note();
    if (entries.empty())
        note = tr("No puzzles were found in %1.").arg(QString::fromStdString(folder)).toStdString();
    NoteCollectionTime(); // the time so far, for the list
    CollectionForm->Fill(entries, Store().Records(), CollectionPuzzle ? CollectionPuzzle->File : "", note);
    // Calling an empty std::function throws, so CanResume is tested before it is called. If any
    // part fails, the form gets an empty function.
    CollectionForm->OfferContinue(ResumeGame && CanResume && CanResume() ? ResumeGame : std::function<void()>());
    CollectionForm->show();
    CollectionForm->raise();
    CollectionForm->activateWindow();
}

void TGameCommands::NextUnsolvedClick()
{
    if (!CollectionPuzzle)
        return;
    const auto entries = ReadCollectionIndex(Window.PuzzleFolder());
    if (const auto next = NextUnsolved(entries, CollectionPuzzle->File, Store().Records()))
        OpenCollectionPuzzle(*next);
    else
        ShowText(tr("Every puzzle of this level is solved.").toStdString());
}

// Opened as a puzzle without a file, so that no save ever writes the
// bundled file; the player's lines come from the record.
void TGameCommands::OpenCollectionPuzzle(const TCollectionEntry &entry)
{
    const std::string path = QDir(QString::fromStdString(Window.PuzzleFolder()))
                                 .filePath(QString::fromStdString(entry.File))
                                 .toStdString();
    Window.RunGuarded([&] {
        TStrings lines;
        lines.LoadFromFile(path);
        if (!Window.OpenWithoutFile(lines)) {
            ShowText(tr("%1 is not a puzzle file.").arg(QString::fromStdString(entry.File)).toStdString());
            return;
        }
        // From here on NoteCollectionLines and NoteCollectionTime write to this entry's record.
        CollectionPuzzle = entry;
        Window.SetPuzzleTitle(CollectionTitle(entry));
        TPuzzle &puzzle = Window.PlayedPuzzle();
        const TPlayerRecord *record = Store().Find(entry.File);
        if (record && DecodeLines(puzzle, record->Lines)) {
            puzzle.CheckRules(false);
            Window.Refresh();
        }
        // Runs after the lines are back, since it looks at the board: a puzzle restored as solved
        // counts as finished at once. The record's time and help are taken over even when its
        // lines were not decoded.
        StartAttempt(record ? record->Play : TAttempt{}); // the clock goes on where it stopped
        ShowNote(tr("%1: %2.").arg(QString::fromStdString(entry.File), PlayerStateText(record)).toStdString());
        UpdateActions();
    });
}

std::string TGameCommands::Today()
{
    return QDate::currentDate().toString(Qt::ISODate).toStdString();
}

void TGameCommands::NoteCollectionLines()
{
    if (!CollectionPuzzle)
        return;
    const bool lines = Store().Update(CollectionPuzzle->File, Window.PlayedPuzzle(), Today());
    NoteCollectionTime();
    // Each start() begins the 1000 ms anew: changes at 0, 400 and 900 ms lead to one write at 1900
    // ms.
    if (lines)
        SaveTimer->start();
}

void TGameCommands::NoteCollectionTime()
{
    // The running time lives in Clock; Attempt holds a snapshot that must be renewed before it
    // goes into the record.
    Attempt.Seconds = Clock.Seconds(Now());
    if (CollectionPuzzle && Store().NoteAttempt(CollectionPuzzle->File, Attempt))
        SaveTimer->start();
}

void TGameCommands::SaveCollection()
{
    SaveTimer->stop();
    // Records that were never loaded cannot have changed, so the file is not read just to be
    // written.
    if (!Records)
        return;
    // A failed write is reported and goes no further, so leaving a puzzle or closing the window
    // carries on.
    try {
        Records->Save();
    } catch (const std::exception &error) {
        ShowText(tr("The collection's record could not be saved: %1").arg(QString::fromStdString(error.what())).toStdString());
    }
}

void TGameCommands::WindowClosing()
{
    // Noting the time may start SaveTimer; the save that follows stops it and writes at once.
    NoteCollectionTime();
    SaveCollection();
}
