#include "platform/stop.h"

namespace {

thread_local TStopScope *tInnermost = nullptr;
// The clock is read on every kClockEvery-th call; a stop found stays found.
constexpr unsigned kClockEvery = 16;
thread_local unsigned tCallsToClock = 0;
thread_local bool tStopFound = false;

} // namespace

TStopToken::TStopToken(TClock::duration limit)
    : Limited(limit > TClock::duration::zero()), Deadline(TClock::now() + limit)
{
}

bool TStopToken::IsAsked() const noexcept
{
    return Flag.load(std::memory_order_relaxed) || (Limited && TClock::now() >= Deadline);
}

TStopScope::TStopScope(const TStopToken &token)
    : Asked(&token.AskedFlag()), Limited(token.HasDeadline()), Deadline(token.GetDeadline()), Outer(tInnermost)
{
    tInnermost = this;
    tStopFound = false;
}

TStopScope::TStopScope(const std::atomic<bool> &asked) : Asked(&asked), Outer(tInnermost)
{
    tInnermost = this;
    tStopFound = false;
}

TStopScope::TStopScope(const std::atomic<bool> &asked, TStopToken::TClock::time_point deadline)
    : Asked(&asked), Limited(true), Deadline(deadline), Outer(tInnermost)
{
    tInnermost = this;
    tStopFound = false;
}

TStopScope::TStopScope(std::function<bool()> asked) : Question(std::move(asked)), Outer(tInnermost)
{
    tInnermost = this;
    tStopFound = false;
}

TStopScope::~TStopScope()
{
    tInnermost = Outer;
    tStopFound = false;
}

bool TStopScope::IsFlagSet() const noexcept
{
    for (const TStopScope *scope = this; scope; scope = scope->Outer)
        if (scope->Asked && scope->Asked->load(std::memory_order_relaxed))
            return true;
    return false;
}

bool TStopScope::IsAsked() const
{
    for (const TStopScope *scope = this; scope; scope = scope->Outer)
        if ((scope->Asked && scope->Asked->load(std::memory_order_relaxed)) ||
            (scope->Limited && TStopToken::TClock::now() >= scope->Deadline) ||
            (scope->Question && scope->Question()))
            return true;
    return false;
}

bool StopAsked()
{
    const TStopScope *scope = tInnermost;
    if (!scope)
        return false;
    if (tStopFound || scope->IsFlagSet())
        return true;
    if (tCallsToClock-- != 0)
        return false;
    tCallsToClock = kClockEvery - 1;
    tStopFound = scope->IsAsked();
    return tStopFound;
}
