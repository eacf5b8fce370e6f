#pragma once

#include "exact/exact_solver.h"
#include "ui/background_job.h"
#include "ui/collection.h"
#include "ui/hint_analysis.h"
#include "ui/play_history.h"

#include <QObject>
#include <optional>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenuBar;
class QPushButton;
class TCanvas;
class TMainForm;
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
    TGameCommands(TMainForm &form, TCanvas &canvas);
    ~TGameCommands() override;

    void AddMenu(QMenuBar &bar);

    // A change of the board by the player or the editor runs between these
    // two (a press and its release, a command): one step of the history.
    void BeginChange();
    void EndChange();
    // Another puzzle (opened, started, generated, resized, the mode changed):
    // no history, no marks, no hint pending.
    void Forget();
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
    enum TAnalysis { anHint, anCheck };

    TBoardState Before() const;
    void After(const TBoardState &before);
    void Restore(const TBoardState &state);
    void Analyse(TAnalysis what);
    void Show(const THintResult &result);
    void ApplyPending();
    void SetMarks(std::vector<TMark> marks);
    void ShowText(const std::string &text);
    void PlacePanel();
    void UpdateActions();
    void OpenGenerated(const TRandomPuzzleResult &result);
    TCollectionStore &Store();
    void OpenCollectionPuzzle(const TCollectionEntry &entry);
    // Notes the lines of a collection puzzle; written a moment later.
    void NoteCollectionLines();
    void SaveCollection();

    friend struct TFormAccess;

    TMainForm &Form;
    TCanvas &Canvas;
    TPlayHistory History;
    std::optional<TBoardState> ChangeStart; // the board when the change began
    TBackgroundJob Job;

    // The loops of the circles, counted once for each set of circles.
    std::optional<std::vector<std::uint8_t>> CountedCircles;
    TLoopCount Loops;
    // The last hint and the board it was given for: Hint again on that
    // board applies it.
    struct TPending {
        TBoardState Board;
        THintResult Result;
    };
    std::optional<TPending> Pending;
    std::vector<TMark> Marks;

    std::optional<TCollectionStore> Records; // read when first needed
    std::optional<TCollectionEntry> CollectionPuzzle; // the puzzle on the board
    bool RecordsUnsaved = false;
    QTimer *SaveTimer = nullptr;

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
};
