#include "ui/Unit2.h"

#include "ui/Unit1.h"
#include "ui/spin_edit.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// Not a child of the main window: disabling that window would disable this
// dialog along with it.
TNewPuzzleForm::TNewPuzzleForm(TMainForm &mainForm)
    : QDialog(nullptr), mainForm_(mainForm)
{
    setWindowTitle("New Puzzle");
    setWindowIcon(mainForm.windowIcon());
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(155, 109);

    // The buttons come first in the tab order.
    auto *panel1 = new QFrame(this);
    panel1->setGeometry(0, 78, 155, 31);
    OkBtn = new QPushButton("Ok", panel1);
    OkBtn->setGeometry(2, 3, 75, 25);
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton("Cancel", panel1);
    CancelBtn->setGeometry(76, 3, 75, 25);

    auto *panel2 = new QFrame(this);
    panel2->setGeometry(0, 0, 155, 78);
    auto *groupBox1 = new QGroupBox("Field Size:", panel2);
    groupBox1->setGeometry(5, 3, 145, 67);
    (new QLabel("Rows:", groupBox1))->setGeometry(10, 19, 34, 17);
    CSR = new TCSpinEdit(groupBox1, 2, 30);
    CSR->setGeometry(79, 13, 61, 22);
    (new QLabel("Columns:", groupBox1))->setGeometry(10, 41, 60, 17);
    CSC = new TCSpinEdit(groupBox1, 2, 30);
    CSC->setGeometry(79, 36, 61, 22);

    connect(OkBtn, &QPushButton::clicked, this, &TNewPuzzleForm::OkBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TNewPuzzleForm::CancelBtnClick);
}

bool TNewPuzzleForm::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
        FormActivate();
    return handled;
}

void TNewPuzzleForm::FormActivate()
{
    const TWindowPos at = DialogPos(mainForm_.OuterPos(), mainForm_.OuterSize());
    move(at.Left, at.Top);
    CSR->setValue(mainForm_.Puzzle->GetRows());
    CSC->setValue(mainForm_.Puzzle->GetCols());
}

void TNewPuzzleForm::OkBtnClick()
{
    TPuzzle &puzzle = *mainForm_.Puzzle;
    puzzle.SetSize(CSR->value(), CSC->value());
    mainForm_.FileName = kUnknownFileName;
    puzzle.SetHasSolution(false);
    puzzle.SetMode(pmEdit);
    close();
    mainForm_.RefreshMainWindow();
}

void TNewPuzzleForm::CancelBtnClick()
{
    close();
}

void TNewPuzzleForm::done(int result)
{
    QDialog::done(result);
    FormClose();
}

void TNewPuzzleForm::FormClose()
{
    mainForm_.setEnabled(true);
    mainForm_.activateWindow();
}
