#pragma once

#include "ui/background_job.h"
#include "game/game.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;

// New Random Puzzle: size, level, symmetry and seed; the puzzle is made on
// a worker thread with a progress bar and Cancel. Shown over the main
// window, which it blocks but does not freeze. Keeps its choices while the
// game runs; each showing offers a fresh seed.
class TRandomPuzzleForm : public QDialog {
    Q_OBJECT
public:
    // `made` receives each finished puzzle.
    TRandomPuzzleForm(QWidget *parent, std::function<void(const TRandomPuzzleResult &)> made);

    void Open(); // shows the dialog with a fresh seed
    void OkBtnClick();     // "Generate"
    void CancelBtnClick(); // stops the generation, else closes
    TRandomPuzzleOptions Options() const;
    bool IsBusy() const { return Job.IsBusy(); }

protected:
    void reject() override; // Escape and the close box: as Cancel

    // Why no puzzle came, in the player's language: the game's own words
    // when nothing is translated.
    static QString ProblemText(const TRandomPuzzleOptions &options, TRandomOutcome outcome, std::uint32_t seed);

private:
    void UpdateState();
    void ShowProgress();
    void NewSeed();
    void RestoreChoices();
    void StoreChoices();

    friend struct TFormAccess;

    std::function<void(const TRandomPuzzleResult &)> Made;
    std::atomic<int> Try{0}; // the worker's try; outlives the job's threads
    TRemovalProgress Removal; // the worker's removal; outlives them too
    TBackgroundJob Job;

    QSpinBox *Rows = nullptr;
    QSpinBox *Cols = nullptr;
    QComboBox *Level = nullptr;
    QComboBox *Symmetry = nullptr;
    QLineEdit *Seed = nullptr;
    QPushButton *NewSeedBtn = nullptr;
    QLabel *Command = nullptr; // the same puzzle from kelvo-cli
    QProgressBar *Progress = nullptr;
    QLabel *Note = nullptr;    // what went wrong, or how far it has come
    QPushButton *OkBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QTimer *ProgressTimer = nullptr;
};
