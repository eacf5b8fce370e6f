// What the game keeps between runs (zoom, window size, the New Random
// dialog's choices, folders, Open Recent), How to Play and the dark palette.
#include "support/window_fixture.h"
#include "model/board_colors.h"
#include "ui/game_settings.h"
#include "ui/surround_color.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSpinBox>
#include <QStandardPaths>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <fstream>

namespace {

// The stream is a temporary, so the file is flushed and closed before the path is returned and can
// be opened at once.
std::string WriteFile(const QTemporaryDir &dir, const char *name, const std::string &text)
{
    const std::string path = QDir(dir.path()).filePath(name).toStdString();
    std::ofstream(path) << text;
    return path;
}

// Two rows by two columns, unlike the 6x6 board at start-up, so a status text of "2x2" proves that
// the file was loaded. The 1 puts a black circle in the top left cell.
const char *const kSmallPuzzle = "[BASIC]\nRows=2\nColumns=2\nKind=Black & White\n"
                                 "[CONDITIONS]\n1-\n--\n[END]\n";

// Separators are left out but the Clear Recent entry is not, so a menu of three files gives four
// texts.
QStringList MenuTexts(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

} // namespace

TEST(RecentFiles, NewestFirstNamedOnceAtMostTen)
{
    struct Case {
        const char *Name;
        std::vector<std::string> Before;
        std::string Added;
        std::vector<std::string> After;
    };
    std::vector<std::string> ten, tenAfter{"new"};
    for (int i = 0; i < 10; ++i)
        ten.push_back("f" + std::to_string(i));
    // The new name is followed by f0 to f8: leaving out the last element drops f9, the oldest, and
    // keeps the length at ten.
    tenAfter.insert(tenAfter.end(), ten.begin(), ten.end() - 1);
    const Case cases[] = {
        {"into an empty list", {}, "a", {"a"}},
        {"a known file moves to the top", {"a", "b", "c"}, "c", {"c", "a", "b"}},
        {"the oldest of ten drops off", ten, "new", tenAfter},
        {"the top file stays alone", {"a", "b"}, "a", {"a", "b"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WithRecentFile(c.Before, c.Added), c.After) << c.Name;
}

TEST(HelpPage, PlayersLanguageElseEnglish)
{
    QTemporaryDir dir;
    WriteFile(dir, "index.html", "en");
    WriteFile(dir, "index.de.html", "de");
    WriteFile(dir, "index.pt_BR.html", "pt-BR");
    const std::string folder = dir.path().toStdString();
    // Strips the folder, so that the cases compare file names only.
    auto page = [&](const QStringList &languages) {
        return QFileInfo(QString::fromStdString(HelpPageFor(folder, languages))).fileName().toStdString();
    };
    // A region without a page of its own falls back to its language: de-AT finds index.de.html.
    // For pt-PT there is no index.pt.html, and the Brazilian page is not taken in its place.
    EXPECT_EQ(page({"de-AT"}), "index.de.html");
    EXPECT_EQ(page({"pt-BR", "de"}), "index.pt_BR.html");
    EXPECT_EQ(page({"pt-PT"}), "index.html");
    EXPECT_EQ(page({"fr-FR", "de-DE"}), "index.de.html");
    EXPECT_EQ(page({"en-GB", "de-DE"}), "index.html"); // English wanted first
    EXPECT_EQ(page({}), "index.html");
    // An empty folder name, or a folder that does not exist, gives an empty path instead of a page
    // that cannot be opened.
    EXPECT_EQ(HelpPageFor("", {"de"}), "");
    EXPECT_EQ(HelpPageFor((dir.path() + "/none").toStdString(), {"de"}), "");
}

// The window with a settings file of its own in a temporary folder.
class SettingsTest : public WindowTest {
protected:
    // The order of these members matters: the file name is built from the folder and the settings
    // from the file name. Destruction runs the other way, so the settings object is gone before
    // its folder is removed.
    QTemporaryDir Dir;
    QString SettingsFile = QDir(Dir.path()).filePath("kelvo.conf");
    std::unique_ptr<TGameSettings> Settings = std::make_unique<TGameSettings>(SettingsFile);

    // Read while the fixture is constructed, before SetUp replaces the variable, so that TearDown
    // can put it back.
    QByteArray OldDataHome = qgetenv("XDG_DATA_HOME");

    void SetUp() override
    {
        // The data folder and the current settings are redirected before the base SetUp runs, so
        // nothing it does can reach the user's own files.
        qputenv("XDG_DATA_HOME", QDir(Dir.path()).filePath("data").toUtf8());
        TGameSettings::SetCurrent(Settings.get());
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        // The static pointer must be cleared here, since Settings is destroyed with the fixture
        // and would leave it dangling for later tests.
        TGameSettings::SetCurrent(nullptr);
        qputenv("XDG_DATA_HOME", OldDataHome);
    }
    static QString ContinueFile()
    {
        // Worked out on each call because the location follows XDG_DATA_HOME; it points into the
        // temporary folder only after SetUp.
        return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("continue.kvz");
    }

    // Reads the stored keys through a separate QSettings, so the tests check what was kept and not
    // what TGameSettings reports. QSettings cannot be copied; returning it by value works because
    // the object is built directly in the caller.
    QSettings File() const { return QSettings(SettingsFile, QSettings::IniFormat); }
};

TEST_F(SettingsTest, WithoutSettingsTheGameStartsAsAlwaysAndKeepsNothing)
{
    Form.UseSettings(Settings.get());
    Form.RefreshMainWindow();
    EXPECT_EQ(Puzzle.GetScale(), 3);
    EXPECT_EQ(Ui.StatusPanel(0)->text(), "6x6");
    EXPECT_FALSE(Ui.OpenRecent1()->isEnabled());

    // Even with settings current for the process, a form that never calls UseSettings must not
    // store its zoom of 7 on closing.
    TMainForm other(&Dialogs); // no settings asked for
    other.GetPuzzle().SetScale(7);
    other.close();
    EXPECT_FALSE(QFile::exists(SettingsFile));
}

TEST_F(SettingsTest, ZoomAndWindowSizeComeBackOnAnEmptySixBySix)
{
    Form.UseSettings(Settings.get());
    Key(Qt::Key_Plus);
    Key(Qt::Key_Plus);
    Form.SetOuterSize({520, 470});
    // Gives the resize time to arrive before closing stores the window's size.
    QTest::qWait(20);
    Form.close();
    EXPECT_EQ(File().value("window/scale").toInt(), 5);
    // The stored width is read back rather than expected to be 520, and the next window is
    // compared with that value. The scale is exact: 3 at the start and two steps up make 5.
    const int width = File().value("window/width").toInt();
    EXPECT_GE(width, 320); // at least the board's 300 + 20 the window needs

    TMainForm next(&Dialogs);
    next.UseSettings(Settings.get());
    next.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    TFormAccess ui(next);
    EXPECT_EQ(ui.Puzzle().GetScale(), 5);
    EXPECT_EQ(ui.Puzzle().GetRows(), 6);
    EXPECT_EQ(ui.Puzzle().GetCols(), 6);
    EXPECT_EQ(ui.StatusPanel(1)->text(), "Play");
    EXPECT_EQ(next.OuterSize().Width, width);
}

TEST_F(SettingsTest, AStrangeSettingsFileIsPassedOver)
{
    {
        // The inner scope destroys this object, which writes the values to disk before the
        // settings are read anew.
        QSettings file(SettingsFile, QSettings::IniFormat);
        file.setValue("window/scale", 99);
        file.setValue("window/width", "wide");
        file.setValue("random/level", 17);
        file.setValue("random/rows", 500);
    }
    // The assignment destroys the old settings object while it is still the current one, so
    // SetCurrent has to follow before anything uses it.
    Settings = std::make_unique<TGameSettings>(SettingsFile);
    TGameSettings::SetCurrent(Settings.get());
    Form.UseSettings(Settings.get());
    EXPECT_EQ(Puzzle.GetScale(), 3);
    TRandomPuzzleForm dialog(&Form, [](const TRandomPuzzleResult &) {});
    // Bad values are treated in two ways: a level of 17 is dropped for the default, while 500 rows
    // are cut to the spin box's limit.
    EXPECT_EQ(dialog.Options().Level, lvMedium);
    EXPECT_EQ(dialog.Options().Rows, 30); // the box's largest
}

TEST_F(SettingsTest, RandomDialogRemembersItsChoices)
{
    {
        TRandomPuzzleForm dialog(&Form, [](const TRandomPuzzleResult &) {});
        // The controls are found by position among the dialog's children, so a new spin box or
        // combo box placed ahead of these would shift the indices.
        auto *rows = dialog.findChildren<QSpinBox *>().at(0);
        const auto boxes = dialog.findChildren<QComboBox *>();
        rows->setValue(8);
        boxes.at(0)->setCurrentIndex(2); // hard
        boxes.at(1)->setCurrentIndex(1); // half turn
        dialog.OkBtnClick();
        dialog.CancelBtnClick();
    }
    // The first dialog is already destroyed and Form was given no settings here, so the choices
    // can only come back through the current settings object.
    TRandomPuzzleForm again(&Form, [](const TRandomPuzzleResult &) {});
    const TRandomPuzzleOptions options = again.Options();
    EXPECT_EQ(options.Rows, 8);
    EXPECT_EQ(options.Level, lvHard);
    EXPECT_EQ(options.Symmetry, smHalfTurn);
}

TEST_F(SettingsTest, OpenRecentListsOpenedAndSavedFilesAndDropsMissingOnes)
{
    Form.UseSettings(Settings.get());
    const std::string first = WriteFile(Dir, "first.kvz", kSmallPuzzle);
    // The ampersand is there on purpose: in a menu text it would mark a shortcut key, so the entry
    // must show it doubled, while the message and the stored name keep it single.
    const std::string second = WriteFile(Dir, "second & more.kvz", kSmallPuzzle);
    Dialogs.OpenFiles = {first, second};
    Form.Open1Click();
    Form.Open1Click();
    const std::string saved = QDir(Dir.path()).filePath("saved.kvz").toStdString();
    Dialogs.SaveFiles = {saved};
    Form.Save1Click();

    QStringList texts = MenuTexts(*Ui.OpenRecent1());
    // Three files and Clear Recent. This has to be an ASSERT because the texts are indexed next.
    ASSERT_EQ(texts.size(), 4) << texts.join("|").toStdString();
    EXPECT_TRUE(texts[0].startsWith("&1 saved.kvz"));
    EXPECT_TRUE(texts[1].startsWith("&2 second && more.kvz"));
    EXPECT_TRUE(texts[2].startsWith("&3 first.kvz"));
    EXPECT_EQ(File().value("recent/files").toStringList().size(), 3);
    EXPECT_EQ(File().value("folders/open").toString(), Dir.path());
    EXPECT_EQ(File().value("folders/save").toString(), Dir.path());

    // From the menu: the file opens; a file gone is dropped with a note.
    Ui.OpenRecent1()->actions().at(2)->trigger();
    EXPECT_EQ(Form.GetFileName(), first);
    EXPECT_EQ(Ui.StatusPanel(0)->text(), "2x2");
    QFile::remove(QString::fromStdString(second));
    // Searched by name, because opening first.kvz from the menu may have changed the order of the
    // entries.
    QAction *gone = nullptr;
    for (QAction *entry : Ui.OpenRecent1()->actions())
        if (entry->text().contains("second"))
            gone = entry;
    ASSERT_NE(gone, nullptr);
    gone->trigger();
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_NE(Dialogs.Messages[0].find("second & more.kvz"), std::string::npos);
    EXPECT_EQ(Form.GetFileName(), first);
    texts = MenuTexts(*Ui.OpenRecent1());
    // Two files are left, plus Clear Recent; the stored list below holds the files alone.
    EXPECT_EQ(texts.size(), 3);
    EXPECT_EQ(File().value("recent/files").toStringList().size(), 2);

    // A new run lists them again; the save dialog of a new puzzle opens
    // where the last save went.
    TMainForm next(&Dialogs);
    next.UseSettings(Settings.get());
    TFormAccess ui(next);
    EXPECT_EQ(MenuTexts(*ui.OpenRecent1()).size(), 3);
    next.Save1Click();
    EXPECT_EQ(Dialogs.SaveSettings.back().InitialDir, Dir.path().toStdString());

    Ui.OpenRecent1()->actions().back()->trigger(); // Clear Recent
    EXPECT_FALSE(Ui.OpenRecent1()->isEnabled());
    EXPECT_TRUE(File().value("recent/files").toStringList().isEmpty());
}

TEST_F(WindowTest, HowToPlayOpensOnF1WithItsPicturesAndLeavesTheGameUsable)
{
    Form.SetHelpFolder(KELVO_HELP_DIR);
    EXPECT_EQ(Ui.HowToPlay1()->shortcut(), QKeySequence(Qt::Key_F1));
    Ui.HowToPlay1()->trigger();
    THowToPlayForm *help = Ui.HowToPlayForm();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(Form.isEnabled());
    QTextBrowser *browser = TFormAccess::HelpBrowser(*help);
    const QString text = browser->toPlainText();
    for (const char *words : {"one closed loop", "black circle", "white circle", "Hint", "Levels", "No line"})
        EXPECT_TRUE(text.contains(words, Qt::CaseInsensitive)) << words;
    for (const char *picture : {"turn.png", "straight.png", "broken.png", "loop.png", "marks.png"}) {
        const QVariant image = browser->document()->resource(QTextDocument::ImageResource, QUrl(picture));
        // A picture counts as found if the browser can load it or the document already holds it.
        const QImage loaded = browser->loadResource(QTextDocument::ImageResource, QUrl(picture)).value<QImage>();
        EXPECT_TRUE(!loaded.isNull() || image.isValid()) << picture;
    }
}

TEST_F(WindowTest, HowToPlayWithoutItsFolderSaysSo)
{
    Form.SetHelpFolder("");
    Ui.HowToPlay1()->trigger();
    EXPECT_TRUE(TFormAccess::HelpBrowser(*Ui.HowToPlayForm())->toPlainText().contains("not installed"));
}

TEST(Surround, LightPaletteKeepsTheGreyDarkOneIsFollowed)
{
    QPalette light;
    light.setColor(QPalette::Window, QColor(239, 239, 239));
    EXPECT_EQ(SurroundColor(light), kBackgroundColor);
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x30, 0x31, 0x32));
    // TColor keeps blue in the high byte and red in the low one, so red 0x30, green 0x31, blue
    // 0x32 becomes 0x323130.
    EXPECT_EQ(SurroundColor(dark), 0x323130u);
}

TEST_F(WindowTest, DarkPaletteDarkensTheSurroundButNotTheBoard)
{
    const QPoint corner(2, 2);
    // A third of a cell right of and below the centre is still inside the cell, which reaches half
    // a cell each way, but clear of its middle.
    const QPoint cell = Centre(0, 0) + QPoint(CellSize() / 3, CellSize() / 3);
    const TColor cellColour = PixelAt(cell);
    EXPECT_EQ(PixelAt(corner), kBackgroundColor);

    QPalette dark = Form.palette();
    dark.setColor(QPalette::Window, QColor(0x2A, 0x2A, 0x2E));
    Form.setPalette(dark);
    // The palette change and the repaint it causes are handled as events, so they must run before
    // a pixel is read.
    QApplication::processEvents();
    EXPECT_EQ(PixelAt(corner), 0x2E2A2Au);
    EXPECT_EQ(PixelAt(cell), cellColour);

    // An empty palette takes back the form's own colours, which shows that the surround follows a
    // change in both directions.
    Form.setPalette(QPalette());
    QApplication::processEvents();
    EXPECT_EQ(PixelAt(corner), kBackgroundColor);
}

TEST_F(SettingsTest, ContinueBringsBackTheLastPuzzleAndItsLines)
{
    Form.UseSettings(Settings.get());
    EXPECT_FALSE(Ui.Continue1()->isEnabled());
    const std::string file = WriteFile(Dir, "kept.kvz", kSmallPuzzle);
    Dialogs.OpenFiles = {file};
    Form.Open1Click();
    // Draws a line from the top left cell to its right neighbour; it is found again below as the
    // cell's right side.
    Drag(0, 0, 0, 1);
    Form.close(); // nothing asked
    EXPECT_TRUE(Dialogs.Questions.empty());
    ASSERT_TRUE(QFile::exists(ContinueFile()));

    TMainForm next(&Dialogs);
    next.UseSettings(Settings.get());
    next.show();
    TFormAccess ui(next);
    EXPECT_EQ(ui.StatusPanel(0)->text(), "6x6"); // start-up is not changed
    ASSERT_TRUE(ui.Continue1()->isEnabled());
    ui.Continue1()->trigger();
    EXPECT_EQ(ui.StatusPanel(0)->text(), "2x2");
    EXPECT_EQ(ui.Puzzle().Cell(0, 0).GetSide(sdRight), lsLine);
    EXPECT_EQ(ui.Puzzle().Cell(0, 0).GetCircle(), ckBlack);
    EXPECT_EQ(next.GetFileName(), file);
}

TEST_F(SettingsTest, ADamagedKeptGameIsSetAsideWithOneLine)
{
    // QFile does not create folders, and the data folder inside the new temporary one need not
    // exist yet.
    QDir().mkpath(QFileInfo(ContinueFile()).path());
    {
        QFile damaged(ContinueFile());
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("[BASIC]\nRows=x\n");
    }
    Form.UseSettings(Settings.get());
    // The entry is enabled because the file exists; its content is only found to be bad when the
    // entry is triggered.
    ASSERT_TRUE(Ui.Continue1()->isEnabled());
    Ui.Continue1()->trigger();
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_NE(Dialogs.Messages[0].find("set aside"), std::string::npos);
    EXPECT_EQ(Dialogs.Messages[0].find('\n'), std::string::npos);
    EXPECT_TRUE(Dialogs.Errors.empty());
    EXPECT_FALSE(QFile::exists(ContinueFile()));
    // The damaged file is renamed, not deleted, so its content is kept while the plain name
    // becomes free for the next game.
    EXPECT_EQ(QDir(QFileInfo(ContinueFile()).path()).entryList({"continue.kvz.damaged-*"}).size(), 1);
    EXPECT_EQ(Ui.StatusPanel(0)->text(), "6x6");
    EXPECT_FALSE(Ui.Continue1()->isEnabled());
}
