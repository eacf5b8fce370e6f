#include "ui/game_commands.h"

#include "model/cell.h"
#include "platform/canvas.h"
#include "ui/Unit1.h"
#include "ui/accessible_text.h"
#include "ui/board_view.h"
#include "ui/collection_dialog.h"
#include "ui/random_puzzle_dialog.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QDate>
#include <QEvent>
#include <QDir>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTimer>

namespace {

// Colours of the marks (0x00BBGGRR), apart from every colour of the board.
constexpr TColor kHintMarkColor = 0x008CFF;     // orange: the next side
constexpr TColor kMistakeMarkColor = 0x0000C8;  // red: a wrong line or cross
constexpr TColor kRevealedMarkColor = 0x30A000; // green: a side revealed

} // namespace

TGameCommands::TGameCommands(TMainForm &form, TCanvas &canvas) : Form(form), Canvas(canvas)
{
    connect(&Job, &TBackgroundJob::BusyChanged, this, [this](bool busy) {
        CancelBtn->setVisible(busy);
        if (busy)
            ShowText("Thinking...");
        UpdateActions();
    });

    HintPanel = new QFrame(Form.BoardScroll);
    HintPanel->setFrameShape(QFrame::StyledPanel);
    HintPanel->setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(HintPanel);
    layout->setContentsMargins(8, 4, 4, 4);
    HintText = new QLabel(HintPanel);
    HintText->setWordWrap(true);
    HintText->setTextInteractionFlags(Qt::NoTextInteraction);
    CancelBtn = new QPushButton("Cancel", HintPanel);
    CancelBtn->setVisible(false);
    layout->addWidget(HintText, 1);
    layout->addWidget(CancelBtn, 0, Qt::AlignTop);
    connect(CancelBtn, &QPushButton::clicked, this, &TGameCommands::CancelWork);
    HintPanel->hide();
    HintPanel->installEventFilter(this);

    SaveTimer = new QTimer(this);
    SaveTimer->setSingleShot(true);
    SaveTimer->setInterval(1000);
    connect(SaveTimer, &QTimer::timeout, this, &TGameCommands::SaveCollection);
}

TGameCommands::~TGameCommands() = default;

// A click on the panel puts it away; the marks stay.
bool TGameCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == HintPanel && event->type() == QEvent::MouseButtonPress && !Job.IsBusy()) {
        HintPanel->hide();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void TGameCommands::AddMenu(QMenuBar &bar)
{
    QMenu *game = bar.addMenu("Game");
    Undo1 = game->addAction("Undo", this, &TGameCommands::UndoClick);
    Undo1->setShortcut(QKeySequence::Undo);
    Redo1 = game->addAction("Redo", this, &TGameCommands::RedoClick);
    Redo1->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    game->addSeparator();
    Hint1 = game->addAction("Hint", this, &TGameCommands::HintClick);
    Hint1->setShortcut(QKeySequence(Qt::Key_H));
    Check1 = game->addAction("Check", this, &TGameCommands::CheckClick);
    Check1->setShortcut(QKeySequence(Qt::Key_C));
    game->addSeparator();
    NewRandom1 = game->addAction("New Random Puzzle...", this, &TGameCommands::NewRandomClick);
    NewRandom1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    Collection1 = game->addAction("Puzzle Collection...", this, &TGameCommands::CollectionClick);
    Collection1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    NextUnsolved1 = game->addAction("Next Unsolved Puzzle", this, &TGameCommands::NextUnsolvedClick);
    NextUnsolved1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U));
    UpdateActions();
}

TGameSession &TGameCommands::Session()
{
    if (!Play)
        Play.emplace(Form.GetPuzzle());
    return *Play;
}

void TGameCommands::BeginChange()
{
    Session().BeginChange();
}

void TGameCommands::EndChange()
{
    if (Session().EndChange())
        Changed();
}

void TGameCommands::Changed()
{
    NoteCollectionLines();
    SetMarks({});
    ShowText("");
    UpdateActions();
}

void TGameCommands::Forget()
{
    CancelWork();
    SaveCollection();
    CollectionPuzzle.reset();
    if (Play)
        Play->NewPuzzle();
    Marks.clear(); // the board is drawn afresh anyway
    ShowText("");
    UpdateActions();
}

void TGameCommands::Refreshed()
{
    DrawMarks();
    PlacePanel();
    UpdateActions();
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
    TPuzzle &puzzle = Form.GetPuzzle();
    NoteCollectionLines();
    Marks.clear();
    ShowText("");
    UpdateActions();
    Form.Guarded([&] {
        puzzle.Draw();
        if (marks)
            marks();
        if (puzzle.IsSolved(true) && puzzle.GetMode() == pmPlay)
            Form.OfferToSaveSolution();
        else
            Form.RefreshMainWindow();
    });
}

void TGameCommands::HintClick()
{
    if (Job.IsBusy() || !Hint1->isEnabled())
        return;
    if (Session().HasPendingHint()) {
        ApplyPending();
        return;
    }
    Analyse(TAnalysis::anHint);
}

void TGameCommands::CheckClick()
{
    if (!Job.IsBusy() && Check1->isEnabled())
        Analyse(TAnalysis::anCheck);
}

void TGameCommands::NewRandomClick()
{
    if (!RandomPuzzleForm)
        RandomPuzzleForm = new TRandomPuzzleForm(&Form, [this](const TRandomPuzzleResult &r) { OpenGenerated(r); });
    RandomPuzzleForm->Open();
}

// Opens the new puzzle as if from the file that kelvo-cli would write.
void TGameCommands::OpenGenerated(const TRandomPuzzleResult &result)
{
    TPuzzle puzzle = *result.Puzzle;
    Form.Memo.Clear();
    puzzle.WriteToLines(Form.Memo, false);
    Form.Guarded([this] { Form.OpenLines(kUnknownFileName); });
}

void TGameCommands::CancelWork()
{
    if (!Job.IsBusy())
        return;
    Job.Cancel();
    ShowText("");
}

void TGameCommands::Analyse(TAnalysis::TWhat what)
{
    TAnalysis work = Session().Prepare(what); // the board is the worker's own copy
    Job.Start([this, work = std::move(work)](const std::atomic<bool> &cancelled) -> TBackgroundJob::TDelivery {
        TCountControl control;
        control.Stop = [&cancelled] { return cancelled.load(); };
        THint result = ::Analyse(work, control);
        return [this, work, result = std::move(result)] {
            if (Session().Accept(work, result)) // else the board changed meanwhile: the answer is stale
                Show(result);
        };
    });
}

void TGameCommands::Show(const THint &result)
{
    std::vector<TMark> marks;
    for (const TMistake &m : result.Mistakes)
        marks.push_back({m.Row, m.Col, m.Side, m.State, mkMistake});
    if (result.Step)
        marks.push_back({result.Step->Row, result.Step->Col, result.Step->Side, result.Step->State, mkHint});
    SetMarks(std::move(marks));
    ShowText(result.Text);
}

void TGameCommands::ApplyPending()
{
    const std::optional<THint> entered = Session().ApplyPendingHint();
    if (!entered) {
        Analyse(TAnalysis::anHint); // nothing to enter: ask again
        return;
    }
    Redrawn([&] {
        if (entered->Kind == hkStuck) {
            const TRevealedSide &side = *entered->Revealed;
            SetMarks({{side.Row, side.Col, side.Side, side.State, mkRevealed}});
            ShowText(RevealedText(side));
        }
    });
}

void TGameCommands::SetMarks(std::vector<TMark> marks)
{
    const bool hadMarks = !Marks.empty();
    Marks = std::move(marks);
    if (hadMarks)
        Form.GetPuzzle().Draw(); // wipes the old marks
    DrawMarks();
    Form.Board->update();
}

void TGameCommands::DrawMarks()
{
    const TPuzzle &puzzle = Form.GetPuzzle();
    const int pitch = CellPitch(puzzle.GetScale());
    for (const TMark &mark : Marks) {
        if (mark.Row >= puzzle.GetRows() || mark.Col >= puzzle.GetCols())
            continue;
        const TCell &cell = puzzle.Cell(mark.Row, mark.Col);
        const int x = cell.GetX() + pitch / 2, y = cell.GetY() + pitch / 2;
        const int dx = mark.Side == sdRight ? pitch : 0, dy = mark.Side == sdBottom ? pitch : 0;
        Canvas.Pen.Color = mark.Kind == mkHint ? kHintMarkColor
                           : mark.Kind == mkMistake ? kMistakeMarkColor
                                                    : kRevealedMarkColor;
        Canvas.Pen.Width = std::max(3, pitch / 6);
        if (mark.State == lsLine) {
            Canvas.MoveTo(x, y);
            Canvas.LineTo(x + dx, y + dy);
        } else { // a cross over the middle of the side
            const int mx = x + dx / 2, my = y + dy / 2, arm = pitch / 5;
            Canvas.MoveTo(mx - arm, my - arm);
            Canvas.LineTo(mx + arm, my + arm);
            Canvas.MoveTo(mx - arm, my + arm);
            Canvas.LineTo(mx + arm, my - arm);
        }
    }
    Canvas.Pen.Width = 1;
}

void TGameCommands::ShowText(const std::string &text)
{
    HintText->setText(QString::fromStdString(text));
    Announce(*HintText, QString::fromStdString(text));
    HintPanel->setVisible(!text.empty());
    HintPanel->setToolTip(text.empty() || Job.IsBusy() ? QString() : "Click to put this away.");
    PlacePanel();
}

// At the bottom of the board's area, or at its top while the marks lie in
// the lower half of the board, so that the panel never hides them.
void TGameCommands::PlacePanel()
{
    if (!HintPanel->isVisible())
        return;
    const QWidget *area = Form.BoardScroll;
    constexpr int kMargin = 6;
    const int width = std::max(area->width() - 2 * kMargin, 80);
    const int height = HintPanel->layout()->hasHeightForWidth() ? HintPanel->layout()->totalHeightForWidth(width)
                                                                 : HintPanel->sizeHint().height();
    const int rows = Form.GetPuzzle().GetRows();
    const bool marksBelow = !Marks.empty() && std::all_of(Marks.begin(), Marks.end(), [&](const TMark &m) {
        return 2 * m.Row + (m.Side == sdBottom) >= rows;
    });
    const int top = marksBelow ? kMargin : std::max(area->height() - height - kMargin, 0);
    HintPanel->setGeometry(kMargin, top, width, height);
    HintPanel->raise();
}

void TGameCommands::UpdateActions()
{
    if (!Undo1)
        return;
    Undo1->setEnabled(Play && Play->CanUndo());
    Redo1->setEnabled(Play && Play->CanRedo());
    // Hints are for playing; an edited board has no loop to hint at yet.
    const bool playing = !Form.Puzzle || Form.Puzzle->GetMode() == pmPlay; // none yet while the menus are made
    Hint1->setEnabled(!Job.IsBusy() && playing);
    NextUnsolved1->setEnabled(CollectionPuzzle.has_value());
    Check1->setEnabled(!Job.IsBusy() && playing);
}

TCollection &TGameCommands::Store()
{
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
        CollectionForm = new TCollectionForm(&Form, [this](const TCollectionEntry &e) { OpenCollectionPuzzle(e); });
    const std::string folder = Form.OpenDialog.InitialDir;
    const std::vector<TCollectionEntry> entries = ReadCollectionIndex(folder);
    std::string note = Store().Note();
    if (entries.empty())
        note = "No puzzles were found in " + folder + ".";
    CollectionForm->Fill(entries, Store().Records(), CollectionPuzzle ? CollectionPuzzle->File : "", note);
    CollectionForm->show();
    CollectionForm->raise();
    CollectionForm->activateWindow();
}

void TGameCommands::NextUnsolvedClick()
{
    if (!CollectionPuzzle)
        return;
    const auto entries = ReadCollectionIndex(Form.OpenDialog.InitialDir);
    if (const auto next = NextUnsolved(entries, CollectionPuzzle->File, Store().Records()))
        OpenCollectionPuzzle(*next);
    else
        ShowText("Every puzzle of this level is solved.");
}

// Opened as a puzzle without a file, so that no save ever writes the
// bundled file; the player's lines come from the record.
void TGameCommands::OpenCollectionPuzzle(const TCollectionEntry &entry)
{
    const std::string path = QDir(QString::fromStdString(Form.OpenDialog.InitialDir))
                                 .filePath(QString::fromStdString(entry.File))
                                 .toStdString();
    Form.Guarded([&] {
        Form.Memo.LoadFromFile(path);
        if (!Form.OpenLines(kUnknownFileName)) {
            ShowText(entry.File + " is not a puzzle file.");
            return;
        }
        CollectionPuzzle = entry;
        TPuzzle &puzzle = Form.GetPuzzle();
        const TPlayerRecord *record = Store().Find(entry.File);
        if (record && DecodeLines(puzzle, record->Lines)) {
            puzzle.CheckRules(false);
            Form.RefreshMainWindow();
        }
        ShowText(entry.File + ": " + StateText(record) + ".");
        UpdateActions();
    });
}

void TGameCommands::NoteCollectionLines()
{
    if (!CollectionPuzzle)
        return;
    const std::string today = QDate::currentDate().toString(Qt::ISODate).toStdString();
    if (Store().Update(CollectionPuzzle->File, Form.GetPuzzle(), today))
        SaveTimer->start();
}

void TGameCommands::SaveCollection()
{
    SaveTimer->stop();
    if (!Records)
        return;
    try {
        Records->Save();
    } catch (const std::exception &error) {
        ShowText(std::string("The collection's record could not be saved: ") + error.what());
    }
}

void TGameCommands::WindowClosing()
{
    SaveCollection();
}
