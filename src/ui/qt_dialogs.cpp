#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QDir>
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
    QFileDialog dialog(parent_, QString::fromStdString(settings.Title),
                       QDir::current().filePath(QString::fromStdString(settings.InitialDir)));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(QtNameFilters(settings.Filter));
    dialog.setDefaultSuffix(QString::fromStdString(settings.DefaultExt));
    // A save over an existing file asks first (QFileDialog's default).
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    fileName = dialog.selectedFiles().constFirst().toStdString();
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

bool TQtDialogs::AskOkCancel(const std::string &text, const std::string &title)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Ok | QMessageBox::Cancel, parent_);
    box.setTextFormat(Qt::PlainText); // the texts' leading blanks are kept
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

void TQtDialogs::ShowError(const std::string &text, const std::string &title)
{
    QMessageBox::critical(parent_, QString::fromStdString(title), QString::fromStdString(text));
}

void TQtDialogs::ShowMessage(const std::string &text)
{
    QMessageBox::information(parent_, QApplication::applicationName(), QString::fromStdString(text));
}
