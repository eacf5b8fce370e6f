#include "cli/count_limits.h"

#include "cli/cli_support.h"
#include "cli/progress_line.h"

#include <QCommandLineParser>
#include <csignal>

namespace {

constexpr int kMaxSeconds = 1000000;

// The stop of the command under way; its flag is lock-free, so the
// handler may set it.
TStopToken *volatile gInterruptible = nullptr;
struct sigaction gOldInterrupt {};

static_assert(std::atomic<bool>::is_always_lock_free);

void OnInterrupt(int)
{
    if (TStopToken *token = gInterruptible)
        token->Ask();
}

} // namespace

QCommandLineOption TimeLimitOption(int defaultSeconds)
{
    return QCommandLineOption(QStringLiteral("time-limit"),
                              QStringLiteral("Stop the work after SECONDS and give the partial answer "
                                             "(exit code 4); 0 for no limit (default %1).")
                                  .arg(defaultSeconds),
                              QStringLiteral("SECONDS"), QString::number(defaultSeconds));
}

int ParseTimeLimit(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    return ParseInt(parser.value(option), 0, kMaxSeconds, QStringLiteral("--time-limit"));
}

TCommandStop::TCommandStop(int seconds)
    : Start(std::chrono::steady_clock::now()), Seconds(seconds), Token(std::chrono::seconds(seconds)), Scope(Token)
{
    gInterruptible = &Token;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    action.sa_flags = SA_RESETHAND; // a second Ctrl-C ends the program
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &gOldInterrupt);
}

TCommandStop::~TCommandStop()
{
    sigaction(SIGINT, &gOldInterrupt, nullptr);
    gInterruptible = nullptr;
}

QString TCommandStop::StoppedText(TCountStop stopped) const
{
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - Start).count();
    return QStringLiteral("stopped %1after %2 s")
        .arg(stopped == csMemory ? QStringLiteral("at the memory bound ") : QString())
        .arg(seconds);
}

std::optional<std::chrono::steady_clock::time_point> TCommandStop::PartOfLimit(double part) const
{
    if (Seconds <= 0)
        return std::nullopt;
    return Start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                       std::chrono::duration<double>(Seconds * part));
}

TCountLimits::TCountLimits(const TCommandStop &stop, TProgressLine &progress, const QString &label, double part)
    : Stop(stop)
{
    CountControl.Stop = [&stop, end = stop.PartOfLimit(part)] {
        return stop.IsAsked() || (end && std::chrono::steady_clock::now() >= *end);
    };
    CountControl.Found = [&progress, label](int loops) {
        progress.SetLabel(QStringLiteral("%1: %2 loop%3 found").arg(label).arg(loops).arg(loops == 1 ? "" : "s"));
    };
    CountControl.Swept = [&progress, label](int cells, int total) {
        progress.SetLabel(QStringLiteral("%1: %2 of %3 cells swept").arg(label).arg(cells).arg(total));
    };
}

QString TCountLimits::PartialText(const TLoopCount &count) const
{
    return QStringLiteral("at least %1 loop%2; %3")
        .arg(count.Count)
        .arg(count.Count == 1 ? "" : "s")
        .arg(StoppedText(count));
}
