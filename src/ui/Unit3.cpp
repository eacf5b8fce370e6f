#include "ui/Unit3.h"

#include "ui/Unit1.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

QLabel *TextLine(QWidget *parent, const char *text, int x, int y, int width, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(x, y, width, 18);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setFont(font);
    return label;
}

QFrame *Corner(QWidget *parent, int x, int y, int width, int height)
{
    auto *panel = new QFrame(parent);
    panel->setGeometry(x, y, width, height);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return panel;
}

} // namespace

// Not a child of the main window, for the same reason as the New Puzzle dialog.
TAboutForm::TAboutForm(TMainForm &mainForm)
    : QDialog(nullptr), mainForm_(mainForm)
{
    setWindowTitle("About");
    setWindowIcon(mainForm.windowIcon());
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(221, 90);

    const QFont courier("Courier New", 8);
    TextLine(this, "Kelvo by:", 49, 0, 123, courier);
    TextLine(this, "The Kelvo team", 49, 18, 123, font());
    TextLine(this, "E-mail:kelvo@example.org", 1, 36, 220, courier);
    TextLine(this, "https://example.org/kelvo", 0, 54, 221, courier);
    TextLine(this, "Version: 1.0.0", 48, 72, 124, courier);

    Corner(this, 0, 0, 49, 36);
    Corner(this, 172, 0, 49, 36);
    Corner(this, 0, 72, 48, 18);
    QFrame *panel3 = Corner(this, 172, 72, 49, 18);
    Button1 = new QPushButton("ok", panel3);
    Button1->setGeometry(1, 1, 47, 17);
    connect(Button1, &QPushButton::clicked, this, &TAboutForm::Button1Click);
}

bool TAboutForm::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
        FormActivate();
    return handled;
}

void TAboutForm::FormActivate()
{
    const TWindowPos at = DialogPos(mainForm_.OuterPos(), mainForm_.OuterSize());
    move(at.Left, at.Top);
}

void TAboutForm::Button1Click()
{
    close();
}

void TAboutForm::done(int result)
{
    QDialog::done(result);
    FormClose();
}

void TAboutForm::FormClose()
{
    mainForm_.setEnabled(true);
    mainForm_.activateWindow();
}
