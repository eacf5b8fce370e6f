/*
 * Starts the game, or answers a print-only switch and exits. The message filter and the display
 * check come before QApplication is built, so a missing display gives its own exit code. The
 * command line is then parsed again, and the settings and the main window live until the event
 * loop returns.
 */
#include "ui/Unit1.h"
#include "ui/command_line.h"
#include "ui/error_box.h"
#include "ui/game_settings.h"
#include "ui/qt_dialogs.h"
#include "ui/startup.h"
#include "ui/translations.h"
#include "ui/window_rules.h"

#include <QApplication>
#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char **argv)
{
    // Help, version and the puzzles folder need no display: answer them
    // before Qt looks for one.
    const TStartCommand early = ParseCommandLine({argv + (argc > 0 ? 1 : 0), argv + argc});
    const std::string puzzlesDir = FindPuzzlesDir(ExecutableDir(argc > 0 ? argv[0] : nullptr));
    switch (early.Action) {
    case saHelp: std::cout << HelpText(); return 0;
    case saVersion: std::cout << VersionText(); return 0;
    case saPrintPuzzlesDir: std::cout << puzzlesDir << '\n'; return 0;
    default: break;
    }

    InstallStartupMessageFilter(WantsQtNotes(early.Verbose, qEnvironmentVariable("QT_LOGGING_RULES").toStdString()));
    if (!DisplayAvailable(argc, argv))
        return kNoDisplayExitCode;
    QApplication app(argc, argv);
    StartupDone();
    InstallTranslations(app, QLocale::system());
    QApplication::setApplicationName("Kelvo");
    QGuiApplication::setDesktopFileName(QStringLiteral(KELVO_APP_ID));
    // Qt has taken its own options (-platform ...) out of argv by now.
    const TStartCommand command = ParseCommandLine({argv + 1, argv + argc});
    // An error counts only in this second parse. The first one still saw Qt's own options, so its
    // saError falls through the switch.
    if (command.Action == saError) {
        std::cerr << "kelvo: " << command.Error << "\nTry 'kelvo --help'.\n";
        return 2;
    }
    try {
        // Declared before the form, so it is destroyed after the form that holds a pointer to it.
        TGameSettings settings(TGameSettings::DefaultFileName());
        TGameSettings::SetCurrent(&settings);
        TMainForm MainForm;
        MainForm.SetOpenFolder(puzzlesDir);
        MainForm.SetHelpFolder(FindHelpDir(ExecutableDir(argv[0])));
        MainForm.UseSettings(&settings);
        MainForm.show();
        if (!command.FileName.empty())
            MainForm.OpenAtStart(std::filesystem::absolute(command.FileName).string());
        app.exec();
        TGameSettings::SetCurrent(nullptr);
    } catch (const std::exception &error) {
        // Unwinding has already destroyed the main window here, so the box gets no parent.
        TQtDialogs dialogs(nullptr);
        ShowErrorBox(dialogs, error);
    }
    return 0;
}
