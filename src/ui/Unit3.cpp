#include "ui/Unit3.h"

#include "ui/Unit1.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

QLabel *TextLine(QWidget *parent, const QString &text, int x, int y, int width, const QFont &font)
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

TAboutForm::TAboutForm(TMainForm &mainForm)
    : TModelessDialog(mainForm, tr("About"), 221, 90)
{

    const QFont courier("Courier New", 8);
    TextLine(this, tr("Kelvo by:"), 49, 0, 123, courier);
    TextLine(this, tr("The Kelvo team"), 49, 18, 123, font());
    TextLine(this, tr("E-mail:") + QStringLiteral("kelvo@example.org"), 1, 36, 220, courier);
    TextLine(this, QStringLiteral("https://example.org/kelvo"), 0, 54, 221, courier);
    TextLine(this, tr("Version: %1").arg(QStringLiteral("1.0.0")), 48, 72, 124, courier);

    Corner(this, 0, 0, 49, 36);
    Corner(this, 172, 0, 49, 36);
    Corner(this, 0, 72, 48, 18);
    QFrame *panel3 = Corner(this, 172, 72, 49, 18);
    Button1 = new QPushButton(tr("ok"), panel3);
    Button1->setGeometry(1, 1, 47, 17);
    connect(Button1, &QPushButton::clicked, this, &TAboutForm::Button1Click);
}

void TAboutForm::Button1Click()
{
    close();
}
