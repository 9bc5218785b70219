// The dungeon quest: the driver opens it, plays the levels of a round and stages every popup in each of its looks.

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "app/views/AlertManager.h"
#include "engine/input/Screen.h"
#include "events/dungeon/DungeonQuestData.h"
#include "events/dungeon/DungeonQuestHelp.h"
#include "events/dungeon/DungeonQuestView.h"
#include "framework/coding/ZDEncoder.h"
#include "home/screen/HomeView.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {
namespace {

using namespace Game;

using H = DungeonQuestHelp;
/// Past the quest's unlock level.
constexpr int kLevel = 60;

DungeonQuestData& Quest() {
    return DungeonQuestData::Current();
}

/// The quest open today, its introduction seen, as the start popup's first opening would leave it.
void OpenQuest() {
    DungeonQuestData& quest = Quest();
    UserData& user = DataManager::CurrentUser();
    user.UnlockedLevelID = std::max(user.UnlockedLevelID, H::UnlockLevelID);
    if (quest.IsOpenAndInCoolTime()) {
        quest.CheckCoolTimeFinish();
    }
    quest.CheckOpen();
    quest.CheckResetQuest();
    quest.FinishGuide();
    DataManager::SaveUserData();
}

/// A round after so many levels, the last of them lost or not, and shown or not.
DungeonQuestRound& StageRound(int passed, bool failed, bool shown) {
    OpenQuest();
    DungeonQuestData& quest = Quest();
    quest.ClearQuestRound();
    quest.StartChallenge(DataManager::CurrentUser().CurrentLevelID());
    DungeonQuestRound& round = *quest.GetQuestRound();
    for (int level = 1; level <= passed; ++level) {
        round.LevelStart();
        level == passed&& failed ? round.LevelFail() : round.LevelSuccess();
        if (level < passed || shown) {
            round.Syn();
        }
    }
    DataManager::SaveUserData();
    return round;
}

/// Plays levels of the running round: a positive count wins so many, a negative one loses the next. The last level's
/// end is left for the climb to show, as after a level played without looking at the quest.
void PlayLevels(int64_t count) {
    DungeonQuestData& quest = Quest();
    for (int64_t played = 0; played < std::abs(count) && quest.IsOpenAndActive(); ++played) {
        quest.GetQuestRound()->Syn();
        quest.LevelStart();
        count > 0 ? quest.LevelSuccess() : quest.LevelFail();
    }
    DataManager::SaveUserData();
}

Exhibit Staged(std::string name, std::function<void()> stage, AlertType type, float settle = 2,
               std::function<void(Driver&)> then = {}) {
    return {.Name = std::move(name),
            .Open =
                [stage = std::move(stage), type, then = std::move(then)](Driver& driver) {
                    stage();
                    type == AlertType::DungeonQuestView ? (void)DungeonQuestView::Pop(QuestViewType::Main)
                                                        : (void)AlertManager::Instance().PopView(type);
                    if (then) {
                        then(driver);
                    }
                },
            .Level = kLevel,
            .SettleSeconds = settle,
            // The other events' first popups are behind the player, so that the quest's shows alone.
            .Prepare = [] { EventPlugins::SettleAll(); }};
}

void AddPopups(Exhibits& popups) {
    popups.push_back(Staged(
        "DungeonQuestStartView",
        [] {
            OpenQuest();
            Quest().ClearQuestRound();
        },
        AlertType::DungeonQuestStartView));
    // The day's window is over: the popup only closes.
    popups.push_back(Staged(
        "DungeonQuestStartView_Finished",
        [] {
            OpenQuest();
            Quest().ClearQuestRound();
            const auto now = static_cast<double>(TimeUtil::Now());
            Quest().StageWindow(now - H::ChallengeDuration, now - 1);
        },
        AlertType::DungeonQuestStartView));
    popups.push_back(
        Staged("DungeonQuestMatchingView", [] { StageRound(0, false, true); }, AlertType::DungeonQuestMatchingView, 4));
    // The first opening ever, right after the search: the introduction.
    popups.push_back(Staged(
        "DungeonQuestView_Guide",
        [] {
            StageRound(0, false, true);
            Quest().StageGuide(false);
        },
        AlertType::DungeonQuestView, 3));
    // The introduction's later steps, each a tap on.
    for (const int step : {2, 3}) {
        popups.push_back(Staged(
            fmt::format("DungeonQuestView_Guide{}", step),
            [] {
                StageRound(0, false, true);
                Quest().StageGuide(false);
            },
            AlertType::DungeonQuestView, 2,
            [step](Driver& driver) {
                constexpr float kUntilATouchMovesOn = 1.5f;
                for (int tap = 1; tap < step; ++tap) {
                    driver.Wait(kUntilATouchMovesOn);
                    driver.Tap(Vec2(Screen::Size()) / 2.f);
                }
            }));
    }
    popups.push_back(Staged("DungeonQuestView", [] { StageRound(2, false, true); }, AlertType::DungeonQuestView));
    // The third level won: the crowd jumps, the fallen drop and the counts run down.
    popups.push_back(
        Staged("DungeonQuestView_Jump", [] { StageRound(3, false, false); }, AlertType::DungeonQuestView, 3));
    popups.push_back(
        Staged("DungeonQuestView_Failed", [] { StageRound(4, true, false); }, AlertType::DungeonQuestView, 3));
    popups.push_back(
        Staged("DungeonQuestView_Won", [] { StageRound(7, false, false); }, AlertType::DungeonQuestView, 2.5f));
    popups.push_back(Staged(
        "DungeonQuestGetRewardView",
        [] {
            DungeonQuestRound& round = StageRound(7, false, true);
            round.GetRoundProgress()->SetFieldForTest(8, {30, 20, 15, 10, 8, 4, 4});
        },
        AlertType::DungeonQuestGetRewardView));
    popups.push_back(Staged(
        "DungeonQuestGetRewardView_OnlyOne",
        [] {
            DungeonQuestRound& round = StageRound(7, false, true);
            round.GetRoundProgress()->SetFieldForTest(0, {30, 20, 15, 10, 8, 8, 8});
        },
        AlertType::DungeonQuestGetRewardView));
    popups.push_back(
        Staged("DungeonQuestHelpView", [] { StageRound(1, false, true); }, AlertType::DungeonQuestHelpView));
    popups.push_back(Staged(
        "DungeonQuestCDView",
        [] {
            StageRound(2, true, true);
            Quest().EnterCoolTime();
        },
        AlertType::DungeonQuestCDView));
}

/// The begin date of the last round whose pot the driver has reported.
double& ReportedRound() {
    return Global<double>();
}

}  // namespace

EventPlugin DungeonPlugin() {
    EventPlugin plugin{.Name = "dungeon"};
    plugin.Counters = {
        {"open", [](int64_t) { OpenQuest(); }},
        {"start",
         [](int64_t) {
             OpenQuest();
             Quest().StartChallenge(DataManager::CurrentUser().CurrentLevelID());
             DataManager::SaveUserData();
         }},
        {"levels", &PlayLevels},
    };
    AddPopups(plugin.Popups);
    plugin.MainViews = {"DungeonQuestView"};
    plugin.Holdings = [](const std::function<void(std::string, std::string)>& add) {
        const DungeonQuestData& quest = Quest();
        add("dungeon open", std::to_string(quest.IsOpen()));
        add("dungeon windows", std::to_string(quest.GetJoinNum()));
        add("dungeon wins", std::to_string(quest.GetWinNum()));
        add("dungeon cooling", std::to_string(quest.IsInCoolTime()));
        if (const DungeonQuestRound* round = quest.GetQuestRound()) {
            add("dungeon round",
                fmt::format("{} levels, lost {}, paid {}, {} finishers", round->GetLevelPassed(),
                            round->GetIsLevelFailed(), round->IsClaimedRewards(), round->GetFinalOtherPlayers()));
        }
    };
    plugin.Poke = [](Driver&) {
        if (const Ref<HomeView> home = HomeView::Instance(); home && home->HasHotButtons() && Quest().IsOpen()) {
            home->HotButtons().OnHotButtonEvent(HomeButtonType::DungeonQuest);
        }
    };
    // A player past the unlock level has seen the quest's introduction and today's invitation.
    plugin.Settle = [] {
        if (DataManager::CurrentUser().CurrentLevelID() < H::UnlockLevelID) {
            return;
        }
        OpenQuest();
        Quest().SetNextPopTime();
        DataManager::SaveUserData();
    };
    plugin.Counters["seen"] = [settle = plugin.Settle](int64_t) { settle(); };
    plugin.TakeDay = [] {
        EventPlugin::Day day{.Ran = Quest().IsOpen()};
        const DungeonQuestRound* round = Quest().GetQuestRound();
        if (round && round->IsWin() && round->IsClaimedRewards() && round->GetBeginDate() != ReportedRound()) {
            ReportedRound() = round->GetBeginDate();
            day.Ran = true;
            day.Paid = {static_cast<int>(PropID::Gold), round->GetFinalRewardCoins()};
        }
        return day;
    };
    plugin.RecordSize = [] {
        ZDEncoder coder;
        Quest().EncodeWithCoder(coder);
        return coder.Text().size();
    };
    return plugin;
}

}  // namespace Playtest
