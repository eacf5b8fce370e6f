/*
 * Picks the Save dialog's folder by trying the candidates in order; only the current file's folder
 * brings a name along.
 */
#include "ui/save_start.h"

#include "ui/Unit1.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool IsFolder(const fs::path &path)
{
    // The error_code overload reports a failed lookup as false instead of throwing.
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

bool IsWritableFolder(const fs::path &path)
{
    // Creating a file in a folder needs both write and search permission.
    return IsFolder(path) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

} // namespace

TSaveStart SaveDialogStart(const std::string &currentFile, const std::string &workingDir,
                           const std::string &documentsDir, const std::string &homeDir)
{
    if (currentFile != kUnknownFileName) {
        const fs::path file(currentFile);
        // A bare "a.kvz" has an empty parent path, so it is passed over.
        if (file.has_filename() && IsFolder(file.parent_path()))
            return {file.parent_path().string(), file.filename().string()};
    }
    if (!workingDir.empty()) {
        const fs::path puzzles = fs::path(workingDir) / "Puzzles";
        if (IsWritableFolder(puzzles))
            return {puzzles.string(), ""};
    }
    if (IsFolder(documentsDir))
        return {documentsDir, ""};
    return {homeDir, ""};
}
