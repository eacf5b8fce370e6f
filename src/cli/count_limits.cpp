#include "cli/count_limits.h"

#include "cli/cli_support.h"
#include "cli/progress_line.h"

#include <QCommandLineParser>
#include <csignal>

namespace {

constexpr int kMaxSeconds = 1000000;

volatile std::sig_atomic_t gInterrupted = 0;
struct sigaction gOldInterrupt {};

void OnInterrupt(int)
{
    gInterrupted = 1;
}

} // namespace

QCommandLineOption TimeLimitOption(int defaultSeconds)
{
    return QCommandLineOption(QStringLiteral("time-limit"),
                              QStringLiteral("Stop the exact count after SECONDS and give the partial answer "
                                             "(exit code 4); 0 for no limit (default %1).")
                                  .arg(defaultSeconds),
                              QStringLiteral("SECONDS"), QString::number(defaultSeconds));
}

int ParseTimeLimit(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    return ParseInt(parser.value(option), 0, kMaxSeconds, QStringLiteral("--time-limit"));
}

TCountLimits::TCountLimits(int seconds, TProgressLine &progress, const QString &label)
    : Start(std::chrono::steady_clock::now())
{
    gInterrupted = 0;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    action.sa_flags = SA_RESETHAND; // a second Ctrl-C ends the program
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &gOldInterrupt);

    const auto deadline = Start + std::chrono::seconds(seconds);
    CountControl.Stop = [seconds, deadline] {
        return gInterrupted != 0 || (seconds > 0 && std::chrono::steady_clock::now() >= deadline);
    };
    CountControl.Found = [&progress, label](int loops) {
        progress.SetLabel(QStringLiteral("%1: %2 loop%3 found").arg(label).arg(loops).arg(loops == 1 ? "" : "s"));
    };
    CountControl.Swept = [&progress, label](int cells, int total) {
        progress.SetLabel(QStringLiteral("%1: %2 of %3 cells swept").arg(label).arg(cells).arg(total));
    };
}

TCountLimits::~TCountLimits()
{
    sigaction(SIGINT, &gOldInterrupt, nullptr);
}

QString TCountLimits::StoppedText(TCountStop stopped) const
{
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - Start).count();
    return QStringLiteral("stopped %1after %2 s")
        .arg(stopped == csMemory ? QStringLiteral("at the memory bound ") : QString())
        .arg(seconds);
}
