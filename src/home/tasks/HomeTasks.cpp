/*
 * Registers the home screen's popup tasks with the task factory: rewards, booster unlocks,
 * prompts, consent, links and guide steps. Each task pairs a test for whether it is due with a run
 * function, and some add a stage function that sets up the state the test looks for. A run
 * function must see that its completion callback is called, or the queue would wait on it. Several
 * also turn touch back on before they show anything. Guide steps share one wrapper, which drops
 * the rest of the main queue before the guide appears.
 */
#include "home/tasks/HomeTasks.h"

#include "app/data/AppInfo.h"
#include "app/data/DataBase.h"
#include "app/data/DataManager.h"
#include "app/data/FileConfig.h"
#include "app/data/UserData.h"
#include "app/startup/AppLifeCycle.h"
#include "app/startup/InAppEventManager.h"
#include "app/util/Cache.h"
#include "app/util/PraiseHelper.h"
#include "app/views/EventSystemHelper.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/presentation/popups/UnlockPropView.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/PlayData.h"
#include "framework/platform/ZDInAppReview.h"
#include "home/guides/GuideData.h"
#include "home/guides/GuideMainData.h"
#include "home/help/HelpData.h"
#include "home/rooms/data/RoomData.h"
#include "home/rooms/popups/EarnStartsView.h"
#include "home/scene/Popups.h"
#include "home/screen/HomeHooks.h"
#include "home/screen/HomeView.h"
#include "home/screen/MainView.h"
#include "home/story/StoryData.h"
#include "home/tasks/ControllerManager.h"
#include "home/tasks/DeepLinks.h"
#include "home/tasks/SavesNotices.h"
#include "merge/state/MergeHelper.h"

namespace Game {

namespace {

UserData& User() {
    return DataManager::CurrentUser();
}

void ReleaseTouch() {
    EventSystemHelper::SetTouchEnable(true);
}

// Finds the booster whose level is the current one, unless that level was already handled. At
// level 14 with PropUnlockedLevel 8 the answer is Darts; once 14 is recorded it is None. A level
// between two rows, such as 15, gives None as well.
PropID BoosterUnlockedNow() {
    constexpr std::pair<int, PropID> kUnlocks[] = {
        {8, PropID::Hammer}, {14, PropID::Darts}, {17, PropID::Magnet}, {19, PropID::Shuffle}};
    for (const auto& [level, booster] : kUnlocks) {
        if (level == User().CurrentLevelID() && level != User().GetGuideData().PropUnlockedLevel) {
            return booster;
        }
    }
    return PropID::None;
}

void UnlockBooster(const Action<>& complete) {
    constexpr int kFreeBoosters = 3;
    constexpr float kFlightSeconds = 1.2f;
    // Must be read before the level is recorded on the next line, after which the lookup would
    // return None.
    const PropID booster = BoosterUnlockedNow();
    User().GetGuideData().SetUnlockedLevel(User().CurrentLevelID());
    User().GetBagData().Add(booster, kFreeBoosters);
    // Saved before the popup opens, so the boosters are kept and not granted twice if the app
    // closes while it shows.
    DataManager::SaveUserData();
    ReleaseTouch();
    // Runs when the popup has gone. The queue goes on 1.2 seconds after the icons start to fly.
    const auto fly = [id = ToInt(booster), complete] {
        HomeView::Instance()->InitRewardPlayInfo();
        RewardsEffect::Instance().StartPlayEffect();
        // One pair of id and count for each free booster, so the three pairs must be kept in step
        // with kFreeBoosters.
        RewardsEffect::Instance().PlayRewards({id, 1, id, 1, id, 1}, RewardsEffect::PosGroupType::Group2);
        Tween::After(kFlightSeconds, complete);
    };
    if (const auto view = PopThen<UnlockPropView>(AlertType::UnlockPropView, SelfContained(fly))) {
        view->Init(booster, kFreeBoosters);
    }
}

bool IsPromptDue() {
    constexpr int kPromptLevel = 3;
    // Only at level 3 exactly: a player who passes it without accepting is not asked at level 4.
    return !User().IsAcceptPrompt && User().CurrentLevelID() == kPromptLevel;
}

void ShowPrompt(Action<> complete) {
    Tween::After(1, SelfContained([complete = std::move(complete)] {
                     // Touch comes back only now, after the delay, just before there is a popup to
                     // answer.
                     ReleaseTouch();
                     PopThen(AlertType::PromptView, SelfContained([complete] {
                                 Log::Info("MainTaskPromptView OnDiss!!!!!");
                                 complete();
                             }));
                 }));
}

bool IsConsentDue() {
    return DataManager::SharedAppInfo().ShouldAutoPopupUMPConsent();
}

/// Asks a player who refused personalised advertising to think again.
void AskForConsent(const Action<>& complete) {
    // Tested again although the task's own test is the same, because the answer may have changed
    // between the two; the queue must still be told to go on.
    if (!IsConsentDue()) {
        complete();
        return;
    }
    ReleaseTouch();
    // Counted before the popup opens, so an ask counts however the player leaves it.
    DataManager::SharedAppInfo().AddAutoPopupUMPConsentTimes();
    PopThen(AlertType::AdvertiseView, complete);
}

bool IsPraiseDue() {
    return Cache::Instance().MainSource == MainSource::PuzzleComplete && PraiseHelper::HasPraise() &&
           PraiseHelper::IsLevelPassReview(User().CurrentLevelID());
}

void AskForPraise(const Action<>& complete) {
    // Completion does not wait for the review dialog, and a device without in-app review just
    // moves on.
    if (ZDInAppReview::IsSupportInAppReview()) {
        PraiseHelper::TryShowInAppReview();
    }
    complete();
}

/// For a player who left the merge game to play a level.
void StartLevelShortly(const Action<>& complete) {
    constexpr float kPauseSeconds = 0.3f;
    if (!AlertManager::Instance().IsHavePopView() && MainView::Instance()->IsInMain()) {
        const Ref<HomeView> home = HomeView::Instance();
        // Blocks clicks during the 0.3 second pause, so that nothing else is started before the
        // level; the delayed step lifts it first.
        home->IsStopClick = true;
        Tween::After(kPauseSeconds, Bind(home, [home] {
                         home->IsStopClick = false;
                         home->OnStartGameByEvent();
                     }));
    }
    // Called at once, so the queue can finish while the level start is still waiting.
    complete();
}

/// After a won level, the icons of the events that it fed fly home, and their progress shows.
void PlayEventsGameBack(Action<> complete) {
    ReleaseTouch();
    HomeHooks::PlayGameBacks(std::move(complete));
}

void PayLevelRewards(const Action<>& complete) {
    ReleaseTouch();
    // A failure while handing over must not hold the queue.
    try {
        // Normally the callback is handed over and ShowGameBack decides when the queue goes on;
        // the handler below calls it after an exception.
        HomeView::Instance()->ShowGameBack(complete);
    } catch (const std::exception& exception) {
        Log::Exception(exception, "MainTaskGameBack");
        complete();
    }
}

/// The guided earn-sticks popup of the help build view, whose play button starts the next level.
void OfferFirstLevel() {
    // Raised before the popup is made, so it is already set for whatever reads it while the popup
    // opens.
    Cache::Instance().IsInHelpBuildGuide = true;
    if (const auto view = AlertManager::Instance().PopView<EarnStartsView>(AlertType::EarnMagicStickView)) {
        view->PlayOnEvent.Add([] { HomeView::Instance()->OnStartGame(); });
    }
}

bool IsHelpGuideAt(HelpGuideID step) {
    return User().GetHelpData().GuideID == step;
}

void RegisterGuideSteps() {
    using enum EMainTaskType;
    constexpr int kSticksWorthAGuide = 3;
    const auto isNewInHelpHouse = [] { return Cache::IsNewPlayerHaveHelp() && Cache::IsHelpPage(); };

    // Each step is saved as soon as it is shown. A player who left before winning the sticks for the first task is
    // sent to the level again, the way the build view sent them, and one who left before spending them is pointed
    // at the build button again. A win at a later try pays fewer sticks, still worth the guide when they buy a task.
    const auto canBuild = [] {
        // Three sticks are enough by themselves; with fewer, the current help room must report a
        // building task count above 0.
        return User().CurrentMagicStick() >= kSticksWorthAGuide ||
               DataManager::GetHelpCurRoom().GetBuildingTaskCount() > 0;
    };
    const auto isFirstTaskLeft = [] {
        const RoomData& room = DataManager::GetHelpCurRoom();
        // True only in room 1 with no task finished, so a player further on isn't led back to the
        // start.
        return room.RoomID == 1 && room.ReturnFinishTaskNum() == 0;
    };
    const auto isDue = [=] {
        if (!isNewInHelpHouse()) {
            return false;
        }
        // At this step either condition will do. With no sticks, room 1 and nothing finished, the
        // guide is due and the run below offers a level instead of the build button.
        if (IsHelpGuideAt(HelpGuideID::EnterHelpBuild)) {
            return canBuild() || isFirstTaskLeft();
        }
        // After the guide has ended both conditions are needed: the first task is still open and
        // the player can pay for it.
        return IsHelpGuideAt(HelpGuideID::End) && isFirstTaskLeft() && canBuild();
    };
    // The lambdas are captured by value because the factory keeps them after this function has
    // returned; references to these locals would dangle.
    RegisterGuideStep(HelpGuideEnterBuild, isDue, [=] {
        // The due test lets through two steps only, so any step other than EnterHelpBuild is End
        // here, and the player just needs the pointer.
        if (!IsHelpGuideAt(HelpGuideID::EnterHelpBuild)) {
            HomeView::Instance()->ShowHelpBuildPointer();
        } else if (canBuild()) {
            HomeView::Instance()->ShowEnterHelpBuildGuide();
        } else {
            // Reached only when the player can't build, which the due test allows just while the
            // first task is left.
            OfferFirstLevel();
        }
    });
    RegisterGuideStep(
        FinishHelpBuildGuide,
        [=] { return isNewInHelpHouse() && Cache::IsUnlockMainPL() && GuideMainData::HasGuide(GuideID::PlotOpen); },
        [] { HomeView::Instance()->ShowFinishFirstHelpBuildGuide(); });
    // Offered on the house page only, and only while the help guide has not begun.
    RegisterGuideStep(
        OldPlayerEnterHelp,
        [] { return Cache::IsOldPlayer190() && Cache::IsHome() && IsHelpGuideAt(HelpGuideID::None); },
        [] { HomeView::Instance()->ShowOldPlayerEnterHelpGuide(); });
}

void RegisterMergeGuideSteps() {
    using enum EMainTaskType;
    const auto isAt = [](GuideID id) { return User().GetGuideData().MergeGuideID == id; };
    // This step and the next one both accept OpenMergeMap, but one needs the player outside the
    // town and the other inside it, so they are never due together.
    RegisterGuideStep(
        MergeGuide, [=] { return MergeHelper::IsOpenMergeGame() && isAt(GuideID::OpenMergeMap) && !Cache::IsTown(); },
        [] { HomeView::Instance()->ShowMergeGuide(); });
    // The town runs this guide itself; the task only keeps other popups off it.
    RegisterGuideStep(
        MergeGuideBuild, [=] { return Cache::IsTown() && (isAt(GuideID::OpenMergeMap) || isAt(GuideID::UnlockBuild)); },
        [] {});
    RegisterGuideStep(
        MergeGalleryGuide,
        [] { return Cache::IsTown() && MergeHelper::IsMergeGalleryLevel() && !MergeHelper::IsOpenMergeGallery(); },
        [] { HomeView::Instance()->ShowMergeGalleryGuide(); });
}

}  // namespace

// Wraps a guide as a forced task. The guide is shown and the task completes straight after,
// without waiting for the player to finish the guide.
void RegisterGuideStep(EMainTaskType kind, std::function<bool()> isDue, std::function<void()> show) {
    // The house's guide steps are logged as they start, but for the one that ends the first rescue.
    const bool isHouseStep = kind >= EMainTaskType::PLPlotOpen && kind <= EMainTaskType::OldPlayerHelpGuidePlotOpen &&
                             kind != EMainTaskType::FinishHelpBuildGuide;
    const auto run = [kind, isHouseStep, show = std::move(show)](const Action<>& complete) {
        if (isHouseStep) {
            Log::Info("MainTask{} Run", EnumName(kind));
        }
        // Comes before the guide is shown, so that no queued popup follows on top of it. The
        // callback is still called afterwards, though the queue has already left its slot.
        ControllerManager::ClearMainTaskQueue();
        show();
        complete();
    };
    MainTaskFactory::Register({.TaskType = kind, .IsEnable = std::move(isDue), .Run = run, .IsForce = true});
}

// Fills the factory with the home tasks. The stage functions overwrite real user data or flags, so
// they are meant for setting up a popup and not for normal play.
void RegisterHomeTasks() {
    using enum EMainTaskType;
    constexpr int kHammerLevel = 8;
    constexpr int kPromptLevel = 3;
    constexpr int kCoinsOfALevel = 120;
    MainTaskFactory::Register({.TaskType = UnlockedProp,
                               .IsEnable = [] { return BoosterUnlockedNow() != PropID::None; },
                               .Run = UnlockBooster,
                               .IsForce = true,
                               .Stage =
                                   [](TaskStage) {
                                       // Level 8 is the Hammer row of the unlock table, and the
                                       // recorded level 0 matches no row, so the unlock does not
                                       // count as handled.
                                       User().UnlockedLevelID = kHammerLevel;
                                       User().GetGuideData().SetUnlockedLevel(0);
                                   }});
    MainTaskFactory::Register({.TaskType = SavesUnreadable,
                               .IsEnable = &SavesNotices::IsUnreadableDue,
                               .Run = &SavesNotices::TellUnreadable,
                               .IsForce = true,
                               .IsMustShow = true,
                               .Stage = [](TaskStage) { DataBase::HoldSaves(FileConfig::UserDataFile()); }});
    SavesNotices::Register();
    MainTaskFactory::Register(
        {.TaskType = PromptView, .IsEnable = IsPromptDue, .Run = ShowPrompt, .IsForce = true, .Stage = [](TaskStage) {
             // Must be the same level as the one IsPromptDue compares with; the two constants are
             // separate.
             User().UnlockedLevelID = kPromptLevel;
             User().IsAcceptPrompt = false;
         }});
    // Asked once, since it is a one-shot flag; the stage raises it again for the ask.
    MainTaskFactory::Register({.TaskType = PopPLGameStart,
                               .IsEnable = [] { return std::exchange(Cache::Instance().IsPopPlGameStart, false); },
                               .Run = StartLevelShortly,
                               .Stage = [](TaskStage) { Cache::Instance().IsPopPlGameStart = true; }});
    MainTaskFactory::Register(
        {.TaskType = DeepLink, .IsEnable = DeepLinks::IsPending, .Run = DeepLinks::Follow, .Stage = [](TaskStage) {
             // Sets the room target, which Follow puts ahead of any event name.
             InAppEventManager::Instance().EventRoom = "playground";
         }});
    MainTaskFactory::Register({.TaskType = GameBack,
                               .IsEnable = [] { return User().GetPlayData().HasPlayReward(); },
                               .Run = PayLevelRewards,
                               .Stage =
                                   [](TaskStage stage) {
                                       // Stages 120 coins when the popup is to be due, and 0 for
                                       // any other stage.
                                       User().GetPlayData().SetMainSuccess(stage == TaskStage::Due ? kCoinsOfALevel
                                                                                                   : 0);
                                   }});
    MainTaskFactory::Register({.TaskType = TreasureGameBack,
                               .IsEnable = [] { return PlayData::IsWinGameBack() && HomeHooks::IsGameBackDue(); },
                               .Run = PlayEventsGameBack,
                               .Stage = [](TaskStage) { Cache::Instance().IsWinGameBack = true; }});
    // The values fill TaskType, IsEnable and Run in that order; the remaining fields keep their
    // defaults, so this task has no stage function.
    MainTaskFactory::Register({EMainTaskType::AdConsent, IsConsentDue, AskForConsent});
    MainTaskFactory::Register({Praise, IsPraiseDue, AskForPraise});
    RegisterGuideSteps();
    RegisterMergeGuideSteps();
}

}  // namespace Game
