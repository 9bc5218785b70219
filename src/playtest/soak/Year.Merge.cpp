#include "playtest/soak/Year.h"

#include "app/data/DataManager.h"
#include "app/data/GameStats.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/MergeEnergyData.h"
#include "merge/config/MergeConstant.h"
#include "merge/state/MergeData.h"
#include "playtest/Inspector.h"
#include "playtest/merge/MergeBot.h"

namespace Playtest {
using namespace Game;
namespace {

/// The keen player plays until the game counts so much of the board's energy spent in the day (the air drop opens for
/// 400), for two hours of game time at most.
constexpr int kKeenEnergy = 450;
constexpr int kKeenMinutes = 120;
/// And so much more while the air drop that it opened runs.
constexpr int kAirDropEnergy = 400;

int Energy() {
    return DataManager::CurrentUser().GetMergeEnergyData().RealMergeEnergy();
}

/// The larger pack of energy while the player can pay for it, the smaller one else; null where coins are short of both.
const char* AffordablePack() {
    const int coins = DataManager::GetBagData().GetPropCount(PropID::Gold);
    return coins >= MergeConstant::Buy220MergeEnergyCost       ? "BuyItem3/BuyBtn"
           : coins >= MergeData::Current().GetEnergy100Price() ? "BuyItem1/BuyBtn"
                                                               : nullptr;
}

/// Buys a pack in the energy store that is opening; false where the coins are short, another offer has come first or
/// the store does not take it.
bool BuyInEnergyStore(Driver& driver) {
    constexpr float kFlightSeconds = 1.5f;
    constexpr float kOpeningSeconds = 1;
    const char* const pack = AffordablePack();
    if (!pack) {
        return false;
    }
    driver.Wait(kOpeningSeconds);
    const auto isStoreOpen = [] { return !Inspector::ActiveOfClass("BuyEnergyView").empty(); };
    // An energy offer may come first; turned down, it gives way to the store.
    if (!isStoreOpen() && Driver::Find("SpecialEnergyView")) {
        driver.Back();
        driver.Wait(kOpeningSeconds);
    }
    if (!isStoreOpen()) {
        return false;
    }
    driver.UntilView("BuyEnergyView");
    const int before = Energy();
    if (!TapIfShown(driver, fmt::format("Container/{}", pack))) {
        return false;
    }
    driver.Wait(kFlightSeconds);
    return Energy() > before;
}

/// Buys energy from the board's energy bar with coins; false where the coins are short or the store does not open.
bool BuyEnergy(Driver& driver) {
    return AffordablePack() && TapIfShown(driver, "MergeTopNode/TopMergeEnergy") && BuyInEnergyStore(driver);
}

}  // namespace

int PlayMergeBoardHard(Driver& driver) {
    constexpr int kLowEnergy = 2;
    constexpr int kMostIdleActs = 50;
    constexpr float kSettleSeconds = 0.2f;
    // The game's own count of the day, which the air drop reads.
    const auto spentToday = [] {
        GameStats& stats = DataManager::Instance().GetGameStats();
        stats.CheckTATodayStats();
        return stats.GetCurMergeEnergyCost();
    };
    // Once the air drop's crate shows on the order bar, the keen player plays on to fill its gauge.
    const auto aim = [] {
        return Inspector::Matching("TopAirDropItem").empty() ? kKeenEnergy : kKeenEnergy + kAirDropEnergy;
    };
    // A new day begins the count again.
    const int64_t today = TimeUtil::Today();
    MergeBot bot(driver);
    // A guided tap on a producer brings the store up itself.
    bot.BuysEnergy = [&driver] { return BuyInEnergyStore(driver); };
    const double end = driver.SecondsPlayed() + kKeenMinutes * 60;
    // Past bedtime a wait for energy passes no time, so the turn ends there: the player would only tap on into the
    // night, most of all offline, where the energy waited for does not come.
    for (int idle = 0; spentToday() < aim() && driver.SecondsPlayed() < end && TimeUtil::Today() == today &&
                       !driver.IsBedtime() && idle < kMostIdleActs;) {
        if (MergeBot::IsAtBoard() && Energy() < kLowEnergy && !BuyEnergy(driver)) {
            break;
        }
        idle = bot.Act() ? 0 : idle + 1;
        driver.Wait(kSettleSeconds);
    }
    return bot.Score().Energy;
}

}  // namespace Playtest
