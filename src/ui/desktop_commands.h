#pragma once

#include "ui/dialog_seam.h"

#include <QObject>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class TGameSettings;
class THowToPlayForm;
class TMainForm;

// What a desktop game offers beside the puzzle's own commands: How to Play
// (Help menu, F1), Open Recent in the File menu, and the settings kept
// between runs (zoom, window size, folders, recent files).
class TDesktopCommands : public QObject {
    Q_OBJECT
public:
    explicit TDesktopCommands(TMainForm &form);
    ~TDesktopCommands() override;

    // Open Recent goes into `file` before `before`, Continue at the top of
    // `game`; Help onto the bar.
    void AddMenus(QMenuBar &bar, QMenu &file, QAction *before, QMenu &game);
    void SetHelpFolder(const std::string &folder) { HelpFolder = folder; }

    // Takes the zoom, window size, folders and recent files from `settings`
    // and keeps them there from now on; null: nothing is kept.
    void UseSettings(TGameSettings *settings);
    // A puzzle was read from or saved to `fileName`.
    void Opened(const std::string &fileName);
    void Saved(const std::string &fileName);
    // The Save dialog of a puzzle without a file opens in the last folder saved to.
    void AdjustSaveStart(TFileDialogSettings &dialog) const;
    // What a screen reader says of the board.
    QString BoardDescription() const;
    // The window closes: zoom and size are written.
    void WindowClosing();

    void HowToPlayClick();
    // Game > Continue: the puzzle and lines kept when the window last closed.
    void ContinueClick();
    void OpenRecentClick(const std::string &fileName);
    void ClearRecentClick();

private:
    void Remember(const std::string &fileName);
    void FillRecentMenu();
    void StoreRecent();
    std::string ContinueFile() const;

    friend struct TFormAccess;

    TMainForm &Form;
    TGameSettings *Settings = nullptr;
    std::string HelpFolder;
    std::vector<std::string> Recent;
    QMenu *OpenRecent1 = nullptr;
    QMenu *Help1 = nullptr;
    QAction *HowToPlay1 = nullptr;
    QAction *Continue1 = nullptr;
    THowToPlayForm *HowToPlayForm = nullptr; // a Qt child of the main window
};
