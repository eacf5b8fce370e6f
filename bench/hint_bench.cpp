// Hint by hint through the bundled puzzles, as a player who only presses
// Hint: each hint is applied (a revealed side where reasoning stops) until
// the loop is complete. Prints, per puzzle, the steps, the reveals, the CPU
// time of the proof of the one loop that the first hint makes (the stored
// loop proven, CountPuzzleLoops) beside that of a full count (CountLoops),
// and the slowest hint after the first, which reads the proof.
// Targets: on a 30 x 30 expert every hint after the first under 50 ms of
// CPU; `kelvo-cli hint` under 100 ms (--cli).
// With --window FILE, also times Hint in the game window on the position
// where that puzzle's slowest hint came, and the longest pause of the
// window's event loop meanwhile. With --cli PATH, the CPU time of
// `PATH hint FILE` (the whole process, start-up included) on each puzzle.
// With --dump DIR, writes each puzzle's slowest position into DIR as a
// puzzle file with its lines as progress (for a profiler: `kelvo-cli hint`).
//   hint_bench PUZZLES_DIR [--only TEXT] [--window FILE] [--cli PATH] [--dump DIR]

#include "qt/qt_messages.h"
#include "platform/strings.h"
#include "support/form_access.h"
#include "game/game.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <sys/resource.h>
#include <ctime>
#include <cstdio>
#include <cstring>

namespace {

// CPU time of this thread (or of the whole process) in milliseconds.
double CpuMs(clockid_t clock = CLOCK_THREAD_CPUTIME_ID)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct TWalk {
    int Steps = 0;
    int Reveals = 0;
    double ProofMs = 0;
    double CountMs = 0;
    double SlowestMs = 0;
    TPuzzle SlowestBoard; // the board the slowest hint was asked on
    bool Solved = false;
};

// Every hint through a session, as the window and the page ask them.
TWalk Walk(const TPuzzle &start)
{
    TWalk walk;
    double begin = CpuMs();
    CountLoops(start, 2, 1);
    walk.CountMs = CpuMs() - begin;
    TPuzzle board = start;
    TGameSession session(board);
    begin = CpuMs();
    session.Loops();
    walk.ProofMs = CpuMs() - begin;
    for (;;) {
        const TPuzzle asked = board;
        begin = CpuMs();
        THint hint = session.Hint(); // the hint, marked
        const double ms = CpuMs() - begin;
        if (ms > walk.SlowestMs) {
            walk.SlowestMs = ms;
            walk.SlowestBoard = asked;
        }
        if (hint.Kind == hkStep || (hint.Kind == hkStuck && hint.Revealed)) {
            session.Hint(); // entered
            ++(hint.Kind == hkStep ? walk.Steps : walk.Reveals);
        } else {
            walk.Solved = hint.Kind == hkSolved;
            return walk;
        }
    }
}

// CPU time of `cli hint file`, start-up included.
double CliHintMs(const QString &cli, const QString &file)
{
    rusage before{}, after{};
    getrusage(RUSAGE_CHILDREN, &before);
    QProcess process;
    process.start(cli, {"hint", file});
    process.waitForFinished(-1);
    getrusage(RUSAGE_CHILDREN, &after);
    const auto ms = [](const timeval &t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
    return ms(after.ru_utime) + ms(after.ru_stime) - ms(before.ru_utime) - ms(before.ru_stime);
}

// Hint in the window on `board`: the time to the mark, the CPU time of the
// whole process meanwhile (worker thread and drawing) and the longest gap
// between ticks of a 10 ms timer; first with the proof of the one loop,
// then, once that hint is entered, the next.
void TimeWindowHint(const TPuzzle &board)
{
    TMainForm form;
    const TFormAccess window{form};
    form.show();
    window.Puzzle() = board;
    form.PuzzleReplaced();
    form.RefreshMainWindow();
    for (const char *which : {"first", "next"}) {
        QElapsedTimer clock, tick;
        qint64 longestGap = 0;
        QTimer ticker;
        ticker.setInterval(10);
        QObject::connect(&ticker, &QTimer::timeout, [&] { longestGap = std::max(longestGap, tick.restart()); });
        ticker.start();
        tick.start();
        clock.start();
        const double cpuBegin = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
        window.Game().HintClick();
        while (window.Game().IsBusy())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        std::printf("window, %s hint: %lld ms from Hint to the mark, %.1f ms of CPU; longest pause of the event "
                    "loop meanwhile %lld ms\n        %s\n",
                    which, static_cast<long long>(clock.elapsed()), CpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpuBegin,
                    static_cast<long long>(longestGap), window.HintText()->text().toStdString().c_str());
        window.Game().HintClick(); // entered
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    InstallQuietQtMessages();
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: hint_bench PUZZLES_DIR [--only TEXT] [--window FILE] [--cli PATH] [--dump DIR]\n");
        return 2;
    }
    QString only, windowFile, cli, dumpDir;
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--only") == 0)
            only = argv[i + 1];
        else if (std::strcmp(argv[i], "--window") == 0)
            windowFile = argv[i + 1];
        else if (std::strcmp(argv[i], "--cli") == 0)
            cli = argv[i + 1];
        else if (std::strcmp(argv[i], "--dump") == 0)
            dumpDir = argv[i + 1];
    }
    QStringList files;
    for (QDirIterator it(argv[1], {"*.kvz"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next();
    files.sort();
    std::printf("CPU ms; proof: the first hint's proof of the one loop, count: a full count, for comparison;\n"
                "slowest: the slowest hint after the first; cli: kelvo-cli hint on the file\n");
    std::printf("%-32s %6s %7s %9s %9s %10s %8s %s\n", "puzzle", "steps", "reveals", "proof", "count", "slowest",
                "cli", "end");
    for (const QString &file : files) {
        if (!only.isEmpty() && !file.contains(only))
            continue;
        TStrings lines;
        lines.LoadFromFile(file.toStdString());
        TPuzzle puzzle;
        if (!puzzle.ReadFromLines(lines))
            continue;
        const TWalk walk = Walk(puzzle);
        const double cliMs = cli.isEmpty() ? 0 : CliHintMs(cli, file);
        std::printf("%-32s %6d %7d %9.1f %9.1f %10.1f %8.1f %s\n", file.section('/', -2).toStdString().c_str(),
                    walk.Steps, walk.Reveals, walk.ProofMs, walk.CountMs, walk.SlowestMs, cliMs,
                    walk.Solved ? "solved" : "STOPPED");
        std::fflush(stdout);
        if (!dumpDir.isEmpty()) {
            TPuzzle slowest = walk.SlowestBoard;
            slowest.SaveProgress();
            TStrings out;
            slowest.WriteToLines(out, true);
            out.SaveToFile((dumpDir + "/" + file.section('/', -2).replace('/', '-')).toStdString());
        }
        if (!windowFile.isEmpty() && file.endsWith(windowFile))
            TimeWindowHint(walk.SlowestBoard);
    }
    return 0;
}
