#pragma once

#include "ui/continue_record.h"

#include <QSettings>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

inline constexpr int kMaxRecentFiles = 10;

// The recent files with `fileName` first: named once, at most kMaxRecentFiles.
std::vector<std::string> WithRecentFile(std::vector<std::string> files, const std::string &fileName);

// What the game keeps between runs, in an INI file: the zoom and the window
// size, the New Random dialog's choices, the last folders of Open and Save,
// the recent files. The game window uses the one made current at start-up;
// none is current in tests that do not ask for one, so nothing is kept.
class TGameSettings {
public:
    explicit TGameSettings(const QString &fileName);

    // The settings file of the player's config folder (~/.config/Kelvo/kelvo.conf).
    static QString DefaultFileName();
    static TGameSettings *Current();
    static void SetCurrent(TGameSettings *settings);

    std::optional<int> Scale() const;
    void SetScale(int scale);
    std::optional<std::pair<int, int>> WindowSize() const; // outer width, height
    void SetWindowSize(int width, int height);

    std::string OpenFolder() const;
    void SetOpenFolder(const std::string &folder);
    std::string SaveFolder() const;
    void SetSaveFolder(const std::string &folder);

    // The file of the puzzle kept for Continue; empty when it had none.
    std::string ContinueFileName() const;
    void SetContinueFileName(const std::string &fileName);

    // Which puzzle the kept one was, and its attempt.
    TContinuePlay ContinuePlay() const;
    void SetContinuePlay(const TContinuePlay &play);

    std::vector<std::string> RecentFiles() const;
    void SetRecentFiles(const std::vector<std::string> &files);

    // The New Random dialog's choices, as "key" -> number.
    std::optional<int> RandomChoice(const char *key) const;
    void SetRandomChoice(const char *key, int value);

    void Sync();
    QString FileName() const { return Store->fileName(); }

private:
    std::optional<int> Number(const QString &key) const;

    std::unique_ptr<QSettings> Store;
};
