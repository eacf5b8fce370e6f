#include "ui/Unit2.h"

#include "ui/Unit1.h"
#include "ui/spin_edit.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

TNewPuzzleForm::TNewPuzzleForm(TMainForm &mainForm)
    : TModelessDialog(mainForm, tr("New Puzzle"), 155, 109)
{

    // The buttons come first in the tab order.
    auto *panel1 = new QFrame(this);
    panel1->setGeometry(0, 78, 155, 31);
    OkBtn = new QPushButton(tr("Ok"), panel1);
    OkBtn->setGeometry(2, 3, 75, 25);
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Cancel"), panel1);
    CancelBtn->setGeometry(76, 3, 75, 25);

    auto *panel2 = new QFrame(this);
    panel2->setGeometry(0, 0, 155, 78);
    auto *groupBox1 = new QGroupBox(tr("Field Size:"), panel2);
    groupBox1->setGeometry(5, 3, 145, 67);
    auto *rowsLabel = new QLabel(tr("Rows:"), groupBox1);
    rowsLabel->setGeometry(10, 19, 34, 17);
    CSR = new TCSpinEdit(groupBox1, 2, 30);
    rowsLabel->setBuddy(CSR); // names the box for screen readers
    CSR->setGeometry(79, 13, 61, 22);
    auto *colsLabel = new QLabel(tr("Columns:"), groupBox1);
    colsLabel->setGeometry(10, 41, 60, 17);
    CSC = new TCSpinEdit(groupBox1, 2, 30);
    colsLabel->setBuddy(CSC);
    CSC->setGeometry(79, 36, 61, 22);
    WidenForTexts({rowsLabel, colsLabel}, {CSR, CSC}, {groupBox1, panel1, panel2});

    connect(OkBtn, &QPushButton::clicked, this, &TNewPuzzleForm::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TNewPuzzleForm::CancelBtnClick);
}

// The layout above is the dialog's own; a translation's longer texts widen
// the labels, push the spin edits right and widen the dialog as far as they
// need, and no further: texts that fit leave every place and size as it is.
void TNewPuzzleForm::WidenForTexts(std::initializer_list<QLabel *> labels, std::initializer_list<QWidget *> edits,
                                   std::initializer_list<QWidget *> frames)
{
    constexpr int kGap = 4; // between a label and its spin edit
    int extra = 0;
    for (QLabel *label : labels) {
        const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 1;
        label->resize(std::max(label->width(), needed), label->height());
        extra = std::max(extra, label->x() + needed + kGap - edits.begin()[0]->x());
    }
    const QFontMetrics buttonFont = OkBtn->fontMetrics();
    const int buttonWidth = std::max({OkBtn->width(), buttonFont.horizontalAdvance(OkBtn->text()) + 16,
                                      buttonFont.horizontalAdvance(CancelBtn->text()) + 16});
    extra = std::max(extra, 2 * (buttonWidth - OkBtn->width()));
    if (extra <= 0)
        return;
    for (QWidget *edit : edits)
        edit->move(edit->x() + extra, edit->y());
    for (QWidget *frame : frames)
        frame->resize(frame->width() + extra, frame->height());
    OkBtn->resize(buttonWidth, OkBtn->height());
    CancelBtn->setGeometry(OkBtn->x() + buttonWidth - 1, CancelBtn->y(), buttonWidth, CancelBtn->height());
    setFixedSize(width() + extra, height());
}

void TNewPuzzleForm::FormActivate()
{
    TModelessDialog::FormActivate();
    CSR->setValue(MainForm.GetPuzzle().GetRows());
    CSC->setValue(MainForm.GetPuzzle().GetCols());
}

void TNewPuzzleForm::OkBtnClick()
{
    TPuzzle &puzzle = MainForm.GetPuzzle();
    puzzle.SetSize(CSR->value(), CSC->value());
    MainForm.SetFileName(kUnknownFileName);
    puzzle.SetHasSolution(false);
    puzzle.SetMode(pmEdit);
    MainForm.PuzzleReplaced();
    close();
    MainForm.RefreshMainWindow();
}

void TNewPuzzleForm::CancelBtnClick()
{
    close();
}
