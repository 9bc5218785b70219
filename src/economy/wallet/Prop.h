#pragma once

#include <cstdint>

#include "economy/wallet/PropID.h"

namespace Game {

/// So many of one prop, as rewards travel between features.
struct Prop {
    PropID Id = PropID::None;
    int Num = 0;
    /// The window of a timed prop, in Unix seconds.
    int64_t CdStartTime = 0;
    int64_t CdEndTime = 0;

    bool operator==(const Prop&) const = default;
};

/// A booster chosen before a level starts.
struct PreProp {
    PropID PropId = PropID::None;
    bool IsGuide = false;
    bool IsUnlimited = false;
    bool IsVideo = false;
    bool HasBeenUsed = false;
};

}  // namespace Game
