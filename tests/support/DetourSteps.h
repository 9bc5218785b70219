#pragma once

#include <cstddef>

#include "playtest/GuideAnswer.h"

namespace Playtest {

/// The controls beside what a step asks for that are tried at each step, at the most.
constexpr size_t kMostBeside = 16;

/// Gives a guide each detour of one kind at each of its steps, each in a run of its own: `tryAt(step, which)` plays the
/// guide up to its step `step` (counted from 0), tries the control or point `which` there, and returns whether the
/// guide reached that step and whether there is another `which` to try. The first step that the guide ends before
/// ends the walk.
template <class TryAt>
void TryEachDetourStep(TryAt tryAt) {
    for (int step = 0; step < kMostGuideSteps; ++step) {
        auto [isReached, hasMore] = tryAt(step, 0);
        if (!isReached) {
            break;
        }
        for (size_t which = 1; hasMore && which < kMostBeside; ++which) {
            hasMore = tryAt(step, which).second;
        }
    }
}

}  // namespace Playtest
