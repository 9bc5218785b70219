/*
 * Puts the weekly missions into chosen states for playtests and reports them. There are two forms,
 * one with gem data and one with puzzle data, and StageForm makes the wanted one current before a
 * popup is shown. Task progress goes through the controller as play would report it, while scores,
 * boxes and guide flags are written straight into the data and then saved. The plugin's counters
 * use the same helpers as the popups, so both act on the one live mission.
 */
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/views/AlertManager.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "engine/input/Screen.h"
#include "events/missions/MissionTasks.h"
#include "events/missions/WeeklyMissionController.h"
#include "events/missions/WeeklyMissionHelper.h"
#include "framework/coding/ZDEncoder.h"
#include "home/screen/HomeView.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {
namespace {

using namespace Game;
using namespace Game::WeeklyMission;

constexpr int kOpenLevel = WeeklyMissionHelper::OPEN_LEVEL + 4;

WeeklyMissionController& Controller() {
    return WeeklyMissionController::Instance();
}

// Initialises the controller on first use, so callers can rely on a reference. The reporting hooks
// below read WeeklyMissionData::Current() instead and so do not start the controller merely by
// looking.
WeeklyMissionData& Data() {
    if (!Controller().Data()) {
        Controller().Init();
    }
    return *Controller().Data();
}

/// A mission of this form, open now with its guides behind the player.
void StageForm(WeeklyMissionType form) {
    StageMissionPlayer();
    // A mission of the wanted form is kept with its progress; only a different form is replaced.
    // The player is staged again after the opening so that the new mission is covered as well.
    if (Data().MissionType != form) {
        Controller().OpenActivity(form);
        StageMissionPlayer();
    }
}

/// Brings task `index` of the live mission to `progress`, as reports would.
void SetTask(size_t index, int64_t progress) {
    std::vector<WeeklyMissionTask>* tasks = Data().LiveTasks();
    // A missing list or an index past its end is ignored, so a counter for a task that this
    // mission lacks does no harm.
    if (tasks && index < tasks->size()) {
        const WeeklyMissionTask& task = (*tasks)[index];
        // Reports carry an increase, not a total: from 3 to a wanted 5 the controller is told 2. A
        // wanted value at or below the current one reports nothing, so progress cannot be lowered
        // this way.
        const int delta = static_cast<int>(progress) - task.CurrentProgress;
        if (delta > 0) {
            Controller().AddTaskProgress(task.TaskType, delta);
        }
        Data().Save();
    }
}

/// Every task past the target of `stage`.
void ReachStage(int stage) {
    const std::vector<WeeklyMissionTask>* tasks = Data().LiveTasks();
    // Each task has its own target for the stage, and SetTask adds just what is missing, leaving
    // tasks beyond it as they are. The list pointer is held across those calls, so the reports
    // must leave that list in place.
    for (size_t at = 0; tasks && at < tasks->size(); ++at) {
        SetTask(at, (*tasks)[at].GetTaskTarget(stage));
    }
}

Exhibit FormView(std::string name, WeeklyMissionType form, std::function<void()> stage) {
    return {.Name = std::move(name),
            .Open =
                [form, stage = std::move(stage)](Driver&) {
                    // The form comes first, since the stage function works on the live mission.
                    // Completed-task events are cleared after staging because its reports may have
                    // raised some, which would otherwise still be pending when the view opens.
                    StageForm(form);
                    stage();
                    Controller().ClearTaskCompletedEvents();
                    AlertManager::Instance().PopView(form == WeeklyMissionType::Type1 ? AlertType::WeeklyMission1View
                                                                                      : AlertType::WeeklyMission2View);
                },
            .Level = kOpenLevel,
            .SettleSeconds = 3};
}

void AddPopups(Exhibits& popups) {
    // Remembers where this event's exhibits begin, so that the loop at the end changes the
    // preparation of these alone.
    const size_t first = popups.size();
    popups.push_back(FormView("WeeklyMission1View", WeeklyMissionType::Type1, [] { SetTask(0, 3); }));
    popups.push_back(FormView("WeeklyMission1View_Claim", WeeklyMissionType::Type1, [] {
        // The stage has to be reached before its reward is claimed; the claim is for the first
        // task, index 0, at stage 1.
        ReachStage(1);
        Data().GemData->ClaimTaskReward(0, 1);
        Data().Save();
    }));
    // The bubbles of the last cup and of the final box, the two nearest the edge.
    for (const char* tip : {"Stage4", "Box"}) {
        Exhibit exhibit = FormView(fmt::format("WeeklyMission1View_{}Tip", tip), WeeklyMissionType::Type1, [] {});
        // The capture copies the old Open before the assignment replaces it, so the new function
        // calls the original and not itself. The wait gives the view time to appear before its cup
        // or box is tapped.
        exhibit.Open = [open = exhibit.Open, tip](Driver& driver) {
            open(driver);
            driver.Wait(1.5f);
            driver.Tap(fmt::format("WeeklyMission1View/Container/CupRoot/{}", tip));
        };
        exhibit.SettleSeconds = 1;
        popups.push_back(std::move(exhibit));
    }
    popups.push_back(FormView("WeeklyMission2View", WeeklyMissionType::Type2, [] { SetTask(1, 2); }));
    popups.push_back(FormView("WeeklyMission2View_Boxes", WeeklyMissionType::Type2, [] {
        ReachStage(1);
        // Score and claimed box are written directly, without the controller, so they need the
        // explicit save below.
        Data().PuzzleData->Score = 1600;
        Data().PuzzleData->SetBoxClaimed(0, true);
        Data().Save();
    }));
    // The first visit's guide at its last step, which lights the boxes and their scores.
    Exhibit guide = FormView("WeeklyMission2View_GuideBoxes", WeeklyMissionType::Type2, [] {
        // FormView runs this after StageForm has put the guides behind the player and before the
        // view opens, which is the moment at which the guide can be turned back on.
        Data().PuzzleData->IsFinishPlayGuide = false;
        Data().Save();
    });
    guide.Open = [open = guide.Open](Driver& driver) {
        open(driver);
        // Two taps in the middle of the screen, each after a pause, carry the guide on to the step
        // to be shown.
        for (int step = 0; step < 2; ++step) {
            driver.Wait(1.5f);
            driver.Tap(Vec2(Screen::Size()) * 0.5f);
        }
    };
    popups.push_back(std::move(guide));
    for (const AlertType help : {AlertType::WeeklyMission1HelpView, AlertType::WeeklyMission2HelpView}) {
        popups.push_back({.Name = std::string(EnumName(help)),
                          .Open = [help](Driver&) { AlertManager::Instance().PopView(help); },
                          .Level = kOpenLevel,
                          .SettleSeconds = 3});
    }
    popups.push_back({.Name = "MissionRemainView",
                      .Open = [](Driver&) { AlertManager::Instance().PopView(AlertType::MissionRemainView); },
                      .Level = kOpenLevel});
    for (const WeeklyMissionType form : {WeeklyMissionType::Type1, WeeklyMissionType::Type2}) {
        popups.push_back({.Name = form == WeeklyMissionType::Type1 ? "MissionsItemTip1" : "MissionsItemTip2",
                          .Open =
                              [form](Driver&) {
                                  // FormView does not fit here, because it clears the
                                  // completed-task events and opens the mission's view. This
                                  // exhibit shows the completion notice itself, so the events
                                  // raised by ReachStage are left alone.
                                  StageForm(form);
                                  ReachStage(1);
                                  RewardsEffect::Instance().DisplayTaskCompleted();
                              },
                          .Level = kOpenLevel,
                          .SettleSeconds = 0.6f});
    }
    // Each on a home screen where the other events' first popups are behind the player, the album's season too.
    for (size_t at = first; at < popups.size(); ++at) {
        // Replaces the preparation of the exhibits added above. The album plugin is looked up when
        // an exhibit is prepared, not while the plugins are being built, and `at` throws if its
        // counter is missing instead of quietly adding an empty one.
        popups[at].Prepare = [] {
            EventPlugins::SettleAll();
            EventPlugins::Named("album").Counters.at("round")(1);
        };
    }
}

}  // namespace

EventPlugin MissionsPlugin() {
    EventPlugin plugin{.Name = "missions"};
    for (size_t index = 0; index < 5; ++index) {
        // Names count from 1 and indexes from 0, so `task1` sets index 0 and `task5` index 4.
        plugin.Counters[fmt::format("task{}", index + 1)] = [index](int64_t value) { SetTask(index, value); };
    }
    plugin.Counters["stage"] = [](int64_t value) { ReachStage(static_cast<int>(value)); };
    plugin.Counters["score"] = [](int64_t value) {
        // Gem missions have no puzzle data, so the value is ignored for them. Unlike task
        // progress, the score is overwritten and can also go down.
        if (Data().PuzzleData) {
            Data().PuzzleData->Score = static_cast<int>(value);
            Data().Save();
        }
    };
    // `event missions form 1` opens a gem mission now, `2` a puzzle mission.
    plugin.Counters["form"] = [](int64_t value) { StageForm(static_cast<WeeklyMissionType>(value)); };
    AddPopups(plugin.Popups);
    plugin.MainViews = {"WeeklyMission1View", "WeeklyMission2View"};
    plugin.Holdings = [](const std::function<void(std::string, std::string)>& add) {
        const WeeklyMissionData& data = WeeklyMissionData::Current();
        add("missions form", std::to_string(static_cast<int>(data.MissionType)));
        add("missions end", std::to_string(data.EndTime));
        // The cast is needed because the record is held as const here; the list is only read.
        const auto* tasks = const_cast<WeeklyMissionData&>(data).LiveTasks();
        for (size_t at = 0; tasks && at < tasks->size(); ++at) {
            const WeeklyMissionTask& task = (*tasks)[at];
            // Reports progress and the number of claimed stages together: a task at 7 with two
            // stages claimed reads `7 2`.
            const auto claimed = std::ranges::count(task.StageClaimed, true);
            add(fmt::format("missions task {}", at + 1), fmt::format("{} {}", task.CurrentProgress, claimed));
            add(fmt::format("missions task {} type", at + 1), std::to_string(static_cast<int>(task.TaskType)));
        }
        if (data.GemData) {
            add("missions final", std::to_string(data.GemData->FinalRewardClaimed));
        }
        if (data.PuzzleData) {
            add("missions score", std::to_string(data.PuzzleData->Score));
            add("missions boxes", std::to_string(std::ranges::count(data.PuzzleData->BoxClaimed, true)));
        }
    };
    plugin.Poke = [](Driver&) {
        const Ref<HomeView> home = HomeView::Instance();
        if (home && home->HasHotButtons() && Controller().IsOpen()) {
            home->HotButtons().OnHotButtonEvent(Data().MissionType == WeeklyMissionType::Type1
                                                    ? HomeButtonType::WeeklyMission1
                                                    : HomeButtonType::WeeklyMission2);
        }
    };
    // A player past level 80 has seen both forms introduced, and this mission's view once.
    plugin.Settle = [] {
        if (!WeeklyMissionHelper::IsCanOpen()) {
            return;
        }
        StageMissionPlayer();
        // Marks this mission's own popup as shown, on top of what StageMissionPlayer has set, and
        // then saves.
        Data().SetShowPopup();
        Data().Save();
    };
    // Holds a copy of Settle, so it must follow that assignment; the value given to the counter
    // has no effect.
    plugin.Counters["seen"] = [settle = plugin.Settle](int64_t) { settle(); };
    plugin.TakeDay = [] {
        const WeeklyMissionData& missions = WeeklyMissionData::Current();
        EventPlugin::Day day{.Ran = missions.IsOpen};
        // The dates are passed on only for an open mission; otherwise the day keeps its default
        // for the running round.
        if (missions.IsOpen) {
            day.Running = DatedRound(missions.BeginTime, missions.EndTime);
        }
        return day;
    };
    plugin.RecordSize = [] {
        ZDEncoder coder;
        WeeklyMissionData::Current().EncodeWithCoder(coder);
        return coder.Text().size();
    };
    return plugin;
}

}  // namespace Playtest
