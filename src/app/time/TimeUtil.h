#pragma once

#include <cstdint>
#include <string>

#include "framework/Prelude.h"

namespace Game {

/// The device's clock in whole Unix seconds, and the texts of countdowns. A negative time has no text.
class TimeUtil {
public:
    static int64_t Now();
    static int64_t MSec();
    /// The device's last and next midnight, which on the days when clocks change are not 24 hours apart.
    static int64_t Today();
    static int64_t Tomorrow();
    static int64_t Today12th();

    /// 00:59, 01:00:00, and from one day on "1d 01h".
    static std::string SecStringFormat(int64_t seconds);
    /// A clock below two days, then days and hours in the player's language.
    static std::string SecStringFormat_Activity(int64_t seconds);
    /// The same, changing over at four days.
    static std::string SecStringFormat_InfinitePropShow(int64_t seconds);
    /// One short unit: 30s, 15m, 1.5h.
    static std::string SecStringFormat_GetInfinitePropReward(int64_t seconds);
};

}  // namespace Game
