#pragma once

#include "game/game.h"
#include "ui/background_job.h"
#include "ui/collection.h"
#include "ui/continue_record.h"

#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QRect;
class TCanvas;
class TGameWindow;
class QTimer;
class TCollectionForm;
class TRandomPuzzleForm;
struct TRandomPuzzleResult;

// The Game menu: undo and redo, hints and the check of the lines, and the
// ways to a new puzzle beside File's. Works on the main window's puzzle and
// draws its marks over the board on the window's canvas.
class TGameCommands : public QObject {
    Q_OBJECT
public:
    // Works on `window`'s puzzle and draws the marks on `canvas`.
    TGameCommands(TGameWindow &window, TCanvas &canvas);
    ~TGameCommands() override;

    // Adds the Game menu to the bar and returns it.
    QMenu *AddMenu(QMenuBar &bar);

    // A change of the board by the player or the editor runs between these
    // two (a press and its release, a command): one step of the history.
    void BeginChange();
    void EndChange();
    // Another puzzle (opened, started, generated, resized, the mode changed):
    // no history, no marks, no hint pending.
    void Forget();
    // The Edit/Play switch runs between these two: like another puzzle, but
    // back in play with the same circles, Undo brings back the lines that
    // the way to edit mode cleared.
    void BeginModeSwitch();
    void EndModeSwitch();
    // After every refresh of the window: marks drawn again, menu states.
    void Refreshed();
    // The marks alone, on a board just drawn again (the part in view of a
    // scrolled board).
    void DrawMarks();

    void UndoClick();
    void RedoClick();
    void HintClick();
    void CheckClick();
    void NewRandomClick();
    void CollectionClick();
    void NextUnsolvedClick();
    // The main window closes: the collection's record is written.
    void WindowClosing();

    // The finish of a collection or random puzzle without a file is the
    // game's own (a notice with the time); every other puzzle keeps the
    // solved prompt.
    bool TakesFinish() const;
    // Show Solution was asked on the board: a reveal of every side.
    void NoteSolutionShown();
    // Which puzzle is played and its attempt, for Continue...
    TContinuePlay Played() const;
    // ...and back, on the puzzle just restored on the board.
    void Resume(const TContinuePlay &play);
    // The Continue of the Game menu, offered in the collection browser too.
    void SetContinue(std::function<void()> resume, std::function<bool()> available);
    // The status panel with the time of the attempt, for the window's status bar.
    QLabel *TimePanel() const { return TimeLabel; }
    // The clock the timer reads, in milliseconds (a monotonic one unless a test sets another).
    void SetClock(std::function<std::int64_t()> now);

    bool IsBusy() const { return Job.IsBusy(); }
    void CancelWork();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum TMarkKind { mkHint, mkMistake, mkRevealed };
    struct TMark {
        int Row;
        int Col;
        TSide Side;
        TLineState State; // a line is marked along it, a cross across it
        TMarkKind Kind;
    };
    void CreatePanel();
    // What every other puzzle, or a switch of mode, ends: the work, the
    // collection's record, the marks and the panel.
    void LeavePuzzle();
    TGameSession &Session();
    // After the session changed the board: marks and the panel go.
    void Changed();
    // After undo, redo or an entered hint: the board drawn, the rule tint, the solved test and its prompt.
    // `marks`, when given, draws the marks of what was entered.
    void Redrawn(const std::function<void()> &marks = {});
    void Analyse(TAnalysis::TWhat what);
    void Show(const THint &result, bool check);
    void ApplyPending();
    void SetMarks(std::vector<TMark> marks);
    void ShowText(const std::string &text);
    // A note that goes away by itself after a few seconds (or at the next change).
    void ShowNote(const std::string &text);
    void PlacePanel();
    QRect KeptArea() const;
    int PanelHeight(int width) const;
    void UpdateActions();
    void OpenGenerated(const TRandomPuzzleResult &result);
    TCollection &Store();
    void OpenCollectionPuzzle(const TCollectionEntry &entry);
    // Notes the lines of a collection puzzle; written a moment later.
    void NoteCollectionLines();
    // The day as the records keep it: "2026-12-16".
    static std::string Today();
    // Notes the attempt's time and help alone.
    void NoteCollectionTime();
    void SaveCollection();
    // After each change of the lines: the attempt (finished once, or begun
    // again), the collection's record, the clock, the notice of a finish.
    void AfterBoardChange();
    // The clock runs or stops as the window and the board allow; the panel follows.
    void UpdateClock();
    void ShowTime();
    // The time and help of a finish, with the way to the next puzzle.
    void ShowFinish();
    // A new attempt at `seconds`, as a record or Continue left it.
    void StartAttempt(const TAttempt &attempt);
    void NoteHint(const THint &hint);
    void CreateTimer();

    friend struct TFormAccess;

    TGameWindow &Window;
    TCanvas &Canvas;
    std::optional<TGameSession> Play; // on the window's puzzle, once it exists
    TBackgroundJob Job;
    std::vector<TMark> Marks;

    std::optional<TCollectionFile> RecordFile;
    std::optional<TCollection> Records; // read when first needed
    std::optional<TCollectionEntry> CollectionPuzzle; // the puzzle on the board
    QTimer *SaveTimer = nullptr;
    bool RandomPuzzle = false; // a generated puzzle is on the board

    TAttempt Attempt;
    TPlayClock Clock;
    std::function<std::int64_t()> Now;
    QTimer *Ticker = nullptr;
    QLabel *TimeLabel = nullptr;
    std::function<void()> ResumeGame;
    std::function<bool()> CanResume;

    QAction *Undo1 = nullptr;
    QAction *Redo1 = nullptr;
    QAction *Hint1 = nullptr;
    QAction *Check1 = nullptr;
    QAction *NewRandom1 = nullptr;
    TRandomPuzzleForm *RandomPuzzleForm = nullptr; // a Qt child of the main window
    QAction *Collection1 = nullptr;
    QAction *NextUnsolved1 = nullptr;
    TCollectionForm *CollectionForm = nullptr;
    QFrame *HintPanel = nullptr; // the last word of Hint and Check, over the board
    QLabel *HintText = nullptr;
    QPushButton *CancelBtn = nullptr;
    QTimer *NoteTimer = nullptr; // puts a note away
    static constexpr int kNoteShownMs = 5000;
    QPushButton *FinishBtn = nullptr; // on the notice of a finish: the next puzzle
};
