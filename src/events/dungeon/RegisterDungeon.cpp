#include "events/dungeon/RegisterDungeon.h"

#include "app/data/DataConstant.h"
#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/purchases/IAPTransaction.h"
#include "events/dungeon/DungeonQuestData.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/screen/HomeHooks.h"
#include "match3/model/board/GameData.h"
#include "match3/scene/LevelHooks.h"

namespace Game {

namespace {

/// Among the level observers, the quest settles after the race.
constexpr int kOrder = 280;

DungeonQuestData& Quest() {
    return DataManager::CurrentUser().Get<DungeonQuestData>();
}

/// The quest's rounds are played on the main levels.
bool Counts(const GameData& level) {
    return level.IsMainLevel() && Quest().IsOpenAndActive();
}

void RegisterLevelObservers() {
    LevelHooks& level = LevelHooks::Instance();
    level.OnStarted.Add(kOrder, [](GameData& played) {
        if (Counts(played)) {
            Quest().LevelStart();
            DataManager::SaveUserData();
        }
    });
    level.OnWon.Add(kOrder, [](GameData& played) {
        if (Counts(played)) {
            Quest().LevelSuccess();
        }
    });
    level.OnLost.Add(kOrder, [](GameData& played) {
        if (Counts(played)) {
            Quest().LevelFail();
        }
    });
    level.OnContinuedForCoins.Add(kOrder, [](GameData&, int coins) {
        if (Quest().IsOpenQuestRoundAndLevelPlaying()) {
            Quest().AddPlayOnCoin(coins);
            DataManager::SaveUserData();
        }
    });
    level.OnPurchased.Add(kOrder, [](const IAPTransaction& transaction) {
        if (transaction.EventPay.PayScene == TAPayScene::PlayOn && Quest().IsOpenQuestRoundAndLevelPlaying()) {
            Quest().AddPlayonPurchaseUSD(transaction.EventPay.PriceInUSD);
            DataManager::SaveUserData();
        }
    });
    // A level cut short by a video whose reward was granted does not lose the round.
    DataHooks::Instance().LevelForgiven.Add(kOrder, [] {
        if (DungeonQuestRound* round = Quest().GetQuestRound()) {
            round->LevelExited();
        }
    });
}

/// A level that never reported, as when the game was killed in it, loses the round when the home scene opens.
void RegisterHomeEntry() {
    HomeHooks::Instance().Entering.Add(kOrder, [] {
        DungeonQuestData& quest = Quest();
        if (!quest.IsOpenAndActive()) {
            return;
        }
        quest.CheckLevelFailed();
        if (quest.GetIsLevelFailed()) {
            quest.GetQuestRound()->Syn();
            quest.EnterCoolTime();
            DataManager::SaveUserData();
            ZDEventCenter::Instance().PostEvent(DataConstant::DungeonQuestBtnUpdate);
        }
    });
}

}  // namespace

void RegisterDungeon() {
    UserData::Records().Add<DungeonQuestData>(DungeonQuestData::CoderDungeonQuestData);
    RegisterLevelObservers();
    RegisterHomeEntry();
}

}  // namespace Game
