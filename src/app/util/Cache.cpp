/*
 * Tells which home page the current user is on and which features are open. The page checks read
 * the index in the user data, not the field of the same name in `Cache`.
 */
#include "app/util/Cache.h"

#include "app/data/ABTestData.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/GameConstant.h"

namespace Game {

bool Cache::IsHome() {
    return DataManager::CurrentUser().HomePageIndex == GameConstant::HomeViewIndex;
}

bool Cache::IsTown() {
    return DataManager::CurrentUser().HomePageIndex == GameConstant::TownViewIndex;
}

bool Cache::IsHelpPage() {
    return DataManager::CurrentUser().HomePageIndex == GameConstant::HelpViewIndex;
}

bool Cache::IsOldPlayer190() {
    return DataManager::CurrentUser().GetABTestData().OldOpenGuide;
}

bool Cache::IsFinishFirstHelpBuild() {
    // With no callback set the room counts as complete, so the gate is open.
    const auto& ask = Instance().IsFirstHelpRoomComplete;
    return !ask || ask();
}

bool Cache::IsUnlockMainPL() {
    constexpr int kLastGatedLevel = 200;
    return DataManager::CurrentUser().CurrentLevelID() > kLastGatedLevel || IsOldPlayer190() ||
           IsFinishFirstHelpBuild();
}

bool Cache::IsGoldLevel(int levelId) {
    constexpr int kFirstGoldLevel = 20;
    constexpr int kRarerFrom = 1000;
    // Gives 20, then 50, 100 and so on to 950, then 1000 and 1100, but not 1050.
    return levelId == kFirstGoldLevel || levelId % (levelId < kRarerFrom ? 50 : 100) == 0;
}

}  // namespace Game
