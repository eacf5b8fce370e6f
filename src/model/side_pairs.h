#pragma once

#include "model/types.h"

#include <span>
#include <utility>

// The pairs of sides that make a cell run straight, and those that make it
// turn: a black circle forbids the first, a white one the second.
inline constexpr std::pair<TSide, TSide> kStraightPairs[] = {{sdTop, sdBottom}, {sdLeft, sdRight}};
inline constexpr std::pair<TSide, TSide> kTurnPairs[] = {
    {sdTop, sdLeft}, {sdTop, sdRight}, {sdBottom, sdLeft}, {sdBottom, sdRight}};

constexpr std::span<const std::pair<TSide, TSide>> PairsThatMake(bool turn)
{
    if (turn)
        return kTurnPairs;
    return kStraightPairs;
}
