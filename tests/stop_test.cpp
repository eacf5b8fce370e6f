// One cooperative stop for the engine's long work: the token, its scopes,
// and long work ended from another thread.
#include "generator/graded.h"
#include "platform/stop.h"
#include "exact/exact_solver.h"
#include "reasoning/reasoning.h"
#include "support/board_fixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <functional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using TClock = std::chrono::steady_clock;

TEST(Stop, ScopesAnswerToTheirFlagTheFlagsAroundThemAndTheirDeadline)
{
    EXPECT_FALSE(StopAsked()); // no scope: nothing ever stops
    EXPECT_NO_THROW(CheckStop());
    std::atomic<bool> outer{false}, inner{false};
    {
        const TStopScope outerScope(outer);
        {
            const TStopScope innerScope(inner);
            EXPECT_FALSE(StopAsked());
            outer = true;
            EXPECT_TRUE(StopAsked());
            EXPECT_THROW(CheckStop(), EStopped);
        }
        EXPECT_TRUE(StopAsked());
        outer = false;
        EXPECT_FALSE(StopAsked());
    }
    outer = true;
    EXPECT_FALSE(StopAsked()); // the scope has ended

    const TStopToken token(30ms);
    const TStopScope scope(token);
    EXPECT_FALSE(token.IsAsked());
    std::this_thread::sleep_for(40ms);
    EXPECT_TRUE(token.IsAsked());
    // The clock is read now and then, never more than a few calls late.
    bool seen = false;
    for (int call = 0; call < 64 && !seen; ++call)
        seen = StopAsked();
    EXPECT_TRUE(seen);

    const TStopToken unlimited(0s);
    EXPECT_FALSE(unlimited.HasDeadline());
}

TPuzzle EmptyBoard(int side)
{
    TPuzzle puzzle;
    MakeBoard(puzzle, side, side);
    return puzzle;
}

// Runs `work` on another thread under a stop that this thread asks for
// after a moment; how long the work went on after the ask, and whether it
// ended by the stop rather than by itself.
struct TStopped {
    TClock::duration After{};
    bool ByStop = false;
};

TStopped StopFromAnotherThread(const std::function<bool()> &work)
{
    std::atomic<bool> asked{false}, ended{false}, byStop{false};
    std::thread worker([&] {
        const TStopScope scope(asked);
        try {
            byStop = work();
        } catch (const EStopped &) {
            byStop = true;
        }
        ended = true;
    });
    std::this_thread::sleep_for(300ms);
    const bool endedEarly = ended;
    const auto askedAt = TClock::now();
    asked = true;
    while (!ended)
        std::this_thread::sleep_for(1ms);
    const auto after = TClock::now() - askedAt;
    worker.join();
    return {after, byStop && !endedEarly};
}

TEST(Stop, AnotherThreadEndsLongWorkAtOnce)
{
    struct Case {
        const char *Name;
        std::function<bool()> Work; // true: ended with a partial answer
    };
    const Case cases[] = {
        {"the reasoning's path on an empty 50 x 50, again and again",
         [] {
             for (int again = 0; again < 1000; ++again) { // a few milliseconds each
                 TPuzzle board = EmptyBoard(50);
                 board.BlockBorder();
                 for (TNextStep next = NextStep(board, rdDeep); next.Step; next = NextStep(board, rdDeep))
                     ApplyStep(board, *next.Step);
             }
             return false;
         }},
        {"deep removal on 50 x 50",
         [] {
             TPuzzle puzzle = EmptyBoard(50);
             MakeRemovalPuzzle(puzzle, 7, true, smNone);
             return false;
         }},
        {"an expert 40 x 40",
         [] {
             TPuzzle puzzle = EmptyBoard(40);
             MakeLevelPuzzle(puzzle, 3, lvExpert, false, smNone);
             return false;
         }},
        {"every loop of an empty 30 x 30",
         [] { return CountLoops(EmptyBoard(30), INT_MAX, 0).Stopped == csAsked; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        const TStopped stopped = StopFromAnotherThread(c.Work);
        EXPECT_TRUE(stopped.ByStop);
        // Meant to be well under 0.2 s; a loaded machine gets room.
        EXPECT_LT(stopped.After, 2s) << std::chrono::duration<double>(stopped.After).count() << " s";
    }
}

} // namespace
