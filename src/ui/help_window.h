#pragma once

#include <QDialog>
#include <QStringList>
#include <string>

class QTextBrowser;

// The page of How to Play for the player's languages (most wanted first,
// "de-DE", "pt-BR", ...): index.LANG.html where the folder holds one for a
// language or its base language, else index.html. Empty: no page at all.
std::string HelpPageFor(const std::string &folder, const QStringList &languages);

// How to Play: the rules with their pictures, the controls, levels, hints and
// marks, read from the help folder. A window of its own beside the game, which
// stays usable while it is open.
class THowToPlayForm : public QDialog {
    Q_OBJECT
public:
    THowToPlayForm(QWidget *owner, const std::string &folder);

    // Shows the page anew (the folder may have changed) and brings the window up.
    void ShowHelp();

private:
    friend struct TFormAccess;

    std::string Folder;
    QTextBrowser *Browser = nullptr;
};
