/*
 * Keeps the player's choices between runs in an INI file through QSettings, each under a fixed
 * "group/name" key that its reader and its setter share. Readers cope with a missing or unusable
 * value by giving an empty optional, an empty string, zero or false, so a first run needs no file.
 * Setters change the values in memory, and QSettings writes them later or when Sync asks for it.
 * One instance can be made current for code that was not handed one.
 */
#include "ui/game_settings.h"

#include <QDir>
#include <QStandardPaths>
#include <algorithm>

namespace {

// Not owned, and null until SetCurrent is called. Whoever sets it must set it back to null before
// the object goes.
TGameSettings *current = nullptr;

} // namespace

// Moves or adds a name to the front: {a, b, c} with c becomes {c, a, b}. The list is a copy, so
// `fileName` may refer to an element of the caller's vector as long as that vector is not moved
// in.
std::vector<std::string> WithRecentFile(std::vector<std::string> files, const std::string &fileName)
{
    // Names are compared as exact text, so two spellings of one path count as two files.
    files.erase(std::remove(files.begin(), files.end(), fileName), files.end());
    files.insert(files.begin(), fileName);
    // The oldest names stand at the end and are the ones cut off.
    if (files.size() > static_cast<size_t>(kMaxRecentFiles))
        files.resize(kMaxRecentFiles);
    return files;
}

// IniFormat gives a plain file at `fileName` on every platform, also where QSettings would
// otherwise use the registry.
TGameSettings::TGameSettings(const QString &fileName)
    : Store(std::make_unique<QSettings>(fileName, QSettings::IniFormat))
{
}

QString TGameSettings::DefaultFileName()
{
    // GenericConfigLocation is shared by all applications, so the path brings its own folder.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Kelvo/kelvo.conf"));
}

TGameSettings *TGameSettings::Current()
{
    return current;
}

void TGameSettings::SetCurrent(TGameSettings *settings)
{
    current = settings;
}

std::optional<int> TGameSettings::Number(const QString &key) const
{
    // `ok` tells a stored 0 from no number: a missing key or a text such as "abc" gives nullopt.
    bool ok = false;
    const int value = Store->value(key).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<int> TGameSettings::Scale() const
{
    return Number(QStringLiteral("window/scale"));
}

void TGameSettings::SetScale(int scale)
{
    Store->setValue(QStringLiteral("window/scale"), scale);
}

std::optional<std::pair<int, int>> TGameSettings::WindowSize() const
{
    const auto width = Number(QStringLiteral("window/width")), height = Number(QStringLiteral("window/height"));
    // The size counts only as a pair: 800 with no height, or 800 by 0, gives nullopt and not half
    // a size.
    if (!width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    return std::pair(*width, *height);
}

void TGameSettings::SetWindowSize(int width, int height)
{
    Store->setValue(QStringLiteral("window/width"), width);
    Store->setValue(QStringLiteral("window/height"), height);
}

std::string TGameSettings::OpenFolder() const
{
    return Store->value(QStringLiteral("folders/open")).toString().toStdString();
}

void TGameSettings::SetOpenFolder(const std::string &folder)
{
    Store->setValue(QStringLiteral("folders/open"), QString::fromStdString(folder));
}

std::string TGameSettings::SaveFolder() const
{
    return Store->value(QStringLiteral("folders/save")).toString().toStdString();
}

void TGameSettings::SetSaveFolder(const std::string &folder)
{
    Store->setValue(QStringLiteral("folders/save"), QString::fromStdString(folder));
}

std::string TGameSettings::ContinueFileName() const
{
    return Store->value(QStringLiteral("continue/file")).toString().toStdString();
}

void TGameSettings::SetContinueFileName(const std::string &fileName)
{
    Store->setValue(QStringLiteral("continue/file"), QString::fromStdString(fileName));
}

TContinuePlay TGameSettings::ContinuePlay() const
{
    TContinuePlay play;
    play.CollectionFile = Store->value(QStringLiteral("continue/collection")).toString().toStdString();
    play.Title = Store->value(QStringLiteral("continue/title")).toString().toStdString();
    // The INI file holds text; toBool() reads "false", "0" and a missing value as false.
    play.Random = Store->value(QStringLiteral("continue/random")).toBool();
    // Two fallbacks: a missing number becomes 0 through value_or, and a stored -5 becomes 0
    // through max.
    play.Attempt.Seconds = std::max(Number(QStringLiteral("continue/seconds")).value_or(0), 0);
    play.Attempt.Hints = std::max(Number(QStringLiteral("continue/hints")).value_or(0), 0);
    play.Attempt.Reveals = std::max(Number(QStringLiteral("continue/reveals")).value_or(0), 0);
    play.Attempt.Finished = Store->value(QStringLiteral("continue/finished")).toBool();
    return play;
}

void TGameSettings::SetContinuePlay(const TContinuePlay &play)
{
    // Every field is written, empty and zero ones too, so nothing of the play stored before shows
    // through.
    Store->setValue(QStringLiteral("continue/collection"), QString::fromStdString(play.CollectionFile));
    Store->setValue(QStringLiteral("continue/title"), QString::fromStdString(play.Title));
    Store->setValue(QStringLiteral("continue/random"), play.Random);
    Store->setValue(QStringLiteral("continue/seconds"), play.Attempt.Seconds);
    Store->setValue(QStringLiteral("continue/hints"), play.Attempt.Hints);
    Store->setValue(QStringLiteral("continue/reveals"), play.Attempt.Reveals);
    Store->setValue(QStringLiteral("continue/finished"), play.Attempt.Finished);
}

std::vector<std::string> TGameSettings::RecentFiles() const
{
    std::vector<std::string> files;
    // The limit is applied here as well, since the file may hold a longer list. Empty names are
    // skipped and take up no place. A lone name stored as a plain string still comes back as a
    // list of one.
    for (const QString &file : Store->value(QStringLiteral("recent/files")).toStringList())
        if (!file.isEmpty() && files.size() < static_cast<size_t>(kMaxRecentFiles))
            files.push_back(file.toStdString());
    return files;
}

void TGameSettings::SetRecentFiles(const std::vector<std::string> &files)
{
    QStringList list;
    for (const std::string &file : files)
        list.append(QString::fromStdString(file));
    // Stored in the order given; readers expect the newest first, as WithRecentFile leaves it.
    Store->setValue(QStringLiteral("recent/files"), list);
}

std::optional<int> TGameSettings::RandomChoice(const char *key) const
{
    // A key "abc" is looked up as "random/abc"; SetRandomChoice must build the name in the same
    // way.
    return Number(QStringLiteral("random/") + QLatin1String(key));
}

void TGameSettings::SetRandomChoice(const char *key, int value)
{
    Store->setValue(QStringLiteral("random/") + QLatin1String(key), value);
}

void TGameSettings::Sync()
{
    // Writes pending changes to the file now and also takes in what another process has changed
    // there.
    Store->sync();
}
