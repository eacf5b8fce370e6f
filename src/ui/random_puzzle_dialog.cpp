/*
 * Asks for size, level, symmetry and seed, and has a background job make the puzzle. Changes to
 * the inputs and to the job's busy state lead to UpdateState(), which decides what is enabled and
 * whether the progress timer runs. OkBtnClick() starts the job; the worker reports through Try and
 * Removal, which ShowProgress() polls. The finished result comes back as a closure that either
 * explains the failure or hides the dialog and passes the puzzle to Made.
 */
#include "ui/random_puzzle_dialog.h"

#include "generator/removal_progress.h"
#include "ui/game_settings.h"
#include "ui/window_texts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <random>

namespace {

constexpr int kMinSide = 2, kMaxSide = 30; // as the New Puzzle dialog

QSpinBox *SideBox(QWidget *parent, int value)
{
    auto *box = new QSpinBox(parent);
    box->setRange(kMinSide, kMaxSide);
    box->setValue(value);
    return box;
}

} // namespace

TRandomPuzzleForm::TRandomPuzzleForm(QWidget *parent, std::function<void(const TRandomPuzzleResult &)> made)
    : QDialog(parent), Made(std::move(made))
{
    setWindowTitle(tr("New Random Puzzle"));
    setWindowModality(Qt::WindowModal);

    Rows = SideBox(this, 10);
    Cols = SideBox(this, 10);
    Level = new QComboBox(this);
    // The order is fixed: Options() turns the index plus one into the level, and the stored choice
    // is an index too.
    for (TLevel level : {lvEasy, lvMedium, lvHard, lvExpert})
        Level->addItem(LevelChoice(level));
    Level->setCurrentIndex(1);
    Symmetry = new QComboBox(this);
    // The order must match TSymmetry, because Options() casts the index straight to it.
    for (const QString &name : {tr("none"), tr("half turn"), tr("quarter turn")})
        Symmetry->addItem(name);
    Seed = new QLineEdit(this);
    // Ten digits still let through 9999999999, which is above the 32-bit limit of 4294967295, so
    // UpdateState() checks the value as well.
    Seed->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{1,10}"), Seed));
    Seed->setAccessibleName(tr("Seed"));
    NewSeedBtn = new QPushButton(tr("New seed"), this);
    Command = new QLabel(this);
    Command->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Command->setWordWrap(true); // whole on a narrow or scaled screen
    Progress = new QProgressBar(this);
    Progress->setRange(0, 100);
    Progress->setAccessibleName("Progress");
    Note = new QLabel(this);
    Note->setWordWrap(true);
    OkBtn = new QPushButton(tr("Generate"), this);
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Cancel"), this);

    auto *seedRow = new QHBoxLayout;
    seedRow->addWidget(Seed, 1);
    seedRow->addWidget(NewSeedBtn);
    auto *form = new QFormLayout;
    form->addRow(tr("Rows:"), Rows);
    form->addRow(tr("Columns:"), Cols);
    form->addRow(tr("Level:"), Level);
    form->addRow(tr("Symmetry:"), Symmetry);
    form->addRow(tr("Seed:"), seedRow);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Command);
    layout->addWidget(Progress);
    layout->addWidget(Note);
    layout->addLayout(buttons);
    setMinimumWidth(480);

    ProgressTimer = new QTimer(this);
    ProgressTimer->setInterval(100);
    connect(ProgressTimer, &QTimer::timeout, this, &TRandomPuzzleForm::ShowProgress);
    connect(OkBtn, &QPushButton::clicked, this, &TRandomPuzzleForm::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TRandomPuzzleForm::CancelBtnClick);
    connect(NewSeedBtn, &QPushButton::clicked, this, &TRandomPuzzleForm::NewSeed);
    // From here on any change may call UpdateState(), which reads all the inputs, so they must
    // exist before the first connect.
    connect(&Job, &TBackgroundJob::BusyChanged, this, &TRandomPuzzleForm::UpdateState);
    for (QSpinBox *box : {Rows, Cols})
        connect(box, &QSpinBox::valueChanged, this, &TRandomPuzzleForm::UpdateState);
    for (QComboBox *box : {Level, Symmetry})
        connect(box, &QComboBox::currentIndexChanged, this, &TRandomPuzzleForm::UpdateState);
    connect(Seed, &QLineEdit::textChanged, this, &TRandomPuzzleForm::UpdateState);
    RestoreChoices();
    NewSeed();
}

// The size, level and symmetry of the last puzzle asked for, in an earlier run too.
void TRandomPuzzleForm::RestoreChoices()
{
    const TGameSettings *settings = TGameSettings::Current();
    if (!settings)
        return;
    for (auto [key, box] : {std::pair("rows", Rows), std::pair("columns", Cols)})
        if (const auto value = settings->RandomChoice(key))
            box->setValue(*value); // kept within the box's range
    // A stored index outside the list is skipped and the present choice stays. An index of -1
    // would clear the box and make Options() return level 0.
    for (auto [key, box] : {std::pair("level", Level), std::pair("symmetry", Symmetry)})
        if (const auto value = settings->RandomChoice(key); value && *value >= 0 && *value < box->count())
            box->setCurrentIndex(*value);
}

void TRandomPuzzleForm::StoreChoices()
{
    TGameSettings *settings = TGameSettings::Current();
    if (!settings)
        return;
    settings->SetRandomChoice("rows", Rows->value());
    settings->SetRandomChoice("columns", Cols->value());
    settings->SetRandomChoice("level", Level->currentIndex());
    settings->SetRandomChoice("symmetry", Symmetry->currentIndex());
    settings->Sync();
}

void TRandomPuzzleForm::Open()
{
    NewSeed();
    Note->clear();
    Progress->setValue(0);
    show();
    raise();
    activateWindow();
}

void TRandomPuzzleForm::NewSeed()
{
    // The device yields an unsigned int, which fits the seed's 32 bits. Setting the text also
    // refreshes the command line through textChanged.
    Seed->setText(QString::number(std::random_device{}()));
}

TRandomPuzzleOptions TRandomPuzzleForm::Options() const
{
    TRandomPuzzleOptions options;
    options.Rows = Rows->value();
    options.Cols = Cols->value();
    // Index 1, medium, becomes level 2.
    options.Level = static_cast<TLevel>(Level->currentIndex() + 1);
    options.Symmetry = static_cast<TSymmetry>(Symmetry->currentIndex());
    bool ok = false;
    const qulonglong seed = Seed->text().toULongLong(&ok);
    // Empty or too large text gives 0, which is also a valid seed. A caller cannot tell the two
    // apart, so UpdateState() judges the text itself.
    options.Seed = ok && seed <= 0xFFFFFFFFull ? static_cast<std::uint32_t>(seed) : 0;
    return options;
}

// Locks the inputs while a job runs, so the fields keep showing the options that job was started
// with.
void TRandomPuzzleForm::UpdateState()
{
    const bool busy = Job.IsBusy();
    for (QWidget *input : std::initializer_list<QWidget *>{Rows, Cols, Level, Symmetry, Seed, NewSeedBtn})
        input->setEnabled(!busy);
    const TRandomPuzzleOptions options = Options();
    const std::string problem = RandomPuzzleProblem(options);
    bool seedOk = false;
    Seed->text().toULongLong(&seedOk);
    seedOk = seedOk && Seed->text().toULongLong() <= 0xFFFFFFFFull;
    OkBtn->setEnabled(!busy && problem.empty() && seedOk);
    // The label shows either the matching command or the reason there is none. The problem string
    // serves only as a test here; the words shown come from ProblemText(), which can be
    // translated.
    Command->setText(problem.empty() ? tr("Same as: %1").arg(QString::fromStdString(GenerateCommandLine(options)))
                                     : ProblemText(options, roBadOptions, 0));
    if (busy)
        ProgressTimer->start();
    else
        ProgressTimer->stop();
}

void TRandomPuzzleForm::ShowProgress()
{
    // The total is 0 until a removal has begun, so the division is guarded. With 30 of 120 done
    // the bar shows 25.
    const int total = Removal.Total, done = Removal.Done;
    Progress->setValue(total > 0 ? std::min(done * 100 / total, 100) : 0);
    Note->setText(tr("Try %1 of at most %2...").arg(Try.load()).arg(kMaxGradeTries));
}

void TRandomPuzzleForm::OkBtnClick()
{
    // The button's state carries the checks made in UpdateState(), so a direct call with bad
    // options does nothing either.
    if (Job.IsBusy() || !OkBtn->isEnabled())
        return;
    const TRandomPuzzleOptions options = Options();
    // Stored before the job starts, so the choices are remembered even if the run is cancelled or
    // fails.
    StoreChoices();
    Try = 0;
    Note->setText(tr("Making the puzzle..."));
    // The outer function is the worker's part and touches only Try, Removal and its own copy of
    // the options. The closure it returns uses widgets, so it must run on the window's thread.
    Job.Start([this, options](const std::atomic<bool> &cancelled) -> TBackgroundJob::TDelivery {
        TRandomPuzzleControl control;
        control.Stop = [&cancelled] { return cancelled.load(); };
        control.Tried = [this](int n) { Try = n; };
        control.Removal = &Removal;
        TRandomPuzzleResult result = MakeRandomPuzzle(options, control);
        return [this, options, result = std::move(result)] {
            Progress->setValue(100);
            if (!result.Puzzle) {
                Note->setText(ProblemText(options, result.Outcome, result.Seed));
                return;
            }
            Note->clear();
            // Hidden before Made is called, so this window-modal dialog no longer blocks the main
            // window when the puzzle arrives.
            hide();
            Made(result);
        };
    });
}

QString TRandomPuzzleForm::ProblemText(const TRandomPuzzleOptions &options, TRandomOutcome outcome,
                                       std::uint32_t seed)
{
    const QString rows = QString::number(options.Rows), cols = QString::number(options.Cols);
    switch (outcome) {
    case roBadOptions:
        // 5 x 7 is 35 cells, which is odd. With an even count the quarter turn is the remaining
        // problem, so the board's shape is not tested again.
        if (options.Rows * options.Cols % 2 != 0)
            return tr("A board of %1 x %2 has an odd number of cells, so no loop can pass through every cell.")
                .arg(rows, cols);
        return tr("A quarter-turn symmetry needs a square board.");
    case roUnproven:
        return tr("The puzzle from seed %1 could not be proven to have one loop. Try another seed.").arg(seed);
    case roNoLevel:
        return tr("No %1 puzzle of %2 x %3 came out of %4 seeds from %5. Try another size, level or seed.")
            .arg(LevelWord(options.Level), rows, cols, QString::number(kMaxGradeTries), QString::number(options.Seed));
    default: return {};
    }
}

void TRandomPuzzleForm::CancelBtnClick()
{
    // The first press during a run only stops it and leaves the dialog open with its inputs; a
    // press while idle closes it.
    if (Job.IsBusy()) {
        Job.Cancel();
        Progress->setValue(0);
        Note->setText(tr("Cancelled."));
        return;
    }
    hide();
}

// Unlike the Cancel button, this stops a run and closes in one step. QDialog::reject() is not
// called, so the finished and rejected signals are not sent.
void TRandomPuzzleForm::reject()
{
    Job.Cancel();
    hide();
}
