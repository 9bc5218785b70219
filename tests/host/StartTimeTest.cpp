/*
 * Checks that ParseStartTime reads either plain Unix seconds or a date with an optional time, and
 * gives nothing for text that fits neither, is out of range or has more after it.
 */
#include <gtest/gtest.h>

#include "host/headless/VirtualClock.h"
#include "host/posix/StartTime.h"

namespace Host {
namespace {

TEST(StartTime, ReadsUnixSecondsOrADateInTheClocksZone) {
    VirtualClock utc(0);
    VirtualClock tokyo(0);
    // Nine hours ahead of UTC, so midnight there comes earlier: the same date gives 1798070400 -
    // 32400 = 1798038000.
    tokyo.Zone = [](int64_t) { return 9 * 3600; };
    const struct {
        const char* text{};
        const VirtualClock& zone;
        std::optional<double> moment;
    } cases[] = {
        {"1767787200", utc, 1767787200},
        {"2026-12-24", utc, 1798070400},
        {"2026-12-24 18:30", utc, 1798070400 + 18 * 3600 + 30 * 60},
        {"2026-12-24T18:30:15", utc, 1798070400 + 18 * 3600 + 30 * 60 + 15},
        {"2026-12-24", tokyo, 1798070400 - 9 * 3600},
        {"2024-02-29", utc, 1709164800},
        {"2026-13-01", utc, std::nullopt},
        {"2026-12-24 25:00", utc, std::nullopt},
        {"2026-12-24X18:30", utc, std::nullopt},
        {"2026-12-24 18:30 and more", utc, std::nullopt},
        {"soon", utc, std::nullopt},
    };
    for (const auto& [text, zone, moment] : cases) {
        EXPECT_EQ(ParseStartTime(text, zone), moment) << text;
    }
}

}  // namespace
}  // namespace Host
