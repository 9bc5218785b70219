#include "events/race/RegisterRace.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "events/race/RaceModule.h"
#include "home/screen/HomeHooks.h"
#include "match3/scene/LevelHooks.h"

namespace Game {

namespace {

/// Among the level observers, the race settles after the core's own bookkeeping.
constexpr int kRaceOrder = 270;

RaceModule& Race() {
    return DataManager::CurrentUser().Get<RaceModule>();
}

void LevelEnded(bool isFailed) {
    if (Race().IsOpen()) {
        Race().RoundLevelEnded(isFailed, false);
        DataManager::SaveUserData();
    }
}

}  // namespace

void RegisterRace() {
    UserData::Records().Add<RaceModule>(RaceModule::CoderKeyRaceData);

    LevelHooks& level = LevelHooks::Instance();
    level.OnStarted.Add(kRaceOrder, [](GameData&) {
        if (Race().IsOpen()) {
            Race().WaitUpdateData();
            DataManager::SaveUserData();
        }
    });
    level.OnWon.Add(kRaceOrder, [](GameData&) { LevelEnded(false); });
    level.OnLost.Add(kRaceOrder, [](GameData&) { LevelEnded(true); });
    // A level left without a result, as when the game was killed in it, counts as lost.
    HomeHooks::Instance().Entering.Add(kRaceOrder, [] {
        if (Race().GetIsWaitUpdateData()) {
            Race().RoundLevelEnded(true, false);
            DataManager::SaveUserData();
        }
    });
}

}  // namespace Game
