// Hint by hint through the bundled puzzles, as a player who only presses
// Hint: each hint is applied (a revealed side where reasoning stops) until
// the loop is complete. Prints, per puzzle, the steps, the reveals, the
// slowest hint and the time of the loop count that the first hint makes.
// With --window FILE, also times Hint in the game window on the position
// where that puzzle's slowest hint came, and the longest pause of the
// window's event loop meanwhile.
//   hint_bench PUZZLES_DIR [--only TEXT] [--window FILE]

#include "qt/qt_messages.h"
#include "platform/strings.h"
#include "support/form_access.h"
#include "game/game.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

double MsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct TWalk {
    int Steps = 0;
    int Reveals = 0;
    double CountMs = 0;
    double SlowestMs = 0;
    TPuzzle SlowestBoard; // the board the slowest hint was asked on
    bool Solved = false;
};

TWalk Walk(const TPuzzle &start)
{
    TWalk walk;
    TPuzzle board = start;
    auto begin = std::chrono::steady_clock::now();
    const TLoopCount loops = CountLoops(board, 2, 1);
    walk.CountMs = MsSince(begin);
    for (;;) {
        begin = std::chrono::steady_clock::now();
        const THint hint = FindHint(board, loops, enFromBoard);
        const double ms = MsSince(begin);
        if (ms > walk.SlowestMs) {
            walk.SlowestMs = ms;
            walk.SlowestBoard = board;
        }
        if (hint.Kind == hkStep) {
            ApplyStep(board, *hint.Step);
            ++walk.Steps;
        } else if (hint.Kind == hkStuck && hint.Revealed) {
            ApplyReveal(board, *hint.Revealed);
            ++walk.Reveals;
        } else {
            walk.Solved = hint.Kind == hkSolved;
            return walk;
        }
    }
}

// Hint in the window on `board`: the time to the mark and the longest gap
// between ticks of a 10 ms timer meanwhile.
void TimeWindowHint(const TPuzzle &board)
{
    TMainForm form;
    const TFormAccess window{form};
    form.show();
    window.Puzzle() = board;
    form.PuzzleReplaced();
    form.RefreshMainWindow();
    QElapsedTimer clock, tick;
    qint64 longestGap = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, tick.restart());
    });
    ticker.start();
    tick.start();
    clock.start();
    window.Game().HintClick();
    while (window.Game().IsBusy())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    std::printf("window: %lld ms from Hint to the mark; longest pause of the event loop meanwhile %lld ms\n",
                static_cast<long long>(clock.elapsed()), static_cast<long long>(longestGap));
    std::printf("        %s\n", window.HintText()->text().toStdString().c_str());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    InstallQuietQtMessages();
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: hint_bench PUZZLES_DIR [--only TEXT] [--window FILE]\n");
        return 2;
    }
    QString only, windowFile;
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--only") == 0)
            only = argv[i + 1];
        else if (std::strcmp(argv[i], "--window") == 0)
            windowFile = argv[i + 1];
    }
    QStringList files;
    for (QDirIterator it(argv[1], {"*.kvz"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next();
    files.sort();
    std::printf("%-32s %6s %7s %9s %10s %s\n", "puzzle", "steps", "reveals", "count ms", "slowest ms", "end");
    for (const QString &file : files) {
        if (!only.isEmpty() && !file.contains(only))
            continue;
        TStrings lines;
        lines.LoadFromFile(file.toStdString());
        TPuzzle puzzle;
        if (!puzzle.ReadFromLines(lines))
            continue;
        const TWalk walk = Walk(puzzle);
        std::printf("%-32s %6d %7d %9.1f %10.1f %s\n", file.section('/', -2).toStdString().c_str(), walk.Steps,
                    walk.Reveals, walk.CountMs, walk.SlowestMs, walk.Solved ? "solved" : "STOPPED");
        std::fflush(stdout);
        if (!windowFile.isEmpty() && file.endsWith(windowFile))
            TimeWindowHint(walk.SlowestBoard);
    }
    return 0;
}
