#pragma once

#include "game/game.h"
#include "ui/background_job.h"
#include "ui/collection.h"

#include <QObject>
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
    void Show(const THint &result);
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
    void SaveCollection();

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
};
