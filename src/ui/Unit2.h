#pragma once

#include "ui/modeless_dialog.h"

#include <initializer_list>

class QLabel;
class QPushButton;
class TCSpinEdit;

// Starts an empty puzzle of a chosen size in edit mode.
class TNewPuzzleForm : public TModelessDialog {
    Q_OBJECT
public:
    explicit TNewPuzzleForm(TMainForm &mainForm);

    void FormActivate() override;
    void OkBtnClick();
    void CancelBtnClick();

private:
    void WidenForTexts(std::initializer_list<QLabel *> labels, std::initializer_list<QWidget *> edits,
                       std::initializer_list<QWidget *> frames);

    friend struct TFormAccess; // the window tests' way in

    TCSpinEdit *CSR = nullptr;
    TCSpinEdit *CSC = nullptr;
    QPushButton *OkBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
};
