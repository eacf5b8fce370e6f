#pragma once

#include "reasoning/line_hint.h"
#include "reasoning/reasoning.h"
#include "reasoning/step_finder.h"
#include "reasoning/step_rules.h"

#include <gtest/gtest.h>

// Two steps alike in every field a hint or an explanation reads, the
// chain of a deep trial too.
inline void ExpectSameStep(const TStep &a, const TStep &b)
{
    EXPECT_EQ(a.Row, b.Row);
    EXPECT_EQ(a.Col, b.Col);
    EXPECT_EQ(a.Side, b.Side);
    EXPECT_EQ(a.State, b.State);
    EXPECT_EQ(a.Reason, b.Reason);
    EXPECT_EQ(a.CauseRow, b.CauseRow);
    EXPECT_EQ(a.CauseCol, b.CauseCol);
    EXPECT_EQ(a.ClosedSide, b.ClosedSide);
    EXPECT_EQ(a.ClosedAtRim, b.ClosedAtRim);
    EXPECT_EQ(ReasonSentence(a), ReasonSentence(b));
    ASSERT_EQ(a.Conflict.has_value(), b.Conflict.has_value());
    if (a.Conflict) {
        EXPECT_EQ(a.Conflict->Kind, b.Conflict->Kind);
        EXPECT_EQ(a.Conflict->Row, b.Conflict->Row);
        EXPECT_EQ(a.Conflict->Col, b.Conflict->Col);
    }
    ASSERT_EQ(a.Chain.size(), b.Chain.size());
    for (std::size_t i = 0; i < a.Chain.size(); ++i)
        ExpectSameStep(a.Chain[i], b.Chain[i]);
}

// From `board`, the steps of TStepFinder (deep trials from one fixed point
// of the fast solver) beside those of NextStep's scans with a whole solve
// per value for the deep trials, taken one by one until `lines` lines have
// been taken, nothing follows or a rule breaks. Returns the steps taken.
inline int ExpectPlainSteps(const TPuzzle &board, int lines)
{
    TPuzzle plain = board;
    TStepFinder finder(board);
    for (int steps = 0;; ++steps) {
        const TNextStep fast = finder.Next(rdDeep);
        TNextStep slow = NextStep(plain, rdTrials);
        if (!slow.Conflict && !slow.Step)
            slow.Step = DeepTrialStepBySolves(plain);
        EXPECT_EQ(fast.Conflict.has_value(), slow.Conflict.has_value()) << "step " << steps;
        if (fast.Conflict && slow.Conflict) {
            EXPECT_EQ(fast.Conflict->Kind, slow.Conflict->Kind);
            EXPECT_EQ(fast.Conflict->Row, slow.Conflict->Row);
            EXPECT_EQ(fast.Conflict->Col, slow.Conflict->Col);
        }
        EXPECT_EQ(fast.Step.has_value(), slow.Step.has_value()) << "step " << steps;
        if (fast.Conflict || !fast.Step || !slow.Step)
            return steps;
        SCOPED_TRACE("step " + std::to_string(steps) + ": " + ReasonSentence(*slow.Step));
        ExpectSameStep(*fast.Step, *slow.Step);
        if (::testing::Test::HasFailure())
            return steps;
        finder.Apply(*fast.Step);
        ApplyStep(plain, *slow.Step);
        if (fast.Step->State == lsLine && --lines <= 0)
            return steps + 1;
    }
}
