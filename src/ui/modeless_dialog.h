#pragma once

#include <QDialog>

class TMainForm;

// A small modeless dialog of the main window. It is not a Qt child of the
// main window: disabling that window while the dialog is shown would disable
// the dialog along with it. It places itself over the main window whenever it
// becomes active and enables the main window again however it closes.
class TModelessDialog : public QDialog {
    Q_OBJECT
public:
    TModelessDialog(TMainForm &mainForm, const QString &title, int width, int height);

    virtual void FormActivate();
    void FormClose();

    void done(int result) override; // every way of closing ends here

protected:
    bool event(QEvent *event) override;

    TMainForm &MainForm;
};
