/*
 * Checks where days and weeks turn for each hour offset, and which offset a user's record keeps.
 * HearServersAt goes through the real update path: it sets the clock, scripts a server that
 * answers with the same moment, then sends the request and delivers the answer before any
 * UtcTimeUtil call is made. The second test needs no server, only the device's own offset.
 */
#include <gtest/gtest.h>

#include "app/data/UserData.h"
#include "app/time/UtcTimeUtil.h"
#include "engine/net/Http.h"
#include "framework/time/ZDDateOnline.h"
#include "host/headless/ScriptedHttp.h"
#include "support/SaveTest.h"

namespace Game {
namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;
/// 2027-03-17 00:00 UTC, a Wednesday.
constexpr int64_t kWednesday = 1805241600;
/// 2027-03-22 00:00 UTC, the Monday after.
constexpr int64_t kMonday = kWednesday + 5 * kDay;

class UtcTimeUtilTest : public SaveTest {
protected:
    /// The time servers answer that it is this Unix second.
    void HearServersAt(int64_t now) {
        clock.Now = static_cast<double>(now);
        ports.Provide<HttpPort>(network);
        settings.Set("kZDDateServerTimeUrl1", "https://time.test");
        // The moment is captured by value because Server stays set after this call returns. The
        // answer is in milliseconds, hence the factor of 1000.
        network.Server = [now](const HttpRequest&) {
            return HttpResponse{200, fmt::format(R"({{"servertimestamp": {}}})", now * 1000), ""};
        };
        ZDDateOnline::UpdateServerTime();
        Http::Deliver();
        ASSERT_TRUE(ZDDateOnline::IsUpdated());
    }

    Host::ScriptedHttp network;
};

TEST_F(UtcTimeUtilTest, EveryZoneThatClocksKeepTurnsTheDayAtItsOwnMidnight) {
    const struct {
        int zone;
        int hoursAheadOfUtc;  // where its midnight falls, as the zone counts
    } cases[] = {{-12, -12}, {-5, -5}, {0, 0}, {12, 12}, {13, 13}, {14, 14}, {15, 0}, {-13, 0}, {-999, 0}};
    for (const auto& [zone, hours] : cases) {
        SCOPED_TRACE(zone);
        // Half past noon in the zone on Wednesday: for +13 and +14 that is still Tuesday in UTC.
        HearServersAt(kWednesday + 12 * kHour + kHour / 2 - hours * kHour);
        // For +13 the servers say Tuesday 23:30 UTC and this midnight is Tuesday 11:00 UTC, so the
        // day of the week has to be read in the zone to come out as Wednesday.
        const int64_t midnight = kWednesday - hours * kHour;
        EXPECT_EQ(UtcTimeUtil::GetTodayZeroByZone(zone), midnight);
        EXPECT_EQ(UtcTimeUtil::GetTomorrowZeroByZone(zone), midnight + kDay);
        EXPECT_EQ(UtcTimeUtil::GetTodayZeroDateTimeByZone(zone).GetDayOfWeek(), DayOfWeek::Wednesday);
        EXPECT_EQ(UtcTimeUtil::GetMondayZeroByZone(zone), kMonday - hours * kHour);
        EXPECT_EQ(UtcTimeUtil::GetThursdayZeroByZone(zone), midnight + kDay);
    }
}

TEST_F(UtcTimeUtilTest, TheRecordKeepsAZoneThatClocksKeepAndTakesTheDevicesForAnyOther) {
    // The device gives its offset in seconds while LocalZone counts hours: 10800 becomes the 3
    // expected below.
    clock.Zone = [](int64_t) { return static_cast<int>(3 * kHour); };
    const struct {
        int stored;
        bool replaced;
        int after;
    } cases[] = {{-12, false, -12}, {8, false, 8},  {13, false, 13}, {14, false, 14},
                 {15, true, 3},     {-13, true, 3}, {-999, true, 3}};
    for (const auto& [stored, replaced, after] : cases) {
        SCOPED_TRACE(stored);
        UserData user;
        user.LocalZone = stored;
        EXPECT_EQ(user.InitZone(), replaced);
        EXPECT_EQ(user.LocalZone, after);
    }
}

}  // namespace
}  // namespace Game
