#pragma once

// What a step of deduction did. Its values are those of the number that
// TPuzzle::Propagate returns: 0 contradiction, 1 nothing decided, 2 something
// decided.
enum class TOutcome : int { Contradiction = 0, Unchanged = 1, Changed = 2 };

constexpr int OutcomeCode(TOutcome outcome) { return static_cast<int>(outcome); }
