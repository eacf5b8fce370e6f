#pragma once

#include "ui/dialog_seam.h"

#include <QStringList>

class QWidget;

// The standard Qt dialogs and message boxes, modal to the given window.
class TQtDialogs : public TDialogSeam {
public:
    explicit TQtDialogs(QWidget *parent) : Parent(parent) {}

    bool ExecuteOpen(const TFileDialogSettings &settings, std::string &fileName) override;
    bool ExecuteSave(const TFileDialogSettings &settings, std::string &fileName) override;
    bool AskOkCancel(const std::string &text, const std::string &title) override;
    void ShowError(const std::string &text, const std::string &title) override;
    void ShowMessage(const std::string &text) override;

private:
    bool Execute(const TFileDialogSettings &settings, bool save, std::string &fileName);

    QWidget *Parent;
};

// "puzzle|*.kvz|All|*.*" as Qt's name filters: "puzzle (*.kvz)", "All (*)".
QStringList QtNameFilters(const std::string &filter);
