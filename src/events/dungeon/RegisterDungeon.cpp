#include "events/dungeon/RegisterDungeon.h"

#include "app/data/DataConstant.h"
#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/views/AlertManager.h"
#include "assets/AddressableRes.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/purchases/IAPTransaction.h"
#include "engine/scene/ComponentRegistry.h"
#include "events/dungeon/DungeonQuestAvatarItem.h"
#include "events/dungeon/DungeonQuestButton.h"
#include "events/dungeon/DungeonQuestData.h"
#include "events/dungeon/DungeonQuestHelp.h"
#include "events/dungeon/DungeonQuestTasks.h"
#include "events/dungeon/DungeonQuestTip.h"
#include "events/dungeon/DungeonQuestView.h"
#include "events/dungeon/DungeonQuestViews.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/hotbuttons/HotButtonController.h"
#include "home/screen/HomeHooks.h"
#include "match3/model/board/GameData.h"
#include "match3/popups/DetainmentTip.h"
#include "match3/scene/LevelHooks.h"

namespace Game {

namespace {

/// Among the level observers, the quest settles after the race.
constexpr int kOrder = 280;
/// In the left column, below the events that run all week.
constexpr int kButtonOrder = 40;
/// The quit warning names the quest's round before the race's, which comes before the collect event's.
constexpr int kStakeOrder = 260;
constexpr std::string_view kQuestTexts = "TempleQuestText/TempleQuestText.xml";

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
    // The quest's levels are played in its ruins.
    level.Backdrops.Add(kOrder, [] {
        return Quest().IsOpenAndActive() ? std::string("Webp/GameLayerBg/ruinsquset_bg26.bytes") : std::string();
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
    DataHooks::Instance().Settled.Add(kOrder, [](bool& save) { save = Quest().AbsorbClockSetBack() || save; });
    // A window that a clock ahead began offline for a later day gives way to the day the servers tell.
    DataHooks::Instance().ServersAnswered.Add(kOrder, [](bool& save) {
        if (Quest().GiveWayToThePresentDay()) {
            save = true;
            ZDEventCenter::Instance().PostEvent(DataConstant::DungeonQuestBtnUpdate);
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
    // The flame rises above the button, where a scrolling column cuts it off: it takes the masked one there.
    HomeHooks::Instance().ColumnMasked.Add(kOrder, [](GameObject& button, bool masked) {
        if (const Ref<DungeonQuestButton> dungeon = button.Get<DungeonQuestButton>()) {
            dungeon->ShowFireMask(masked);
        }
    });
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

/// Opens what the button's state calls for, and calls back when it has gone.
void OpenFromButton(const Action<>& closed) {
    DungeonQuestData& quest = Quest();
    Ref<BaseView> view;
    if (quest.IsOpenAndInCoolTime()) {
        view = AlertManager::Instance().PopView(AlertType::DungeonQuestCDView);
    } else if (quest.IsOpenAndActive()) {
        view = DungeonQuestView::Pop(QuestViewType::Main);
    } else {
        view = AlertManager::Instance().PopView(AlertType::DungeonQuestStartView);
    }
    if (!view) {
        closed();
        return;
    }
    view->OnAlertDidDismiss += SelfContained([closed](BaseView*) { closed(); });
}

void RegisterButton() {
    HotButtonController::Registry().Add(kButtonOrder,
                                        {.Type = HomeButtonType::DungeonQuest,
                                         .Side = HotButton::Column::Left,
                                         .IsEnable = [] { return Quest().IsOpen(); },
                                         .AddressableKey = [] { return "Common/Button/DungeonQuestButton"; },
                                         .OnClick = OpenFromButton});
}

/// The main view in a level's flow: after a lost level in place of the fail popup, which follows it, and after a won
/// level once the success popup has gone, before the way home.
LevelHooks::Step LevelEndStep(bool won) {
    return {.IsDue =
                [won](GameData& level) {
                    const DungeonQuestData& quest = Quest();
                    const DungeonQuestRound* round = quest.GetQuestRound();
                    return level.IsMainLevel() && quest.IsOpen() && round && !round->GetIsSyneded() &&
                           round->GetIsLevelFailed() != won;
                },
            .Show =
                [](GameData&, Action<> done) {
                    const Ref<DungeonQuestView> view = DungeonQuestView::Pop(QuestViewType::Game);
                    if (!view) {
                        done();
                        return;
                    }
                    view->OnReplaceScene += std::move(done);
                }};
}

/// The quit warning names the round first, with the levels it has come through.
std::optional<Stake> RoundStake() {
    const DungeonQuestData& quest = Quest();
    if (!quest.IsOpenQuestRoundAndLevelPlaying()) {
        return std::nullopt;
    }
    const int passed = quest.GetQuestRound()->GetLevelPassed();
    return Stake{.Picture = Sprite::Load(AddressableRes::DungeonQuestRetention),
                 .Warning = ZDLocalizedString::Localized("TempleQuest.Lose1", kQuestTexts),
                 .Title = ZDLocalizedString::Localized("TempleQuest.TempleQuest", kQuestTexts),
                 .Decorate = SelfContained([passed](GameObject& picture) {
                     const Ref<GameObject> badge =
                         Stagecraft::Spawn("Common/Item/DungeonQuestStakeNum", Ref<GameObject>(&picture));
                     Stagecraft::Write(*badge, "Num", fmt::format("{}/{}", passed, DungeonQuestHelp::TotalLevelNum));
                 })};
}

void RegisterLevelFlow() {
    LevelHooks& level = LevelHooks::Instance();
    level.BeforeFail.Add(kOrder, LevelEndStep(false));
    level.AfterSuccess.Add(kOrder, LevelEndStep(true));
    Global<Stakes>().TimeLimited.Add(kStakeOrder, &RoundStake);
}

}  // namespace

void RegisterDungeon() {
    RegisterComponents<DungeonQuestView, DungeonQuestTip, DungeonQuestAvatarItem, DungeonQuestStartView,
                       DungeonQuestMatchingView, DungeonQuestGetRewardView, HelpDungeonQuestView, DungeonQuestCdView,
                       DungeonQuestButton>();
    UserData::Records().Add<DungeonQuestData>(DungeonQuestData::CoderDungeonQuestData);
    RegisterLevelObservers();
    RegisterHomeEntry();
    RegisterDungeonQuestTasks();
    RegisterButton();
    RegisterLevelFlow();
}

}  // namespace Game
