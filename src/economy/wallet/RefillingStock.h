#pragma once

#include <cstdint>

#include "engine/core/Saturate.h"

namespace Game {

/// A stock that grows back by one in each period, up to a limit: lives and merge energy.
struct RefillingStock {
    static constexpr int64_t kIdle = -1;

    int Count = 0;
    /// When the running period began.
    int64_t CoolBegin = kIdle;

    /// Credits the periods that have ended. A clock that was set back restarts the running one, and answers true: that
    /// restart must be saved, or each start would make it again, from its own clock, and the stock would never grow.
    bool Regenerate(int64_t now, int period, int limit) {
        const bool isSetBack = now < CoolBegin;
        CoolBegin = isSetBack ? now : CoolBegin;
        const int64_t earned = Engine::SaturatingSub(now, CoolBegin) / period;
        if (Count + earned < limit) {
            Count += static_cast<int>(earned);
            CoolBegin += earned * period;
        } else {
            Fill(limit);
        }
        return isSetBack;
    }

    void Fill(int limit) {
        Count = Count < limit ? limit : Count;
        CoolBegin = kIdle;
    }

    /// Takes the cost if it is there, and starts a period when that leaves room.
    bool Spend(int cost, int64_t now, int limit) {
        if (Count < cost) {
            return false;
        }
        Count -= cost;
        CoolBegin = Count < limit && CoolBegin <= 0 ? now : CoolBegin;
        return true;
    }

    int64_t SecondsToNext(int64_t now, int period) const { return Engine::SaturatingSub(CoolBegin, now - period); }
};

}  // namespace Game
