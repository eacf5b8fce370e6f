#include "ui/Unit1.h"
#include "ui/startup.h"
#include "ui/window_rules.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

int main(int argc, char **argv)
{
    InstallStartupMessageFilter();
    if (!DisplayAvailable())
        return kNoDisplayExitCode;
    QApplication app(argc, argv);
    StartupDone();
    QApplication::setApplicationName("Kelvo");
    try {
        TMainForm MainForm;
        MainForm.show();
        app.exec();
    } catch (const std::exception &error) {
        QMessageBox::critical(nullptr, "Kelvo", QString::fromStdString(ErrorBoxText(error.what())));
    }
    return 0;
}
