#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

QStringList QtNameFilters(const std::string &filter)
{
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        if (pattern == "*.*")
            pattern = "*"; // every file, also those without an extension
        filters << parts[i] + " (" + pattern.replace(';', ' ') + ")";
    }
    return filters;
}

bool TQtDialogs::Execute(const TFileDialogSettings &settings, bool save, std::string &fileName)
{
    // A folder that does not exist would end up as the name in the name
    // field; the current folder is shown instead.
    QString folder = QDir::current().filePath(QFile::decodeName(settings.InitialDir.c_str()));
    if (!QDir(folder).exists())
        folder = QDir::currentPath();
    QFileDialog dialog(Parent, QString::fromStdString(settings.Title), folder);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(QtNameFilters(settings.Filter));
    dialog.setDefaultSuffix(QString::fromStdString(settings.DefaultExt));
    if (!settings.InitialFile.empty())
        dialog.selectFile(QFile::decodeName(settings.InitialFile.c_str()));
    // A save over an existing file asks first (QFileDialog's default).
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    // The bytes the system uses for the name, also where they are not UTF-8.
    fileName = QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
    return true;
}

bool TQtDialogs::ExecuteOpen(const TFileDialogSettings &settings, std::string &fileName)
{
    return Execute(settings, false, fileName);
}

bool TQtDialogs::ExecuteSave(const TFileDialogSettings &settings, std::string &fileName)
{
    return Execute(settings, true, fileName);
}

namespace {

// Every box shows plain text: messages quote file contents and names, which
// must never be read as markup, and the questions' leading blanks are kept.
int ShowPlainBox(QWidget *parent, QMessageBox::Icon icon, const std::string &title, const std::string &text,
                 QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, QString::fromStdString(title), QString::fromStdString(text), buttons, parent);
    box.setTextFormat(Qt::PlainText);
    if (buttons & QMessageBox::Ok)
        box.setDefaultButton(QMessageBox::Ok);
    return box.exec();
}

} // namespace

bool TQtDialogs::AskOkCancel(const std::string &text, const std::string &title)
{
    return ShowPlainBox(Parent, QMessageBox::NoIcon, title, text, QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

void TQtDialogs::ShowError(const std::string &text, const std::string &title)
{
    ShowPlainBox(Parent, QMessageBox::Critical, title, text, QMessageBox::Ok);
}

void TQtDialogs::ShowMessage(const std::string &text)
{
    ShowPlainBox(Parent, QMessageBox::Information, QApplication::applicationName().toStdString(), text,
                 QMessageBox::Ok);
}
