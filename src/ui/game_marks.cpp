#include "ui/game_commands.h"

#include "model/board_colors.h"
#include "model/cell.h"
#include "platform/canvas.h"
#include "ui/accessible_text.h"
#include "ui/board_view.h"
#include "ui/game_window.h"
#include "ui/panel_place.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

// The marks over the board and the panel with the last word of Hint and Check.

void TGameCommands::CreatePanel()
{
    HintPanel = new QFrame(&Window.BoardArea());
    HintPanel->setFrameShape(QFrame::StyledPanel);
    HintPanel->setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(HintPanel);
    layout->setContentsMargins(8, 4, 4, 4);
    HintText = new QLabel(HintPanel);
    HintText->setWordWrap(true);
    HintText->setTextInteractionFlags(Qt::NoTextInteraction);
    CancelBtn = new QPushButton(tr("Cancel"), HintPanel);
    CancelBtn->setVisible(false);
    FinishBtn = new QPushButton(HintPanel);
    FinishBtn->setVisible(false);
    layout->addWidget(HintText, 1);
    layout->addWidget(CancelBtn, 0, Qt::AlignTop);
    layout->addWidget(FinishBtn, 0, Qt::AlignTop);
    connect(CancelBtn, &QPushButton::clicked, this, &TGameCommands::CancelWork);
    connect(FinishBtn, &QPushButton::clicked, this, [this] {
        if (CollectionPuzzle)
            NextUnsolvedClick();
        else
            NewRandomClick();
    });
    HintPanel->hide();
    HintPanel->installEventFilter(this);

    NoteTimer = new QTimer(this);
    NoteTimer->setSingleShot(true);
    NoteTimer->setInterval(kNoteShownMs);
    connect(NoteTimer, &QTimer::timeout, this, [this] { ShowText(""); });
}

// A click on the panel puts it away; the marks stay.
bool TGameCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == HintPanel && event->type() == QEvent::MouseButtonPress && !Job.IsBusy()) {
        HintPanel->hide();
        PlacePanel(); // the view takes back any room the panel had
        return true;
    }
    const QEvent::Type type = event->type();
    if (watched == &Window.Widget() &&
        (type == QEvent::WindowActivate || type == QEvent::WindowDeactivate || type == QEvent::WindowStateChange))
        UpdateClock(); // the clock stops while the player is elsewhere
    return QObject::eventFilter(watched, event);
}

void TGameCommands::SetMarks(std::vector<TMark> marks)
{
    const bool hadMarks = !Marks.empty();
    Marks = std::move(marks);
    if (hadMarks)
        Window.PlayedPuzzle().Draw(); // wipes the old marks
    DrawMarks();
    Window.UpdateBoard();
}

void TGameCommands::DrawMarks()
{
    const TPuzzle &puzzle = Window.PlayedPuzzle();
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
    NoteTimer->stop();
    FinishBtn->hide(); // the finish's notice shows it again
    HintText->setText(QString::fromStdString(text));
    Announce(*HintText, QString::fromStdString(text));
    HintPanel->setVisible(!text.empty());
    HintPanel->setToolTip(text.empty() || Job.IsBusy() ? QString() : tr("Click to put this away."));
    PlacePanel();
}

void TGameCommands::ShowNote(const std::string &text)
{
    ShowText(text);
    NoteTimer->start();
}

// What the panel must leave in sight, on the board: the step offered (or
// the side revealed), else every mark, else with no marks the whole board.
QRect TGameCommands::KeptArea() const
{
    const TPuzzle &puzzle = Window.PlayedPuzzle();
    const int pitch = CellPitch(puzzle.GetScale());
    const bool anyStep = std::any_of(Marks.begin(), Marks.end(), [](const TMark &m) { return m.Kind != mkMistake; });
    QRect kept;
    for (const TMark &mark : Marks) {
        if ((anyStep && mark.Kind == mkMistake) || mark.Row >= puzzle.GetRows() || mark.Col >= puzzle.GetCols())
            continue;
        const TCell &cell = puzzle.Cell(mark.Row, mark.Col);
        // The cell and its neighbour across the marked side.
        const QRect cells(cell.GetX(), cell.GetY(), pitch * (mark.Side == sdRight ? 2 : 1),
                          pitch * (mark.Side == sdBottom ? 2 : 1));
        kept = kept.united(cells);
    }
    if (kept.isNull())
        kept = QRect(puzzle.GetLeft(), puzzle.GetTop(), puzzle.FieldWidth(), puzzle.FieldHeight());
    return kept;
}

int TGameCommands::PanelHeight(int width) const
{
    const QLayout *layout = HintPanel->layout();
    return layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : HintPanel->sizeHint().height();
}

// The panel floats at the bottom of the board's view, or at its top, where
// it leaves the marked step (or, with no marks, the board) in sight; where
// neither does, the view gives up room for it. A marked step out of sight
// is scrolled into view first.
void TGameCommands::PlacePanel()
{
    TBoardScroll &scroll = Window.BoardArea();
    scroll.KeepRoom(0, 0);
    if (!HintPanel->isVisible())
        return;
    constexpr int kMargin = 6;
    const QRect kept = KeptArea();
    if (!Marks.empty())
        scroll.ShowArea(kept);
    QRect view = scroll.ViewWithRoom();
    int width = std::max(view.width() - 2 * kMargin, 80);
    int height = std::min(PanelHeight(width), view.height() / 2);
    // "Thinking..." floats for the moment the answer takes.
    const QRect keptOnScreen = Job.IsBusy() ? QRect() : scroll.OnScreen(kept).intersected(view);
    const TPanelPlace place = PanelPlace(view.height(), height, keptOnScreen.top() - view.top(),
                                         keptOnScreen.bottom() + 1 - view.top(), kMargin);
    if (place.KeepsRoom) {
        // Twice: a scroll bar that comes with the smaller view narrows the panel.
        for (int pass = 0; pass < 2; ++pass) {
            const int room = height + 2 * kMargin;
            scroll.KeepRoom(place.Side == psTop ? room : 0, place.Side == psBottom ? room : 0);
            view = scroll.ViewWithRoom();
            width = std::max(view.width() - 2 * kMargin, 80);
            height = std::min(PanelHeight(width), view.height() / 2);
        }
        scroll.ShowArea(kept);
    }
    const int top = place.Side == psTop ? view.top() + kMargin : view.bottom() + 1 - kMargin - height;
    HintPanel->setGeometry(view.left() + kMargin, top, width, height);
    HintPanel->raise();
}
