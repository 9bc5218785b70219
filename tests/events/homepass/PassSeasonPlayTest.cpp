#include <gtest/gtest.h>

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "events/homepass/HomePassConf.h"
#include "events/homepass/HomePassHelper.h"
#include "events/homepass/HomePassMedals.h"
#include "events/homepass/PassData.h"
#include "match3/model/board/GameData.h"
#include "playtest/Driver.h"

namespace Playtest {
namespace {

using namespace Game;

constexpr int kSeasonDays = 28;

/// Plays a season on the shipped table and levels: so many wins a day from this level on. Answers the day on which
/// level 30 was reached (0 for never) and the level at the season's end.
std::pair<int, int> PlaySeason(int firstLevel, int winsADay) {
    PassData& pass = PassData::Current();
    pass.IsOpen = false;
    pass.PassOpen();
    int level = firstLevel;
    int lastRewardDay = 0;
    for (int day = 1; day <= kSeasonDays; ++day) {
        for (int win = 0; win < winsADay; ++win) {
            AddLevelMedals(GameData(UserData::GetLevel(level++)));
        }
        if (lastRewardDay == 0 && pass.GetRealPassLevel() >= HomePassHelper::BonusBankUnlockLevel) {
            lastRewardDay = day;
        }
    }
    return {lastRewardDay, pass.GetRealPassLevel()};
}

// An hour a day is half an hour of levels, some seven wins; docs/homepass.md gives the figures this prints.
TEST(PassSeasonPlay, AnHourADayReachesTheLastRewardLevel) {
    const Driver game;
    ASSERT_TRUE(HomePassHelper::Table());
    for (const int winsADay : {5, 7, 10}) {
        for (const int firstLevel : {40, 150, 400, 900}) {
            const auto [day, level] = PlaySeason(firstLevel, winsADay);
            std::printf("%d wins a day from level %d: level 30 on day %d, level %d at the end\n", winsADay, firstLevel,
                        day, level);
            if (winsADay >= 7) {
                EXPECT_GT(day, 0) << firstLevel;
                EXPECT_LE(day, kSeasonDays - 3) << firstLevel;
            }
        }
    }
    // The cap leaves level 80 and the whole bank within reach.
    const HomePassConf& table = *HomePassHelper::Table();
    EXPECT_GE(table.GetLevelByMedalNum(table.GetMaxLimitMedalNum()), HomePassHelper::TotalPassLevel);
}

}  // namespace
}  // namespace Playtest
