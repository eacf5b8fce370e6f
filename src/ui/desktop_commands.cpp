/*
 * Adds the Continue, Open Recent and Help entries to the main window's menus and carries state
 * between runs. AddMenus builds the entries; UseSettings then applies the stored values and
 * enables Continue if a kept game exists, so it has to come second. Opened and Saved update the
 * folders and the recent list, and each change of that list rebuilds the menu and is stored.
 * WindowClosing writes the board and its attempt, which ContinueClick reads back in the next run.
 * Without settings the menus still work for the session, but nothing is stored or continued.
 */
#include "ui/desktop_commands.h"

#include "model/scale_limits.h"
#include "ui/Unit1.h"
#include "ui/accessible_text.h"
#include "ui/continue_record.h"
#include "ui/game_commands.h"
#include "ui/game_settings.h"
#include "ui/help_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

bool IsFolder(const std::string &folder)
{
    std::error_code error;
    return !folder.empty() && fs::is_directory(folder, error);
}

std::string FolderOf(const std::string &fileName)
{
    return fs::path(fileName).parent_path().string();
}

// A menu entry shows the file's name with its folder after it; "&" would
// otherwise mark a shortcut letter.
QString RecentEntryText(int index, const std::string &fileName)
{
    const fs::path path(fileName);
    QString text = QStringLiteral("%1 %2  (%3)")
                       .arg(index + 1)
                       .arg(QString::fromStdString(path.filename().string()))
                       .arg(QString::fromStdString(path.parent_path().string()));
    // Doubled before the shortcut mark is added, which would otherwise be doubled too. Index 0
    // with "/home/b&w.kvz" gives "&1 b&&w.kvz  (/home)"; from the tenth entry on there is no
    // single digit to serve as a shortcut.
    text.replace('&', QStringLiteral("&&"));
    if (index < 9)
        text.prepend('&');
    return text;
}

} // namespace

TDesktopCommands::TDesktopCommands(TMainForm &form) : Form(form)
{
}

TDesktopCommands::~TDesktopCommands() = default;

void TDesktopCommands::AddMenus(QMenuBar &bar, QMenu &file, QAction *before, QMenu &game)
{
    OpenRecent1 = new QMenu(tr("Open Recent"), &file);
    file.insertMenu(before, OpenRecent1);
    FillRecentMenu();

    // Null for an empty menu, in which case Qt's insert calls append instead.
    QAction *first = game.actions().value(0);
    Continue1 = new QAction(tr("Continue"), this);
    connect(Continue1, &QAction::triggered, this, &TDesktopCommands::ContinueClick);
    game.insertAction(first, Continue1);
    game.insertSeparator(first);
    // Stays disabled until UseSettings has looked for a kept game.
    Continue1->setEnabled(false);
    // The second function reads the menu entry's own state, so other places offering Continue
    // agree with the menu.
    Form.Game->SetContinue([this] { ContinueClick(); }, [this] { return Continue1->isEnabled(); });

    Help1 = bar.addMenu(tr("&Help"));
    HowToPlay1 = Help1->addAction(tr("How to Play"), this, &TDesktopCommands::HowToPlayClick);
    HowToPlay1->setShortcut(QKeySequence::HelpContents);
}

void TDesktopCommands::HowToPlayClick()
{
    // Built on first use and reused afterwards. The help folder is handed over at that moment, so
    // SetHelpFolder has to come earlier.
    if (!HowToPlayForm)
        HowToPlayForm = new THowToPlayForm(&Form, HelpFolder);
    HowToPlayForm->ShowHelp();
}

void TDesktopCommands::UseSettings(TGameSettings *settings)
{
    Settings = settings;
    if (!Settings)
        return;
    TPuzzle &puzzle = Form.GetPuzzle();
    // A stored zoom outside the window's limits is ignored, and the puzzle keeps the scale it has.
    if (const auto scale = Settings->Scale(); scale && *scale >= kWindowMinScale && *scale <= kWindowMaxScale)
        puzzle.SetScale(*scale);
    if (const auto size = Settings->WindowSize())
        Form.SetOuterSize({size->first, size->second});
    // The folder may have been removed since the last run, so it is used only if it still exists.
    if (const std::string folder = Settings->OpenFolder(); IsFolder(folder))
        Form.SetLastOpenFolder(folder);
    Recent = Settings->RecentFiles();
    FillRecentMenu();
    if (Continue1)
        Continue1->setEnabled(TContinueRecord(ContinueFile()).Exists());
}

std::string TDesktopCommands::ContinueFile() const
{
    return (fs::path(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString()) /
            "continue.kvz")
        .string();
}

void TDesktopCommands::ContinueClick()
{
    if (!Settings)
        return;
    // Lives outside the guarded part so that the message about a damaged record can be shown after
    // it.
    std::string note;
    Form.Guarded([&] {
        if (!TContinueRecord(ContinueFile()).Restore(Form.GetPuzzle(), note))
            return;
        Form.PuzzleReplaced();
        const std::string file = Settings->ContinueFileName();
        std::error_code error;
        // A kept game whose file has since gone is shown as a puzzle without a file.
        Form.SetFileName(!file.empty() && fs::is_regular_file(file, error) ? file : kUnknownFileName);
        Form.RefreshMainWindow();
        TContinuePlay play = Settings->ContinuePlay();
        // Title, collection file and random flag describe a puzzle without a file, so for the
        // player's own file the attempt alone is carried over.
        if (Form.GetFileName() != kUnknownFileName)
            play = {{}, {}, false, play.Attempt}; // the player's own file
        Form.Game->Resume(play); // the clock, and a collection puzzle's record
        Continue1->setEnabled(false); // the kept game is on the board now: going back to it would lose moves
    });
    if (!note.empty()) {
        // Restore has moved the record aside, so there is nothing left to continue.
        Continue1->setEnabled(false);
        Form.Dialogs->ShowMessage(note);
    }
}

void TDesktopCommands::Opened(const std::string &fileName)
{
    if (fileName == kUnknownFileName)
        return; // a puzzle of the collection or a random one
    // Set before Remember, whose Sync then writes the folder together with the recent list.
    if (Settings)
        Settings->SetOpenFolder(FolderOf(fileName));
    Form.SetLastOpenFolder(FolderOf(fileName));
    Remember(fileName);
}

void TDesktopCommands::Saved(const std::string &fileName)
{
    if (Settings)
        Settings->SetSaveFolder(FolderOf(fileName));
    Remember(fileName);
}

void TDesktopCommands::AdjustSaveStart(TFileDialogSettings &dialog) const
{
    // A puzzle that has a file keeps the start folder the dialog already carries.
    if (!Settings || Form.GetFileName() != kUnknownFileName)
        return;
    if (const std::string folder = Settings->SaveFolder(); IsFolder(folder))
        dialog.InitialDir = folder;
}

void TDesktopCommands::Remember(const std::string &fileName)
{
    Recent = WithRecentFile(Recent, fileName);
    StoreRecent();
}

void TDesktopCommands::StoreRecent()
{
    // The menu follows the list even when no settings are in use.
    FillRecentMenu();
    if (Settings) {
        Settings->SetRecentFiles(Recent);
        Settings->Sync();
    }
}

void TDesktopCommands::FillRecentMenu()
{
    // UseSettings may run before AddMenus; the list is then kept, and AddMenus fills the menu from
    // it.
    if (!OpenRecent1)
        return;
    OpenRecent1->clear();
    for (size_t i = 0; i < Recent.size(); ++i) {
        // Captured by value, since Recent changes while the menu is in use and a reference into it
        // would dangle.
        const std::string fileName = Recent[i];
        OpenRecent1->addAction(RecentEntryText(static_cast<int>(i), fileName), this,
                               [this, fileName] { OpenRecentClick(fileName); });
    }
    OpenRecent1->addSeparator();
    QAction *clear = OpenRecent1->addAction(tr("Clear Recent"), this, &TDesktopCommands::ClearRecentClick);
    clear->setEnabled(!Recent.empty());
    OpenRecent1->setEnabled(!Recent.empty());
}

void TDesktopCommands::OpenRecentClick(const std::string &fileName)
{
    std::error_code error;
    // Files may vanish between runs, so an entry is checked when it is clicked, not when the menu
    // is built.
    if (!fs::is_regular_file(fileName, error)) {
        Recent.erase(std::remove(Recent.begin(), Recent.end(), fileName), Recent.end());
        StoreRecent();
        Form.Dialogs->ShowMessage(
            tr("%1 is gone; it has been taken off the recent files.").arg(QString::fromStdString(fileName)).toStdString());
        return;
    }
    Form.OpenAtStart(fileName);
}

void TDesktopCommands::ClearRecentClick()
{
    Recent.clear();
    StoreRecent();
}

QString TDesktopCommands::BoardDescription() const
{
    const TPuzzle &puzzle = Form.GetPuzzle();
    // Looking at the right and bottom sides alone counts a line between two neighbouring cells
    // once: for cells (0,0) and (0,1) it is found from the first and not again from the second.
    int lines = 0;
    for (int r = 0; r < puzzle.GetRows(); ++r)
        for (int c = 0; c < puzzle.GetCols(); ++c)
            for (int side : {sdRight, sdBottom})
                lines += puzzle.Cell(r, c).GetSide(side) == lsLine;
    // The leading "::" picks the free function; without it the name would mean this member.
    QString text = ::BoardDescription(puzzle.GetRows(), puzzle.GetCols(), puzzle.GetMode(), puzzle.GetHasSolution(), lines);
    if (const std::optional<TGridPos> at = Form.CursorCell()) {
        const TCell &cell = puzzle.Cell(at->Row, at->Col);
        const TLineState sides[4] = {cell.GetSide(sdTop), cell.GetSide(sdLeft), cell.GetSide(sdRight),
                                     cell.GetSide(sdBottom)};
        // Rows and columns are spoken from 1, so the cell at row 0, column 2 is described as row
        // 1, column 3.
        text += ", " + CursorCellDescription(at->Row + 1, at->Col + 1, cell.GetCircle(), sides);
    }
    return text;
}

void TDesktopCommands::WindowClosing()
{
    if (!Settings)
        return;
    const TPuzzle &puzzle = Form.GetPuzzle();
    Settings->SetScale(puzzle.GetScale());
    // The loops stop at the first circle, as one is enough to tell a puzzle from an empty board.
    bool hasCircles = false;
    for (int r = 0; r < puzzle.GetRows() && !hasCircles; ++r)
        for (int c = 0; c < puzzle.GetCols() && !hasCircles; ++c)
            hasCircles = puzzle.Cell(r, c).GetCircle() != ckNone;
    // A puzzle in play is kept silently; an empty board or one being composed is not.
    if (hasCircles && puzzle.GetMode() == pmPlay) {
        try {
            // Written before the two settings: if it throws, they still describe the previous
            // record.
            TContinueRecord(ContinueFile()).Keep(puzzle);
            // An empty name is what ContinueClick takes as a puzzle without a file.
            Settings->SetContinueFileName(Form.GetFileName() == kUnknownFileName ? "" : Form.GetFileName());
            Settings->SetContinuePlay(Form.Game->Played());
        } catch (const std::exception &) {
            // nothing to ask on the way out: the record is simply not kept
        }
    }
    // A maximised or minimised window leaves the stored size alone, so the last normal size is
    // used next time.
    if (Form.IsNormalState()) {
        const TWindowSize size = Form.OuterSize();
        Settings->SetWindowSize(size.Width, size.Height);
    }
    Settings->Sync();
}
