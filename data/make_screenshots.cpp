// Draws the store's screenshots of the game window from the real window on
// Qt's offscreen platform: a 10 x 10 puzzle in play, a hint, the collection.
// usage: kelvo-make-screenshots PUZZLES_DIR OUT_DIR
#include "ui/Unit1.h"
#include "ui/dialog_seam.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <functional>

namespace {

// Nobody answers: every question is cancelled, every message dropped.
class TNoAnswers : public TDialogSeam {
public:
    bool ExecuteOpen(const TFileDialogSettings &, std::string &) override { return false; }
    bool ExecuteSave(const TFileDialogSettings &, std::string &) override { return false; }
    bool AskOkCancel(const std::string &, const std::string &) override { return false; }
    // Unlike the other messages, errors are passed on to the error output, so a failed run leaves
    // a trace of its reason.
    void ShowError(const std::string &text, const std::string &) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    void ShowMessage(const std::string &) override {}
};

// Looks one level deep, at the entries directly in each menu of the bar, and returns null if none
// matches. The text must be complete, including any trailing dots.
QAction *MenuAction(QMenuBar &bar, const QString &text)
{
    for (QAction *menu : bar.actions())
        if (menu->menu())
            for (QAction *action : menu->menu()->actions())
                if (QString(action->text()).remove('&') == text) // mnemonics aside
                    return action;
    return nullptr;
}

// Keeps the event loop turning until the condition holds, or gives up with false after 60 seconds.
// The condition is tested before the time, so one that already holds succeeds at once.
bool WaitFor(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 60000)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    // What fulfilled the condition may have queued further events, such as repaints, so a few more
    // rounds run before a picture is taken.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    return true;
}

bool Save(QWidget &widget, const QString &path)
{
    if (widget.grab().save(path, "PNG"))
        return true;
    std::fprintf(stderr, "kelvo-make-screenshots: cannot write %s\n", qPrintable(path));
    return false;
}

// The left half of the puzzle's solution drawn, as a player half way there.
void DrawHalfTheLoop(TPuzzle &puzzle)
{
    // Starts from the whole solution and then erases its right part. With 10 columns, c runs from
    // 5 to 9: column 5 keeps its left side, where the drawn half ends, and columns 6 to 9 lose all
    // four.
    puzzle.ShowSolution();
    for (int r = 0; r < puzzle.GetRows(); ++r)
        for (int c = puzzle.GetCols() / 2; c < puzzle.GetCols(); ++c)
            for (int side : {sdTop, sdLeft, sdRight, sdBottom})
                if (c > puzzle.GetCols() / 2 || side != sdLeft) {
                    puzzle.Cell(r, c).SetSide(side, lsUnknown);
                    // The left neighbour has its own record of the side between the two cells, so
                    // it is cleared too and both agree.
                    if (side == sdLeft && c > 0)
                        puzzle.Cell(r, c - 1).SetSide(sdRight, lsUnknown);
                }
    puzzle.CheckRules(false);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: kelvo-make-screenshots PUZZLES_DIR OUT_DIR\n");
        return 2;
    }
    // Qt reads the platform and the scale factor when the application object is created, so both
    // must be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2"); // pictures sharp enough for a software centre
    // The player's own folders are never touched.
    QTemporaryDir home;
    // Declared before the application and the form, the temporary folder is destroyed after them
    // and removed with its contents.
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kelvo");
    const QString puzzles = QString::fromLocal8Bit(argv[1]);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(out.path());

    // The form receives a pointer to this object, which therefore has to outlive it.
    TNoAnswers dialogs;
    TMainForm form(&dialogs);
    form.SetOpenFolder(puzzles.toStdString());
    form.show();
    form.OpenAtStart(QDir(puzzles).filePath("2-medium/10x10-01.kvz").toStdString());
    TPuzzle &puzzle = form.GetPuzzle();
    puzzle.SetScale(3);
    form.RefreshMainWindow();
    DrawHalfTheLoop(puzzle);
    form.RefreshMainWindow();
    // The condition is true from the start, so this call only runs the extra rounds of events
    // before the picture.
    WaitFor([] { return true; });
    if (!Save(form, out.filePath("play.png")))
        return 1;

    QAction *hint = MenuAction(*form.menuBar(), QStringLiteral("Hint"));
    if (!hint)
        return 1;
    hint->trigger();
    // The hint is recognised by its label: visible, word-wrapped and longer than 20 characters.
    // Polling allows for a hint that does not appear at once.
    const bool hinted = WaitFor([&] {
        for (const QLabel *label : form.findChildren<QLabel *>())
            if (label->isVisible() && label->wordWrap() && label->text().size() > 20)
                return true;
        return false;
    });
    if (!hinted || !Save(form, out.filePath("hint.png")))
        return 1;

    QAction *collection = MenuAction(*form.menuBar(), QStringLiteral("Puzzle Collection..."));
    if (!collection)
        return 1;
    collection->trigger();
    QWidget *browser = nullptr;
    // The result can be ignored because browser stays null on a timeout, and that is tested below.
    WaitFor([&] {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window != &form && window->isVisible() && window->inherits("QDialog"))
                browser = window;
        return browser != nullptr;
    });
    if (!browser || !Save(*browser, out.filePath("collection.png")))
        return 1;
    return 0;
}
