#include "ui/game_commands.h"

#include "model/board_colors.h"
#include "model/cell.h"
#include "platform/canvas.h"
#include "ui/accessible_text.h"
#include "ui/game_window.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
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
}

// A click on the panel puts it away; the marks stay.
bool TGameCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == HintPanel && event->type() == QEvent::MouseButtonPress && !Job.IsBusy()) {
        HintPanel->hide();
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
    FinishBtn->hide(); // the finish's notice shows it again
    HintText->setText(QString::fromStdString(text));
    Announce(*HintText, QString::fromStdString(text));
    HintPanel->setVisible(!text.empty());
    HintPanel->setToolTip(text.empty() || Job.IsBusy() ? QString() : tr("Click to put this away."));
    PlacePanel();
}

// At the bottom of the board's area, or at its top while the marks lie in
// the lower half of the board, so that the panel never hides them.
void TGameCommands::PlacePanel()
{
    if (!HintPanel->isVisible())
        return;
    const QWidget *area = &Window.BoardArea();
    constexpr int kMargin = 6;
    const int width = std::max(area->width() - 2 * kMargin, 80);
    const int height = HintPanel->layout()->hasHeightForWidth() ? HintPanel->layout()->totalHeightForWidth(width)
                                                                 : HintPanel->sizeHint().height();
    const int rows = Window.PlayedPuzzle().GetRows();
    const bool marksBelow = !Marks.empty() && std::all_of(Marks.begin(), Marks.end(), [&](const TMark &m) {
        return 2 * m.Row + (m.Side == sdBottom) >= rows;
    });
    const int top = marksBelow ? kMargin : std::max(area->height() - height - kMargin, 0);
    HintPanel->setGeometry(kMargin, top, width, height);
    HintPanel->raise();
}
