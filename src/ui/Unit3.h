#pragma once

#include <QDialog>

class QPushButton;
class TMainForm;

// Product line, contact lines and version. Modeless, like the New Puzzle
// dialog.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(TMainForm &mainForm);

    void FormActivate();
    void Button1Click();
    void FormClose();

    QPushButton *Button1 = nullptr;

    void done(int result) override; // every way of closing ends here

protected:
    bool event(QEvent *event) override;

private:
    TMainForm &mainForm_;
};
