#pragma once

#include "ui/modeless_dialog.h"

class QPushButton;

// Product line, contact lines and version.
class TAboutForm : public TModelessDialog {
    Q_OBJECT
public:
    explicit TAboutForm(TMainForm &mainForm);

    void Button1Click();

private:
    friend struct TFormAccess; // the window tests' way in

    QPushButton *Button1 = nullptr;
};
