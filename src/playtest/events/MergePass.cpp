/*
 * Puts the merge pass into chosen states for playtests and reports what it holds. The popups
 * registered by AddPopups reopen the season through StagePass at a given look, level and purchase
 * state, and then show one view on top of it. The counters and the settling step instead move on
 * the season the player already has. Both ways work on the same two current records, the pass and
 * its task list, so staging a popup replaces whatever progress a counter left there.
 */
#include "app/config/ConfigManager.h"
#include "app/config/GlobalConfig.h"
#include "app/data/DataManager.h"
#include "app/views/AlertManager.h"
#include "events/album/CardHelper.h"
#include "events/album/CardPackData.h"
#include "events/mergepass/MergePassConf.h"
#include "events/mergepass/MergePassData.h"
#include "events/mergepass/MergePassHelper.h"
#include "events/mergepass/MergePassMainView.h"
#include "events/mergepass/MergePassTaskData.h"
#include "events/mergepass/MergePassViews.h"
#include "framework/coding/ZDEncoder.h"
#include "home/screen/HomeView.h"
#include "merge/state/MergeData.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {

using namespace Game;

namespace {

MergePassData& Pass() {
    return MergePassData::Current();
}

MergePassTaskData& Tasks() {
    return MergePassTaskData::Current();
}

constexpr int kLevel = 60;
// Pairs a look with the suffix that its exhibits carry in their names, so another row here adds
// the whole set of views once more under its own suffix.
constexpr std::pair<MergePassUIType, const char*> kLooks[] = {{MergePassUIType::Vacation, "_Vacation"},
                                                              {MergePassUIType::Christmas, "_Christmas"}};

// Read from the configuration at each call, so staging and settling follow the configured level
// instead of a copy of it.
int OpenMergeLevel() {
    return ConfigManager::GetGlobalConfigInt(GlobalConfig::MergePassOpenLevel);
}

/// A season of this look, open now, at a level, with its tasks drawn and the first claims made.
void StagePass(MergePassUIType look, int level, bool vip, bool deluxe = false) {
    MergeData& merge = MergeData::Current();
    // Raises the merge level to the opening level but never lowers it: with an opening level of
    // 10, a player at 4 goes to 10 and one at 15 stays at 15.
    merge.MergeLevel = std::max(merge.MergeLevel, OpenMergeLevel());
    DataManager::SaveMergeData();
    MergePassData& pass = Pass();
    // The flag is cleared first so that PassOpen starts from a closed pass even when a season is
    // running. The look and the guide flag are written after it, so that they hold whatever the
    // opening itself chose.
    pass.IsOpen = false;
    pass.PassOpen();
    pass.UIType = look;
    pass.IsFinishGuide = true;
    // Relies on PassOpen having created the round; this line must not move above that call.
    MergePassRound& round = *pass.Round;
    // The deluxe pass includes the ordinary one, so asking for deluxe alone still marks both as
    // bought.
    round.IsBuyPass = vip || deluxe;
    round.IsBuyDeluxePass = deluxe;
    round.InitBoxRewardsList();
    // Points and level are written directly and have to agree: the total for the level plus 25
    // leaves the bar slightly filled. A larger surplus could reach into the next level if that
    // level needs few points.
    round.PassPointsNum = MergePassHelper::Table().GetAllNeedPointsNum(level) + 25;
    round.PassLevel = level;
    // Claims the levels below the current one, three at the most: level 1 claims nothing, level 3
    // claims 1 and 2, and level 38 claims 1 to 3, which leaves the later rewards unclaimed for the
    // views to show.
    for (int claimed = 1; claimed <= std::min(level - 1, 3); ++claimed) {
        round.ClaimFreeReward(claimed);
        round.ClaimPaidReward(claimed);
    }
    pass.Save();
    // Tasks are drawn first, because the progress below is reported against the drawn list.
    Tasks().PassStartInitTaskList();
    Tasks().AddTaskProgress(MergePassTaskTarget::Merge, 12);
    Tasks().AddTaskProgress(MergePassTaskTarget::Order, 2);
    // The progress above may already complete a task. Clearing the finished list keeps such a task
    // from bringing points into a view that should open at rest; exhibits that want finished tasks
    // call FinishTasks afterwards.
    Tasks().FinishPassTaskList.clear();
    Tasks().Save();
}

/// Tasks finished since the last visit, worth some points.
void FinishTasks() {
    // Has to run after StagePass, which empties the finished list at its end. These reports come
    // on top of the progress made there, so orders stand at 2 + 3 = 5 reported in all.
    Tasks().AddTaskProgress(MergePassTaskTarget::Order, 3);
    Tasks().AddTaskProgress(MergePassTaskTarget::Coin, 300);
}

void AddPopups(Exhibits& popups) {
    for (const auto& [look, suffix] : kLooks) {
        const std::string tail = suffix;
        // Wraps a plain function as an exhibit with the level, settling time and preparation that
        // these views share. The function is copied into the exhibit because it runs long after
        // this call has returned.
        const auto add = [&popups](std::string name, const std::function<void()>& open, float settle = 2) {
            popups.push_back({.Name = std::move(name),
                              .Open = [open](Driver&) { open(); },
                              .Level = kLevel,
                              .SettleSeconds = settle,
                              .Prepare = EventPlugins::SettleAll});
        };
        // Covers the views that need nothing but a staged season and their alert type. Everything
        // is captured by value, since the returned function outlives the loop that made it.
        const auto staged = [look](int level, bool vip, bool deluxe, AlertType type) {
            return [=] {
                StagePass(look, level, vip, deluxe);
                AlertManager::Instance().PopView(type);
            };
        };
        add("MergePassStartView" + tail,
            staged(1, false, false, MergePassHelper::GetMergePassStartViewAlertType(look)));
        add("MergePassFinishView" + tail,
            staged(12, true, false, MergePassHelper::GetMergePassFinishViewAlertType(look)));
        add("MergePassBuyView" + tail, staged(6, false, false, MergePassHelper::GetMergePassBuyViewAlertType(look)));
        add("MergePassBuyUpgradeView" + tail,
            staged(6, true, false, MergePassHelper::GetMergePassBuyUpgradeViewAlertType(look)));
        add("MergePassBuySuccessView" + tail,
            staged(6, true, false, MergePassHelper::GetMergePassBuySuccessViewAlertType(look)));
        add("MergePassBuyDeluxeSuccessView" + tail, [look] {
            StagePass(look, 6, true, true);
            AlertManager::Instance()
                .PopView<MergePassBuyDeluxeSuccessView>(
                    MergePassHelper::GetMergePassBuyDeluxeSuccessViewAlertType(look))
                ->InitBuyDeluxePass();
        });
        // The reward list is collected inside the function, after staging, so it belongs to the
        // unbought level 18 round and not to the season the player had when the plugin was built.
        add("MergePassBuyTipView" + tail, [look] {
            StagePass(look, 18, false);
            AlertManager::Instance()
                .PopView<MergePassBuyTipView>(MergePassHelper::GetMergePassBuyTipViewAlertType(look))
                ->InitRewards(MergePassHelper::SortPassRewardsList(Pass().GetAllRemainPaidRewards()));
        });
        add("MergePassBuyInEndView" + tail, [look] {
            StagePass(look, 14, false);
            AlertManager::Instance()
                .PopView<MergePassBuyInEndView>(MergePassHelper::GetMergePassBuyInEndViewAlertType(look))
                ->InitRewards(MergePassHelper::SortPassRewardsList(Pass().GetAllRemainPaidRewards()));
        });
        add("MergePassTaskStartView" + tail, [look] {
            StagePass(look, 4, false);
            AlertManager::Instance()
                .PopView<MergePassTaskStartView>(MergePassHelper::GetMergePassTaskStartViewAlertType(look))
                ->InitTask(Tasks().CurPassTaskList);
        });
        // Takes its name from the alert type and not from the suffix, so it changes with what the
        // helper returns for the look.
        add(std::string(EnumName(MergePassHelper::GetMergePassTaskFinishViewAlertType(look))), [look] {
            StagePass(look, 4, false, true);
            FinishTasks();
            const auto view = AlertManager::Instance().PopView<MergePassTaskFinishView>(
                MergePassHelper::GetMergePassTaskFinishViewAlertType(look));
            // The list is fetched once, so that the points and the rows shown come from the same
            // tasks. The view gets its point figures before the rows.
            const std::vector<MergePassTaskItemData> finished = Tasks().GetFinishTaskList();
            view->InitPointData(MergePassHelper::GetPointsNum(finished), MergePassHelper::GetNewPointsNum(finished),
                                true);
            view->InitView(finished);
        });
        add("MergePassMainView" + tail, staged(5, false, false, MergePassHelper::GetMergePassMainViewAlertType(look)));
        add("MergePassMainView_Bought" + tail,
            staged(12, true, false, MergePassHelper::GetMergePassMainViewAlertType(look)));
        add("MergePassMainView_Boxes" + tail,
            staged(38, true, true, MergePassHelper::GetMergePassMainViewAlertType(look)));
        // Tasks finished since the last visit: their points, then the bar and the rows play up.
        add(
            "MergePassMainView_Progress" + tail,
            [look] {
                // The order matters: staging clears the finished tasks, FinishTasks adds new ones,
                // and only then does the view open and find them.
                StagePass(look, 4, false);
                FinishTasks();
                AlertManager::Instance().PopView(MergePassHelper::GetMergePassMainViewAlertType(look));
            },
            3);
        // The first visit's guide.
        add("MergePassMainView_Guide" + tail, [look] {
            StagePass(look, 1, false);
            // StagePass marks the guide as finished, so it is turned back on here, after staging
            // and before the view opens.
            Pass().SetFinishGuide(false);
            AlertManager::Instance().PopView(MergePassHelper::GetMergePassMainViewAlertType(look));
        });
    }
    // This view and the next one have a single alert type each, so they stand outside the loop
    // over the looks and are staged with the vacation season.
    popups.push_back({.Name = "MergePassGiftView",
                      .Open =
                          [](Driver&) {
                              StagePass(MergePassUIType::Vacation, 38, true, true);
                              AlertManager::Instance()
                                  .PopView<MergePassGiftView>(AlertType::MergePassGiftView)
                                  ->Init({1213, 1, 1, 200, 1206, 1, 1, 200});
                          },
                      .Level = kLevel,
                      .SettleSeconds = 3,
                      .Prepare = EventPlugins::SettleAll});
    popups.push_back({.Name = "MergePassRemainView",
                      .Open =
                          [](Driver&) {
                              StagePass(MergePassUIType::Vacation, 14, false);
                              AlertManager::Instance().PopView(AlertType::MergePassRemainView);
                          },
                      .Level = kLevel,
                      .Prepare = EventPlugins::SettleAll});
}

}  // namespace

// Collects the hooks the playtest calls for this event. They reach the records through Pass and
// Tasks when they run, so nothing about the player is fixed while the plugin is being built.
EventPlugin MergePassPlugin() {
    EventPlugin plugin{.Name = "mergepass"};
    plugin.Counters = {
        // Points as finished tasks bring them, turned into levels when the pass's view next shows.
        {"points",
         [](int64_t value) {
             // Without an active season the value is dropped. Otherwise one made-up order task is
             // queued whose progress equals its target, 1 of 1, and whose reward is the whole
             // value: 50 queues a single task worth 50 points. Repeated calls add further tasks,
             // so their points add up.
             if (Pass().PassIsOpenAndActive()) {
                 MergePassTaskItemData task;
                 task.Target = MergePassTaskTarget::Order;
                 task.Type = MergePassTaskType::Loop;
                 task.TargetNum = task.CurNum = 1;
                 task.RewardNum = static_cast<int>(value);
                 Tasks().FinishPassTaskList.push_back(task);
                 Tasks().Save();
             }
         }},
        // Brings the season to the start of this level.
        {"level",
         [](int64_t value) {
             if (Pass().PassIsOpenAndActive()) {
                 // Adds the difference between the total for the wanted level and the points held.
                 // If the table gives 300 and the player has 120, 180 are added; with 350 held the
                 // difference is -50 and becomes 0, so a season is never set back.
                 const int need = MergePassHelper::Table().GetAllNeedPointsNum(static_cast<int>(value)) -
                                  Pass().Round->PassPointsNum;
                 Pass().AddPassPointsNum(std::max(0, need));
             }
         }},
    };
    AddPopups(plugin.Popups);
    plugin.MainViews = {"MergePassMainView_Vacation"};
    plugin.Holdings = [](const std::function<void(std::string, std::string)>& add) {
        const MergePassData& pass = Pass();
        add("mergepass open", std::to_string(pass.IsOpen));
        add("mergepass level", std::to_string(pass.GetCurrentPassLevel()));
        add("mergepass points", std::to_string(pass.Round ? pass.Round->PassPointsNum : 0));
        // Packs two flags into one figure: 0 is nothing bought, 10 the pass alone, and 11 the pass
        // with deluxe.
        add("mergepass bought", std::to_string(pass.IsBuyPass() * 10 + pass.IsBuyDeluxePass()));
        // Free claims count in hundreds and paid claims in units, so 3 free and 2 paid read as
        // 302. The figure stays readable while there are fewer than 100 paid claims. Without a
        // round it is 0.
        add("mergepass claims",
            std::to_string(
                pass.Round ? pass.Round->ClaimedFreeRewards.size() * 100 + pass.Round->ClaimedPaidRewards.size() : 0));
        // The waiting list is counted in pairs of entries, so four entries are reported as two.
        add("mergepass boxes waiting", std::to_string(pass.Round ? pass.Round->WaitCliamBoxRewards.size() / 2 : 0));
        add("mergepass tasks finished", std::to_string(Tasks().FinishPassTaskList.size()));
        add("mergepass seasons", std::to_string(pass.FinishPassEndTimeList.size() + pass.FinishPassList.size()));
    };
    // The pass opens with the album's season, which settles first: a player past both unlocks has had the first
    // pass's start popup and its guide.
    plugin.Settle = [] {
        if (CardHelper::IsConfigOpen() && CardPackData::Current().IsOpen && MergePassHelper::IsConfigOpen() &&
            !Pass().IsOpen && Pass().TriggerNum == 0) {
            Pass().PassOpen();
            Pass().SetFinishGuide(true);
            Tasks().PassStartInitTaskList();
        }
    };
    plugin.Poke = [](Driver&) {
        // The button is pressed only while the home screen has its hot buttons and a season is
        // open; otherwise the poke does nothing.
        if (const Ref<HomeView> home = HomeView::Instance(); home && home->HasHotButtons() && Pass().IsOpen) {
            home->HotButtons().OnHotButtonEvent(HomeButtonType::MergePass);
        }
    };
    // A player past the merge level has seen the season open and the pass's guide.
    plugin.Settle = [] {
        // Both conditions have to hold, the merge level and an open album season, so the album
        // must be settled before this runs.
        if (MergeData::Current().MergeLevel < OpenMergeLevel() || !CardPackData::Current().IsOpen) {
            return;
        }
        // Tasks are drawn only together with a new season; a running one keeps its tasks and their
        // progress. The guide is marked as seen in both cases.
        if (!Pass().IsOpen) {
            Pass().PassOpen();
            Tasks().PassStartInitTaskList();
        }
        Pass().SetFinishGuide(true);
    };
    // Copies the function as it stands here, so this line has to come after the assignment of
    // Settle. The counter's value is ignored.
    plugin.Counters["seen"] = [settle = plugin.Settle](int64_t) { settle(); };
    plugin.TakeDay = [] {
        return EventPlugin::Day{.Ran = Pass().IsOpen, .Paid = PassPaid::Take(PassPaid::Pass::Merge)};
    };
    // The pass and its tasks are encoded as separate records, and the size is the sum of the two
    // texts.
    plugin.RecordSize = [] {
        ZDEncoder pass;
        Pass().EncodeWithCoder(pass);
        ZDEncoder tasks;
        Tasks().EncodeWithCoder(tasks);
        return pass.Text().size() + tasks.Text().size();
    };
    return plugin;
}

}  // namespace Playtest
