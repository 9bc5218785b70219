/*
 * Ties the collect event to the level being played, the home screen, the saved data and the tasks.
 * The start of a level clears its counts and fixes in Cache whether the level counts; play then
 * adds to them, and a win hands them to CollectData. Back on the home screen the same counts are
 * read again for the flight into the buttons, which works because they are cleared at the next
 * start and not at the win. RegisterCollect makes all these registrations, and the handlers look
 * up the event and the counts when they run.
 */
#include "events/collect/RegisterCollect.h"

#include "app/data/DataConstant.h"
#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "app/data/MissionProgress.h"
#include "app/data/UserData.h"
#include "app/util/Cache.h"
#include "app/views/AlertManager.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/wallet/PlayData.h"
#include "engine/scene/ComponentRegistry.h"
#include "events/collect/CollectButton.h"
#include "events/collect/CollectData.h"
#include "events/collect/CollectHelper.h"
#include "events/collect/CollectTasks.h"
#include "events/collect/CollectViews.h"
#include "events/collect/MatchCollectData.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/hotbuttons/HotButtonController.h"
#include "home/screen/HomeHooks.h"
#include "home/screen/HomeView.h"
#include "match3/model/board/CollectCounting.h"
#include "match3/model/board/GameData.h"
#include "match3/popups/DetainmentTip.h"
#include "match3/scene/LevelHooks.h"

namespace Game {
namespace {

/// Among the level observers, after the pass's medals; among the home screen's flights, after the pass's.
constexpr int kOrder = 280;
/// The left column's buttons, below the other events'.
constexpr int kButtonOrder = 900;
constexpr const char* kTexts = "Collect/Collect.xml";

CollectData& Collect() {
    return CollectData::Current();
}

MatchCollectData& LevelCounts() {
    return DataManager::CurrentUser().GetPlayData().EventRecords.Get<MatchCollectData>();
}

// Kinds outside the four are dropped without a word, so the caller need not sort them out first.
void AddToLevel(MatchCollectType type, int count) {
    MatchCollectData& counts = LevelCounts();
    switch (type) {
        case MatchCollectType::Red: counts.AddRedCount(count); break;
        case MatchCollectType::Bomb: counts.AddBombValue(count); break;
        case MatchCollectType::Top: counts.AddTopCount(count); break;
        case MatchCollectType::Rainbow: counts.AddRainbowValue(count); break;
        default: break;
    }
}

void RegisterLevels() {
    CollectCounting& counting = CollectCounting::Instance();
    counting.Starting = [] {
        // The clock may have been put right since the home screen was entered: a round opened under it keeps to its
        // day before the level asks whether it runs.
        if (Collect().KeepToWindow()) {
            DataManager::SaveUserData();
        }
        // Taken once for the whole level: the win handler below reads this flag and not the clock.
        Cache::Instance().IsCollect = Collect().IsActive();
        LevelCounts().ResetMatchCollectData();
    };
    counting.IsCounted = [](MatchCollectType type) { return Collect().NeedShowCollectInGame(type); };
    counting.Add = &AddToLevel;
    // A level started while the event was active counts, even when it is won after midnight.
    LevelHooks::Instance().OnWon.Add(kOrder, [](GameData& level) {
        if (Cache::Instance().IsCollect) {
            // Comes before the handover, so that whatever the leftover moves add to the counts is
            // still included.
            level.RemainMovesToCollect(level.Moves);
            Collect().AddLevelCollect(&LevelCounts());
        }
    });
    Global<Stakes>().TimeLimited.Add(kOrder, []() -> std::optional<Stake> {
        if (!Collect().IsShowCollectDetainment()) {
            return std::nullopt;
        }
        const CollectType type = Collect().GetDetainmentCollectType();
        const int count = Collect().GetDetainmentCollectNum();
        // The same title text as in the popups; it serves as the stake's heading and is also put
        // into the warning.
        const std::string title = ZDLocalizedString::Localized(fmt::format("Collect.Title{}", ToInt(type)), kTexts);
        return Stake{.Picture = Sprite::Load(CollectHelper::GetCollectRetentionIconName(type)),
                     .Warning = Strings::Format(ZDLocalizedString::Localized("Collect.Lose", kTexts), title),
                     .Title = title,
                     .Decorate = SelfContained([count](GameObject& picture) {
                         // What is at stake is counted, and so not crossed out.
                         Stagecraft::Show(picture, "Lose", false);
                         // A count of 12 reads x12.
                         Stagecraft::Write(picture, "Num", fmt::format("x{}", count));
                     })};
    });
}

// `closed` is called on each path: at once when there is no activity or no popup, otherwise when
// the popup is dismissed. A new early return has to call it too, or the button's caller would not
// learn that the click is over.
void OpenView(CollectType type, const Action<>& closed) {
    Log::Info("CollectHotButton OnClick");
    CollectActivityData* activity = Collect().GetCollectActivityData(type);
    if (!activity) {
        Log::Error("collectActivityData is null");
        closed();
        return;
    }
    Ref<CollectMainView> view;
    if (activity->IsMore()) {
        view = AlertManager::Instance().PopView<CollectMainView_More>(AlertType::CollectMainView_More);
        if (!view) {
            Log::Error("collectMainView_More is null");
        }
    } else if (activity->IsSingle()) {
        view = AlertManager::Instance().PopView<CollectMainView_Single>(AlertType::CollectMainView_Single);
        if (!view) {
            Log::Error("collectMainView_Single is null");
        }
    }
    if (!view) {
        closed();
        return;
    }
    view->Init(activity);
    view->OnAlertDidDismiss += SelfContained([closed](BaseView*) { closed(); });
}

void RegisterButtons() {
    for (const auto& [type, name] : {std::pair{CollectType::Red, "Red"},
                                     {CollectType::Bomb, "Bomb"},
                                     {CollectType::Top, "Top"},
                                     {CollectType::Rainbow, "Rainbow"}}) {
        // One entry per type, with its own copies of type and name in the handlers. A button
        // counts as enabled while the event has an activity of its type.
        HotButtonController::Registry().Add(
            kButtonOrder, {.Type = CollectHelper::GetButtonType(type),
                           .Side = HotButton::Column::Left,
                           .IsEnable = [type] { return Collect().IsHaveCollectActivity(type); },
                           .AddressableKey = [name] { return fmt::format("Common/Button/CollectButton_{}", name); },
                           .OnClick = [type](const Action<>& closed) { OpenView(type, closed); },
                           // The running activities' buttons stand in the order of the player's list.
                           .ListPlace =
                               [type] {
                                   // Kept in a variable because both iterators below must come
                                   // from the same vector.
                                   const std::vector<CollectType> listed = Collect().GetCurrentCollectType();
                                   // The place is the index in the list: for Bomb, Red the Bomb
                                   // button gets 0 and the Red one 1, while a type that is not
                                   // listed gets 2, the list's length, and so comes after them.
                                   return static_cast<int>(std::ranges::find(listed, type) - listed.begin());
                               }});
    }
    // What a won level gathered flies from the middle of the screen into each activity's button, which then fills.
    HomeHooks::Instance().GameBacks.Add(
        kOrder, {.IsDue = [] { return Collect().IsOpen && Collect().NeedToShowCollectIconAni(); },
                 .Play =
                     [](const Action<>& done) {
                         const Ref<HomeView> home = HomeView::Instance();
                         // Set to one landing, not one per flight, so the home screen can go on
                         // with the first icon that arrives while others may still be on their
                         // way.
                         const Action<> first = Stagecraft::AfterAll(1, done);
                         bool flew = false;
                         for (const CollectActivityData& activity : Collect().CollectActivityList) {
                             const Ref<GameObject> button =
                                 home && home->HasHotButtons() ? home->HotButtons().GetHotButtonTF(
                                                                     CollectHelper::GetButtonType(activity.collectType))
                                                               : nullptr;
                             // An activity is passed over when this check fails or its button
                             // cannot be found, for instance while the home screen has no hot
                             // buttons.
                             if (!activity.DisplayCollectNumNoSyn() || !button) {
                                 continue;
                             }
                             flew = true;
                             const CollectType type = activity.collectType;
                             RewardsEffect::Instance().SetRoot(EffectMgr::GetTopTransform());
                             RewardsEffect::Instance().PlayGetCollectIcon(
                                 type, button->Position() + Vec3(2, 0, 0), button, LevelCounts().GetCollectNum(type),
                                 SelfContained([type, first] {
                                     ZDEventCenter::Instance().PostEvent(DataConstant::CollectProgressUpdate, type, 0);
                                     first();
                                 }));
                         }
                         // With no flight there is no landing to call `done`, so it is called
                         // here.
                         if (!flew) {
                             done();
                         }
                     }});
}

}  // namespace

void RegisterCollect() {
    RegisterComponents<CollectMainView_More, CollectMainView_Single, HelpCollectView, CollectButton>();
    // Both records are registered under their coder keys: the event's with the user data, the
    // level's with the play data, where LevelCounts looks it up.
    UserData::Records().Add<CollectData>(CollectData::CoderKey);
    PlayData::Records().Add<MatchCollectData>(MatchCollectData::CoderKey);
    WeeklyMission::MissionProgress::Declare(WeeklyMission::WeeklyMissionTaskType::CompleteCollection);
    RegisterLevels();
    RegisterCollectTasks();
    RegisterButtons();
    // The call stands to the left of ||, so it runs even when `save` is already true, and a true
    // set by an earlier handler is kept.
    DataHooks::Instance().Settled.Add(kOrder, [](bool& save) { save = Collect().TakeOwnEndBack() || save; });
}

}  // namespace Game
