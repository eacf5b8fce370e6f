#include "ui/help_window.h"

#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <filesystem>

namespace fs = std::filesystem;

std::string HelpPageFor(const std::string &folder, const QStringList &languages)
{
    if (folder.empty())
        return {};
    std::error_code error;
    auto exists = [&](const std::string &name) { return fs::is_regular_file(fs::path(folder) / name, error); };
    for (const QString &language : languages) {
        QString tag = language;
        tag.replace('-', '_');
        const QString base = tag.section('_', 0, 0);
        if (base == "en" || base == "C")
            break; // English is index.html
        for (const QString &candidate : {tag, base}) {
            const std::string name = "index." + candidate.toStdString() + ".html";
            if (exists(name))
                return (fs::path(folder) / name).string();
        }
    }
    return exists("index.html") ? (fs::path(folder) / "index.html").string() : std::string();
}

THowToPlayForm::THowToPlayForm(QWidget *owner, const std::string &folder)
    : QDialog(owner), Folder(folder)
{
    setWindowTitle(tr("How to Play"));
    setObjectName("HowToPlay");
    setModal(false);
    auto *layout = new QVBoxLayout(this);
    Browser = new QTextBrowser(this);
    Browser->setOpenExternalLinks(false);
    Browser->setAccessibleName(tr("How to Play"));
    layout->addWidget(Browser);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setAccessibleName(tr("Close How to Play"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    resize(620, 680);
}

void THowToPlayForm::ShowHelp()
{
    const std::string page = HelpPageFor(Folder, QLocale().uiLanguages());
    if (page.empty()) {
        Browser->setPlainText(tr("How to Play is not installed: its folder was not found beside the game."));
    } else {
        Browser->setSearchPaths({QString::fromStdString(fs::path(page).parent_path().string())});
        Browser->setSource(QUrl::fromLocalFile(QString::fromStdString(page)));
    }
    show();
    raise();
    activateWindow();
}
