/*
 * Checks how the present time is chosen from a saved record, and which second names a local day.
 * NowBy and IsServersBy get the record, device clock, uptime and boot id as arguments, so the
 * first test needs no fixture; LocalDay reads the device's offset, which the second test replaces.
 * In these cases a server's answer holds while its boot lasts; otherwise the later of the device's
 * clock and Latest is taken.
 */
#include <gtest/gtest.h>

#include "app/time/WorldClock.h"
#include "support/SaveTest.h"

namespace Game {
namespace {

constexpr int64_t kDay = 86400;
/// 2026-12-29 10:00 UTC.
constexpr int64_t kWorld = 1798538400;
// The uptime in seconds at which the server's answer came.
constexpr double kBoot = 5000;

// A suite name of its own, because GoogleTest fails a suite that mixes TEST with TEST_F.
class WorldClockZoneTest : public SaveTest {};

TEST(WorldClock, OfflineTheLatestTimeSeenStandsAndTheServersLastAnswerHoldsThroughTheBootItCameIn) {
    WorldClock::Record seen;
    seen.Latest = kWorld;
    WorldClock::Record ahead;
    ahead.Latest = kWorld + kDay;
    WorldClock::Record answered = seen;
    // The server's time at the moment of boot: adding an uptime of 5060 gives kWorld + 60,
    // whatever the device's clock says.
    answered.BootOnServer = kWorld - kBoot;
    answered.BootSeen = kBoot;
    answered.Boot = "boot-1";
    struct Case {
        const char* what;
        const WorldClock::Record& record;
        int64_t device;
        double boot;
        const char* bootId;
        int64_t now;
        bool isServers;
    };
    const Case cases[] = {
        {"the device's clock on time", seen, kWorld + 60, kBoot + 60, "boot-1", kWorld + 60, false},
        {"the device's clock set back a day", seen, kWorld - kDay, kBoot + 60, "boot-1", kWorld, false},
        // Without an answer, a clock that was ahead and is now right looks like one set back: time stands.
        {"the clock ahead seen, and now right", ahead, kWorld + 60, kBoot + 60, "", kWorld + kDay, false},
        {"an answer, the device set back, the same boot", answered, kWorld - kDay, kBoot + 60, "boot-1", kWorld + 60,
         true},
        {"an answer, the device set ahead, the same boot", answered, kWorld + kDay, kBoot + 60, "boot-1", kWorld + 60,
         true},
        {"an answer, the device rebooted", answered, kWorld - kDay, 30, "boot-2", kWorld, false},
        {"an answer, a boot that has run longer", answered, kWorld - kDay, kBoot + 9000, "boot-2", kWorld, false},
        {"an answer, a device that names no boot", answered, kWorld - kDay, kBoot + 60, "", kWorld, false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(WorldClock::NowBy(each.record, each.device, each.boot, each.bootId), each.now) << each.what;
        EXPECT_EQ(WorldClock::IsServersBy(each.record, each.boot, each.bootId), each.isServers) << each.what;
    }
}

TEST_F(WorldClockZoneTest, ADailyWindowIsNamedByTheLocalMidnightOfTheDeviceZone) {
    // 10:00 UTC is 19:00 at +9, and 23:00 of the day before at -11; 15:00 UTC is midnight at +9.
    clock.Zone = [](int64_t) { return 9 * 3600; };
    EXPECT_EQ(WorldClock::LocalDay(kWorld), kWorld - 10 * 3600 - 9 * 3600);
    // This moment opens a new day at +9, so the day is named by that very second, kWorld + 5
    // hours.
    EXPECT_EQ(WorldClock::LocalDay(kWorld + 5 * 3600), kWorld - 10 * 3600 + kDay - 9 * 3600);
    clock.Zone = [](int64_t) { return -11 * 3600; };
    // At -11 the day began at 11:00 UTC on the 28th, 23 hours before kWorld.
    EXPECT_EQ(WorldClock::LocalDay(kWorld), kWorld - 10 * 3600 - kDay + 11 * 3600);
}

}  // namespace
}  // namespace Game
