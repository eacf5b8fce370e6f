/*
 * Keeps a parentless dialog over the main window: event() has FormActivate() place it, and done()
 * has FormClose() hand the main window back.
 */
#include "ui/modeless_dialog.h"

#include "ui/Unit1.h"

#include <QEvent>

TModelessDialog::TModelessDialog(TMainForm &mainForm, const QString &title, int width, int height)
    : QDialog(nullptr), MainForm(mainForm)
{
    setWindowTitle(title);
    setWindowIcon(mainForm.windowIcon());
    // Without a parent this would count as a primary window and could keep the application running
    // after the main window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(width, height);
}

bool TModelessDialog::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
        FormActivate();
    return handled;
}

void TModelessDialog::FormActivate()
{
    if (!TMainForm::PlacesOwnWindows())
        return; // the compositor puts a transient dialog over its window
    const TWindowPos at = DialogPos(MainForm.OuterPos(), MainForm.OuterSize());
    move(at.Left, at.Top);
}

void TModelessDialog::done(int result)
{
    QDialog::done(result);
    FormClose();
}

void TModelessDialog::FormClose()
{
    MainForm.setEnabled(true);
    MainForm.activateWindow();
}
