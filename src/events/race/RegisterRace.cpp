#include "events/race/RegisterRace.h"

#include "app/data/DataConstant.h"
#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "app/data/MissionProgress.h"
#include "app/data/UserData.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "events/race/RaceButton.h"
#include "events/race/RaceGiftView.h"
#include "events/race/RaceHelpViews.h"
#include "events/race/RaceHome.h"
#include "events/race/RaceLevelReady.h"
#include "events/race/RaceModule.h"
#include "events/race/RaceRewardTips.h"
#include "events/race/RaceStartView.h"
#include "events/race/RaceTasks.h"
#include "events/race/RaceViews.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/hotbuttons/HotButtonController.h"
#include "home/screen/HomeHooks.h"
#include "home/screen/HomeView.h"
#include "match3/popups/DetainmentTip.h"
#include "match3/scene/LevelHooks.h"

namespace Game {

namespace {

/// Among the level observers, the race settles after the core's own bookkeeping.
constexpr int kRaceOrder = 270;
/// In the left column, below the card album's.
constexpr int kButtonOrder = 20;

using RaceHome::Race;

void LevelEnded(bool isFailed) {
    if (Race().IsOpen()) {
        Race().RoundLevelEnded(isFailed, false);
        DataManager::SaveUserData();
    }
}

void RegisterLevels() {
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
        // A race over by its window or its last round ends as the home screen opens, so that the next may begin; a
        // reward that waits keeps it open until it is claimed.
        if (Race().IsOpen() && Race().IsFinished()) {
            Race().FinishThisRace();
            DataManager::SaveUserData();
        }
    });
    // A level cut short by a video whose reward was granted has no result: the round neither wins nor loses it.
    DataHooks::Instance().LevelForgiven.Add(kRaceOrder, [] { Race().SetIsWaitUpdateData(false); });
    RegisterRaceStartPanel();
    // Giving up a level in a running round counts it as lost: the quit warning says so.
    Global<Stakes>().TimeLimited.Add(kRaceOrder, []() -> std::optional<Stake> {
        if (!Race().IsInRaceRound()) {
            return std::nullopt;
        }
        const bool balloon = Race().GetRaceChallengeType() == RaceChallengeType::Balloon;
        return Stake{Sprite::Load(balloon ? "Retention/retention_bg03.bytes" : "Retention/retention_bg02.bytes"),
                     ZDLocalizedString::Localized("Breakout.Quit", "BreakoutText/BreakoutText.xml"),
                     ZDLocalizedString::Localized(balloon ? "TempleQuest.TitleBalloon" : "TempleQuest.TitleSpace",
                                                  "TempleQuestText/TempleQuestText.xml")};
    });
}

/// The button in the left column while a race runs, and the ship or balloon that flies into it after a won level.
void RegisterButton() {
    HotButtonController::Registry().Add(kButtonOrder,
                                        {.Type = HomeButtonType::Race,
                                         .Side = HotButton::Column::Left,
                                         .IsEnable = [] { return Race().IsOpen() && !Race().IsFinished(); },
                                         .AddressableKey = [] { return std::string("Common/Button/RaceButton"); },
                                         .OnClick = [](Action<> closed) { RaceHome::OnClickRace(std::move(closed)); }});
    HomeHooks::Instance().GameBacks.Add(
        kRaceOrder, {.IsDue =
                         [] {
                             const RaceRound* round = Race().GetRaceRound();
                             return Race().IsOpen() && round && !round->GetRacePlayerYou().IsSynedItem();
                         },
                     .Play =
                         [](const Action<>& done) {
                             const Ref<HomeView> home = HomeView::Instance();
                             const Ref<GameObject> button =
                                 home && home->HasHotButtons() ? home->HotButtons().GetHotButtonTF(HomeButtonType::Race)
                                                               : nullptr;
                             if (!button) {
                                 done();
                                 return;
                             }
                             RewardsEffect::Instance().SetRoot(EffectMgr::GetTopTransform());
                             RewardsEffect::Instance().PlayGetRaceIcon(
                                 Race().GetRaceChallengeType(), button->Position() + Vec3(2, 0, 0), button, 1,
                                 SelfContained([done] {
                                     RaceHome::SplashRaceIconTxt();
                                     done();
                                     ZDEventCenter::Instance().PostEvent(DataConstant::RaceButtonSplash);
                                 }),
                                 true);
                         }});
}

}  // namespace

void RegisterRace() {
    UserData::Records().Add<RaceModule>(RaceModule::CoderKeyRaceData);
    // A finished round counts for the weekly mission of its days: the airship's from Monday, the balloon's from Friday.
    WeeklyMission::MissionProgress::Declare(WeeklyMission::WeeklyMissionTaskType::CompleteShip);
    WeeklyMission::MissionProgress::Declare(WeeklyMission::WeeklyMissionTaskType::CompleteBalloon);
    RegisterComponents<RaceStartView, AirShipRaceView, BalloonRaceView, AirShipHelpView, BalloonHelpView, RaceGiftView,
                       OpenRaceGift, AirShipItem, BalloonItem, AirShipAnimationCtrl, BalloonAnimationCtrl, RaceButton,
                       RaceLevelReady, RaceLevelReadyItem, RaceAvatarItem, AirShipRewardTip1, AirShipRewardTip2,
                       AirShipRewardTip3, BalloonMedalRewardsTip, BalloonBoxRewardsTip, BalloonHelpRewardTip1,
                       BalloonHelpRewardTip2, BalloonHelpRewardTip3, UIPropTipView_AirShipReward1,
                       UIPropTipView_AirShipReward2, UIPropTipView_AirShipReward3, UIPropTipView_BalloonMedal,
                       UIPropTipView_BalloonBox, UIPropTipView_BalloonHelp1, UIPropTipView_BalloonHelp2,
                       UIPropTipView_BalloonHelp3>();
    RegisterLevels();
    RegisterRaceTasks();
    RegisterButton();
}

}  // namespace Game
