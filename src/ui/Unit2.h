#pragma once

#include <QDialog>

class QPushButton;
class TCSpinEdit;
class TMainForm;

// Starts an empty puzzle of a chosen size in edit mode. Modeless: the main
// window stays disabled while it is shown.
class TNewPuzzleForm : public QDialog {
    Q_OBJECT
public:
    explicit TNewPuzzleForm(TMainForm &mainForm);

    void FormActivate();
    void OkBtnClick();
    void CancelBtnClick();
    void FormClose();

    TCSpinEdit *CSR = nullptr;
    TCSpinEdit *CSC = nullptr;
    QPushButton *OkBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    void done(int result) override; // every way of closing ends here

protected:
    bool event(QEvent *event) override;

private:
    TMainForm &mainForm_;
};
