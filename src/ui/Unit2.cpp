#include "ui/Unit2.h"

#include "ui/Unit1.h"
#include "ui/spin_edit.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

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
    (new QLabel(tr("Rows:"), groupBox1))->setGeometry(10, 19, 34, 17);
    CSR = new TCSpinEdit(groupBox1, 2, 30);
    CSR->setGeometry(79, 13, 61, 22);
    (new QLabel(tr("Columns:"), groupBox1))->setGeometry(10, 41, 60, 17);
    CSC = new TCSpinEdit(groupBox1, 2, 30);
    CSC->setGeometry(79, 36, 61, 22);

    connect(OkBtn, &QPushButton::clicked, this, &TNewPuzzleForm::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TNewPuzzleForm::CancelBtnClick);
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
