#include "events/lightball/RegisterLightBall.h"

#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "engine/scene/ComponentRegistry.h"
#include "events/lightball/SuperLightBallData.h"
#include "events/lightball/SuperLightBallViews.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "home/tasks/MainTaskFactory.h"
#include "match3/model/PuzzleHelper.h"
#include "match3/model/board/GameData.h"
#include "match3/popups/DetainmentTip.h"
#include "match3/scene/LevelHooks.h"
#include "match3/view/elements/ElementRes.h"

namespace Game {

namespace {

/// Among the level observers, after the core's own bookkeeping and before the race's; among the stakes of a level given
/// up, before the win streak's, which it outranks.
constexpr int kLevelOrder = 250;
/// Below the race's ranking on the level start view.
constexpr int kPanelOrder = 30;
constexpr const char* kTexts = "SuperLightBallText/SuperLightBallText.xml";

SuperLightBallData& Ball() {
    return SuperLightBallData::Current();
}

void RegisterLevels() {
    LevelHooks& level = LevelHooks::Instance();
    // The power is read once, as the level is set up: the win that fills the ball is still played without it.
    level.OnLoading.Add(kLevelOrder, &SuperLightBallData::InitSuperLightBall);
    level.OnWon.Add(kLevelOrder, [](GameData&) { SuperLightBallData::LevelCompleted(); });
    level.OnLost.Add(kLevelOrder, [](GameData&) { SuperLightBallData::LevelFailed(); });
    // A level cut short by closing the game is a lost one.
    DataHooks::Instance().LevelAbandoned.Add(kLevelOrder, &SuperLightBallData::LevelFailed);
    Global<Stakes>().Resident.Add(kLevelOrder, []() -> std::optional<Stake> {
        if (!SuperLightBallData::IsSuperLightBallActive()) {
            return std::nullopt;
        }
        // The super rainbow piece as the board draws it.
        return Stake{ElementRes::GetElementSprite("Elements-Effect_51"),
                     ZDLocalizedString::Localized("SuperLightBall.Lose", kTexts),
                     ZDLocalizedString::Localized("SuperLightBall.Title", kTexts)};
    });
}

void OpenHelp() {
    AlertManager::Instance().PopView<HelpSuperLightBallView>(AlertType::HelpSuperLightBallView);
}

/// The ball's button under the level start view's card: how far it has filled, and a tap for its help.
void RegisterStartPanel() {
    constexpr float kCardLift = 0;
    LevelHooks::Instance().StartPanels.Add(
        kPanelOrder,
        {.TemplateKey = "LightBall/SuperLightBallPanel",
         .IsShown = &SuperLightBallData::IsSuperLightBallOpen,
         .Init =
             [](GameObject& panel, GameData&) {
                 SuperLightBallData& ball = Ball();
                 const int shown = std::min(ball.Progress, SuperLightBallData::FullProgress);
                 Stagecraft::Write(panel, "ProgressText",
                                   fmt::format("{}/{}", shown, SuperLightBallData::FullProgress));
                 if (const Ref<GameObject> fill = panel.Find("Progress/Fill")) {
                     fill->SetLocalScale({static_cast<float>(shown) / SuperLightBallData::FullProgress, 1, 1});
                 }
                 Stagecraft::Show(panel, "Active", ball.IsActive());
                 if (const Ref<ZDButton> button = panel.Get<ZDButton>()) {
                     button->OnClickedEvent.Add([] {
                         Ball().IsFinishLevelGuide = true;
                         DataManager::SaveUserData();
                         OpenHelp();
                     });
                 }
             },
         .Lift = kCardLift,
         // The first time, the start view points at it.
         .IsGuideDue = [] { return !Ball().IsFinishLevelGuide; },
         .GuideShown =
             [] {
                 Ball().IsFinishLevelGuide = true;
                 DataManager::SaveUserData();
             }});
}

void UnlockBall(const Action<>& complete) {
    Ball().UpdateDisplayProgress();
    DataManager::SaveUserData();
    EventSystemHelper::SetTouchEnable(true, 30);
    const Ref<UnlockSuperLightBallView> view =
        AlertManager::Instance().PopView<UnlockSuperLightBallView>(AlertType::UnlockSuperLightBallView);
    if (!view) {
        complete();
        return;
    }
    view->OnStartFly = [](const Ref<GameObject>& ball) {
        RewardsEffect::Instance().SetRoot(EffectMgr::GetTopTransform());
        RewardsEffect::Instance().PlayFlyToMiddle(ball, {});
    };
    view->OnAlertDidDismiss.Add(SelfContained(complete));
}

void RegisterTask() {
    MainTaskFactory::Register({.TaskType = EMainTaskType::UnlockSuperLightBall,
                               .IsEnable = [] { return Ball().IsPlayActive(); },
                               .Run = UnlockBall,
                               .IsForce = true,
                               .Stage =
                                   [](TaskStage) {
                                       UserData& user = DataManager::CurrentUser();
                                       user.UnlockedLevelID =
                                           std::max(user.UnlockedLevelID, SuperLightBallData::OpenLevel + 10);
                                       Ball().Progress = SuperLightBallData::FullProgress - 1;
                                       Ball().AddProgress();
                                       DataManager::SaveUserData();
                                   }});
}

}  // namespace

void RegisterLightBall() {
    UserData::Records().Add<SuperLightBallData>(SuperLightBallData::CoderKey);
    RegisterComponents<UnlockSuperLightBallView, HelpSuperLightBallView>();
    RegisterLevels();
    RegisterStartPanel();
    RegisterTask();
}

}  // namespace Game
