// The collect event: a day's loop of activities that won levels feed, so the driver can stage any activity at any
// count and look at its popups.

#include "app/config/ConfigManager.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "app/views/AlertManager.h"
#include "economy/wallet/PlayData.h"
#include "events/collect/CollectData.h"
#include "events/collect/CollectHelper.h"
#include "events/collect/CollectViews.h"
#include "events/collect/MatchCollectData.h"
#include "framework/coding/ZDEncoder.h"
#include "home/screen/HomeView.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {
namespace {

using namespace Game;

constexpr int kOpenLevel = 30;

CollectData& Collect() {
    return CollectData::Current();
}

/// The running activity, after the event has been opened if it was not.
CollectActivityData& Running() {
    CollectData& collect = Collect();
    if (!collect.IsOpen) {
        collect.OpenCollect();
    }
    if (collect.CollectActivityList.empty()) {
        collect.AddNextLoopCollectActivity();
    }
    return collect.CollectActivityList.front();
}

/// Replaces the running activity with a fresh one of that kind (its collect name index, 1 to 7).
void SetKind(int64_t kind) {
    const CollectTargetTypeAndType pair = CollectHelper::GetCollectTargetTypeAndType(static_cast<int>(kind));
    if (pair.Type == CollectType::None) {
        throw std::runtime_error(fmt::format("no collect activity is of kind {}", kind));
    }
    Running() = CollectActivityData(pair.Type, pair.TargetType);
    Collect().ClearNewCollectActivityList();
    DataManager::SaveUserData();
}

/// The running activity's real count, as won levels would have raised it; its button and popups show the rest.
void SetCount(int64_t count) {
    CollectActivityData& activity = Running();
    activity.CurrentCollectNum = static_cast<int>(std::clamp<int64_t>(count, 0, activity.GetCollectTarget()));
    DataManager::SaveUserData();
}

/// The same for the count that the popups and the button have shown.
void SetDisplay(int64_t count) {
    Running().DisplayCollectNum = static_cast<int>(count);
    DataManager::SaveUserData();
}

/// Claims the steps of a three-step activity up to that one.
void SetClaimed(int64_t steps) {
    CollectActivityData& activity = Running();
    for (int step = 1; step <= steps; ++step) {
        activity.ClaimReward_More(step);
    }
    DataManager::SaveUserData();
}

/// What the level being played has gathered of the running activity's type, as its clears would have counted.
void SetGathered(int64_t count) {
    auto& counts = DataManager::CurrentUser().GetPlayData().EventRecords.Get<MatchCollectData>();
    switch (Running().collectType) {
        case CollectType::Red: counts.RedCount = static_cast<int>(count); break;
        case CollectType::Bomb: counts.BombValue = static_cast<int>(count); break;
        case CollectType::Top: counts.TopCount = static_cast<int>(count); break;
        case CollectType::Rainbow: counts.RainbowValue = static_cast<int>(count); break;
        default: break;
    }
    DataManager::SaveUserData();
}

/// The running activity gathered and claimed in full, as by a player who has claimed each step and not closed its
/// popup yet: later levels raise nothing and bring no claim popup.
void SetDone(int64_t done) {
    if (done == 0) {
        return;
    }
    CollectActivityData& activity = Running();
    activity.CurrentCollectNum = activity.DisplayCollectNum = activity.GetCollectTarget();
    activity.IsGetSingleReward = activity.IsGetMoreReward_1 = activity.IsGetMoreReward_2 = activity.IsGetMoreReward_3 =
        true;
    DataManager::SaveUserData();
}

/// An activity of that kind at that count, seen by a player who knows the help.
Exhibit ActivityAt(std::string name, int kind, int count, int claimed = 0, bool ended = false) {
    return {.Name = std::move(name),
            .Open =
                [kind, count, claimed, ended](Driver&) {
                    Collect().IsFinishGuide = true;
                    SetKind(kind);
                    SetCount(count);
                    SetDisplay(count);
                    SetClaimed(claimed);
                    if (ended) {
                        Collect().EndTime = TimeUtil::Now() - 1;
                    }
                    CollectActivityData& activity = Running();
                    const AlertType type =
                        activity.IsMore() ? AlertType::CollectMainView_More : AlertType::CollectMainView_Single;
                    AlertManager::Instance().PopView<CollectMainView>(type)->Init(&activity);
                },
            .Level = kOpenLevel,
            .Prepare = &EventPlugins::SettleAll};
}

void AddPopups(Exhibits& popups) {
    // A three-step activity of 70, 150 and 290 red pieces, and single targets of 150 red or 24 tops.
    popups.push_back(ActivityAt(EnumName(AlertType::CollectMainView_More), CollectHelper::MultiCollectRed, 40));
    popups.push_back(ActivityAt("CollectMainView_More_Ready", CollectHelper::MultiCollectBomb, 160));
    popups.push_back(ActivityAt("CollectMainView_More_Claimed", CollectHelper::MultiCollectTop, 30, 2));
    popups.push_back(ActivityAt("CollectMainView_More_Rainbow", CollectHelper::MultiCollectRainbow, 0));
    popups.push_back(ActivityAt("CollectMainView_More_Ended", CollectHelper::MultiCollectRed, 80, 0, true));
    popups.push_back(ActivityAt(EnumName(AlertType::CollectMainView_Single), CollectHelper::SingleCollectRed, 60));
    popups.push_back(ActivityAt("CollectMainView_Single_Ready", CollectHelper::SingleCollectTop, 24));
    popups.push_back(ActivityAt("CollectMainView_Single_Rainbow", CollectHelper::SingleCollectRainbow, 5));
    Exhibit guide = ActivityAt("CollectMainView_Guide", CollectHelper::MultiCollectBomb, 20);
    guide.Open = [open = guide.Open](Driver& driver) {
        open(driver);
        Collect().IsFinishGuide = false;
    };
    guide.SettleSeconds = 3;
    popups.push_back(std::move(guide));
    for (const auto& [type, collect] : {std::pair{AlertType::HelpCollectView_Bomb, CollectType::Bomb},
                                        {AlertType::HelpCollectView_Top, CollectType::Top},
                                        {AlertType::HelpCollectView_Rainbow, CollectType::Rainbow}}) {
        popups.push_back(
            {.Name = EnumName(type),
             .Open = [type,
                      collect](Driver&) { AlertManager::Instance().PopView<HelpCollectView>(type)->Init(collect); },
             .Level = kOpenLevel,
             .SettleSeconds = 2.5f});
    }
}

}  // namespace

EventPlugin CollectPlugin() {
    EventPlugin plugin{.Name = "collect"};
    plugin.Counters = {{"kind", &SetKind},       {"count", &SetCount},       {"display", &SetDisplay},
                       {"claimed", &SetClaimed}, {"gathered", &SetGathered}, {"done", &SetDone}};
    AddPopups(plugin.Popups);
    plugin.MainViews = {"CollectMainView_More", "CollectMainView_Single"};
    plugin.Holdings = [](const auto& add) {
        const CollectData& collect = Collect();
        add("collect open", fmt::format("{} until {}", collect.IsOpen, collect.EndTime));
        std::string loop;
        for (const int kind : collect.LoopCollectActivityList) {
            loop += std::to_string(kind);
        }
        add("collect loop", fmt::format("{} next {}", loop, collect.NextLoopCollectActivityIndex));
        for (const CollectActivityData& activity : collect.CollectActivityList) {
            add(fmt::format("collect {}",
                            CollectHelper::GetCollectNameIndex(activity.collectType, activity.collectTargetType)),
                fmt::format("{} of {}, claimed {}{}{}{}", activity.CurrentCollectNum, activity.GetCollectTarget(),
                            activity.IsGetSingleReward, activity.IsGetMoreReward_1, activity.IsGetMoreReward_2,
                            activity.IsGetMoreReward_3));
        }
    };
    plugin.Poke = [](Driver&) {
        const Ref<HomeView> home = HomeView::Instance();
        if (home && home->HasHotButtons() && !Collect().CollectActivityList.empty()) {
            home->HotButtons().OnHotButtonEvent(
                CollectHelper::GetButtonType(Collect().CollectActivityList.front().collectType));
        }
    };
    plugin.TakeDay = [] {
        EventPlugin::Day day{.Ran = Collect().IsOpen, .Paid = CollectData::TakePaid()};
        if (Collect().IsOpen) {
            day.Running = DatedRound(0, Collect().EndTime);
            // A round of each day window: on a clock set back, another day's round may end at the same moment of the
            // device's clock as the one before it did.
            if (Collect().Window > 0) {
                day.Running->Id += " of the day from " + DatedRound(0, Collect().Window).Id.substr(6);
            }
            day.Running->CameBack = Collect().CameBack;
        }
        return day;
    };
    plugin.RecordSize = [] {
        ZDEncoder coder;
        Collect().EncodeWithCoder(coder);
        return coder.Text().size();
    };
    // A player past the unlock level has had today's event open, seen its first activity and its help.
    plugin.Settle = [] {
        if (DataManager::CurrentUser().CurrentLevelID() < ConfigManager::GetGlobalConfigInt("51")) {
            return;
        }
        CollectData& collect = Collect();
        collect.IsFinishGuide = true;
        if (collect.CouldCloseCollect()) {
            collect.CloseCollect();
        }
        if (!collect.IsOpen) {
            collect.OpenCollect();
        }
        collect.ClearNewCollectActivityList();
        DataManager::SaveUserData();
    };
    plugin.Counters["seen"] = [settle = plugin.Settle](int64_t) { settle(); };
    return plugin;
}

}  // namespace Playtest
