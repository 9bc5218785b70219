#pragma once

#include <functional>

#include "framework/Prelude.h"
#include "match3/model/Vocabulary.h"

namespace Game {

/// How a live event counts what levels clear: red pieces, bomb points, tops and rainbow points. The event fills it
/// in; while it is empty, levels count nothing.
struct CollectCounting {
    /// A level is being loaded: the event forgets what the last level gathered and settles what this one counts.
    std::function<void()> Starting;
    /// Asked for each kind right after `Starting`; the answer holds for the whole level.
    std::function<bool(MatchCollectType)> IsCounted;
    /// The level being played has gathered more of a kind that it counts.
    std::function<void(MatchCollectType, int count)> Add;

    static CollectCounting& Instance() { return Global<CollectCounting>(); }
};

}  // namespace Game
