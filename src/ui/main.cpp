#include "ui/Unit1.h"
#include "ui/window_rules.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kelvo");
    try {
        TMainForm MainForm;
        MainForm.show();
        app.exec();
    } catch (const std::exception &error) {
        QMessageBox box(QMessageBox::Critical, "Kelvo", QString::fromStdString(ErrorBoxText(error.what())));
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    return 0;
}
