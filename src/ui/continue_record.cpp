/*
 * Keeps one puzzle with its lines in a file and reads it back, moving an unreadable file aside so
 * that it is not tried again.
 */
#include "ui/continue_record.h"

#include "model/puzzle.h"
#include "platform/strings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <exception>
#include <filesystem>

namespace fs = std::filesystem;

bool TContinueRecord::Exists() const
{
    std::error_code error;
    return fs::is_regular_file(FileName, error);
}

void TContinueRecord::Keep(const TPuzzle &puzzle) const
{
    std::error_code error;
    fs::create_directories(fs::path(FileName).parent_path(), error);
    TStrings lines;
    TPuzzle copy = puzzle; // writing the progress section takes a snapshot
    copy.WriteToLines(lines, true);
    lines.SaveToFile(FileName);
}

// Both failures return false: an empty `note` left as it was means no record, a filled one means a
// damaged record.
bool TContinueRecord::Restore(TPuzzle &puzzle, std::string &note) const
{
    if (!Exists())
        return false;
    TPuzzle probe; // read aside first: a record that fails half way changes nothing
    bool read = false;
    try {
        TStrings lines;
        lines.LoadFromFile(FileName);
        read = probe.ReadFromLines(lines);
        if (read) {
            // The same lines have just been read into `probe` without an error, so the caller's
            // puzzle is first touched here.
            puzzle.ReadFromLines(lines);
            return true;
        }
    } catch (const std::exception &) {
        read = false;
    }
    // The time in the name keeps earlier damaged records from being overwritten, as in
    // "continue.kvz.damaged-20300102-030405".
    const std::string aside =
        FileName + ".damaged-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString();
    std::error_code error;
    fs::rename(FileName, aside, error);
    note = QCoreApplication::translate("TContinueRecord", "The kept game could not be read; it was set aside as %1.")
               .arg(QString::fromStdString(aside))
               .toStdString();
    return false;
}
