// The duel: the driver opens a week, plays its rounds for either side and stages its popups over the merge board.

#include "app/data/DataManager.h"
#include "app/views/AlertManager.h"
#include "events/duel/HamburgerHelper.h"
#include "events/duel/HamburgerModule.h"
#include "events/duel/HamburgerViews.h"
#include "framework/coding/ZDEncoder.h"
#include "merge/state/MergeData.h"
#include "playtest/Inspector.h"
#include "playtest/events/EventPlugins.h"
#include "playtest/merge/MergePlayer.h"

namespace Playtest {
namespace {

using namespace Game;

constexpr int kLevel = 60;

HamburgerModule& Duel() {
    return HamburgerModule::Current();
}

/// What `year` has counted as paid already: rounds paid and gifts claimed.
struct Counted {
    int Rounds = 0;
    size_t Gifts = 0;
};

Counted& Paid() {
    return Global<Counted>();
}

/// The opponent plays levels until it has at least `count` hamburgers, or the round is over.
void RivalReaches(int count) {
    auto* round = const_cast<HamburgerRound*>(Duel().GetHamburgerRound());
    HamburgerPlayer* rival = round ? round->GetHamburgerPlayerNPC() : nullptr;
    const int goal = Duel().GetThisRoundHamburgerGoalNum();
    // A level pays something unless the table is broken, which the bounded count survives.
    for (int level = 0; rival && !round->IsFinished() && rival->GetHamburgerNum() < count && level < 1000; ++level) {
        rival->doLevelEnded(false, goal);
    }
    Duel().Save();
}

/// Wins and pays the rounds before `round`, as the main view would, and joins it.
void ReachRound(int round) {
    HamburgerModule& duel = Duel();
    // A week's last round leads nowhere: past it the loop ends.
    for (int last = -1; duel.IsOpen && duel.GetRound() < round && duel.GetRound() != last;) {
        last = duel.GetRound();
        if (duel.GetRound() > 0 && !duel.RoundIsWin()) {
            duel.PlayerAddHamburgerNum(duel.GetThisRoundHamburgerGoalNum());
        }
        if (duel.GetRound() > 0) {
            duel.RoundRewardClaimed();
            if (duel.HaveCumRewardToClaim()) {
                duel.CumRoundRewardClaimed();
            }
        }
        duel.SynAlert();
        duel.JoinNextHamburgerRound();
    }
}

/// A week open now at its merge level, in round `round` with the first-time guides behind the player.
void StageWeek(int round) {
    MergeData& merge = MergeData::Current();
    merge.MergeLevel = std::max(merge.MergeLevel, HamburgerAIHelp::GetRaceStartLevel());
    DataManager::SaveMergeData();
    HamburgerModule& duel = Duel();
    duel.IsOpen = false;
    duel.OpenHamburger();
    duel.FinishGuid();
    ReachRound(round);
}

void Add(Exhibits& popups, std::string name, std::function<void()> open, float settle = 2.5F) {
    popups.push_back({.Name = std::move(name),
                      .Open =
                          [open = std::move(open)](Driver& driver) {
                              MergePlayer(driver).Enter();
                              driver.Wait(1);
                              open();
                          },
                      .Level = kLevel,
                      .SettleSeconds = settle,
                      .Prepare = &EventPlugins::SettleAll});
}

void Pop(AlertType type) {
    AlertManager::Instance().PopView(type);
}

void AddPopups(Exhibits& popups) {
    Add(popups, "HamburgerMainView", [] {
        StageWeek(3);
        Duel().PlayerAddHamburgerNum(Duel().GetThisRoundHamburgerGoalNum() / 2);
        RivalReaches(Duel().GetThisRoundHamburgerGoalNum() / 3);
        Duel().SynAlert();
        Pop(AlertType::HamburgerMainView);
    });
    // The round just won: both stacks grow, then the round's reward flies.
    Add(
        popups, "HamburgerMainView_Won",
        [] {
            StageWeek(2);
            RivalReaches(Duel().GetThisRoundHamburgerGoalNum() / 2);
            Duel().PlayerAddHamburgerNum(Duel().GetThisRoundHamburgerGoalNum());
            Pop(AlertType::HamburgerMainView);
        },
        3.2F);
    Add(
        popups, "HamburgerMainView_Lost",
        [] {
            StageWeek(4);
            Duel().PlayerAddHamburgerNum(Duel().GetThisRoundHamburgerGoalNum() * 2 / 3);
            Duel().SynAlert();
            RivalReaches(Duel().GetThisRoundHamburgerGoalNum());
            Pop(AlertType::HamburgerMainView);
        },
        4);
    Add(popups, "HamburgerStartView", [] {
        StageWeek(0);
        Pop(AlertType::HamburgerStartView);
    });
    Add(popups, "HamburgerStartView_Lost", [] {
        StageWeek(5);
        RivalReaches(Duel().GetThisRoundHamburgerGoalNum());
        Duel().SynAlert();
        Pop(AlertType::HamburgerStartView);
    });
    Add(popups, "HamburgerFinishView", [] {
        StageWeek(6);
        Duel().CloseHamburger();
        Pop(AlertType::HamburgerFinishView);
    });
    Add(popups, "HamburgerFinishView_Won", [] {
        StageWeek(HamburgerHelper::MaxRound);
        Duel().PlayerAddHamburgerNum(Duel().GetThisRoundHamburgerGoalNum());
        Duel().RoundRewardClaimed();
        Duel().CumRoundRewardClaimed();
        Duel().CloseHamburger();
        Pop(AlertType::HamburgerFinishView);
    });
    Add(
        popups, "HamburgerPKView",
        [] {
            StageWeek(1);
            Pop(AlertType::HamburgerPKView);
        },
        0.9F);
    Add(
        popups, "HelpHamburgerView",
        [] {
            StageWeek(1);
            Pop(AlertType::HelpHamburgerView);
        },
        3);
}

void AddHoldings(EventPlugin& plugin) {
    plugin.Holdings = [](const std::function<void(std::string, std::string)>& add) {
        const HamburgerModule& duel = Duel();
        add("duel open", std::to_string(duel.IsOpen));
        add("duel round", std::to_string(duel.GetRound()));
        add("duel losses", std::to_string(duel.LoseNum));
        add("duel burgers", std::to_string(duel.GetPlayerHamburgerNum()));
        add("duel rival", std::to_string(duel.GetNPCHamburgerNum()));
        add("duel round paid", std::to_string(duel.IsRoundRewardClaimed()));
        add("duel gifts", std::to_string(duel.HamburgerCumRoundReward ? duel.HamburgerCumRoundReward->size() : 0));
    };
}

/// The round's reward and a due gift, paid as the main view pays them.
void PayDue() {
    HamburgerModule& duel = Duel();
    if (duel.RoundIsWin() && !duel.IsRoundRewardClaimed()) {
        const std::vector<int> rewards = duel.GetThisRoundRewards().value_or(std::vector<int>{});
        duel.RoundRewardClaimed();
        HamburgerMainView::ClaimRewards(rewards);
    }
    if (duel.HaveCumRewardToClaim()) {
        if (const auto gift = duel.GetCumRoundRewards()) {
            duel.CumRoundRewardClaimed();
            HamburgerMainView::ClaimRewards(*gift);
        }
    }
    duel.SynAlert();
}

void AddYear(EventPlugin& plugin) {
    // Each evening the player collects what the day's rounds won and starts the next round.
    plugin.Visit = [](Driver&) {
        HamburgerModule& duel = Duel();
        if (!duel.IsOpen) {
            return;
        }
        PayDue();
        if (duel.CouldHamburgerClose()) {
            duel.CloseHamburger();
        } else if (duel.IsOpenAndActive() && !duel.IsInHamburgerRound()) {
            duel.JoinNextHamburgerRound();
        }
    };
    plugin.TakeDay = [] {
        const HamburgerModule& duel = Duel();
        EventPlugin::Day day{.Ran = duel.IsOpen};
        Counted& counted = Paid();
        const int rounds = duel.GetCurFinishRoundNum();
        const size_t gifts = duel.HamburgerCumRoundReward ? duel.HamburgerCumRoundReward->size() : 0;
        if (rounds < counted.Rounds || gifts < counted.Gifts) {
            counted = {};
        }
        for (int round = counted.Rounds + 1; round <= rounds; ++round) {
            const std::vector<int> rewards = HamburgerHelper::GetHamburgerRoundReward(round);
            day.Paid.insert(day.Paid.end(), rewards.begin(), rewards.end());
        }
        for (size_t gift = counted.Gifts; gift < gifts; ++gift) {
            const auto rewards = HamburgerHelper::GetHamburgerCumRewards((*duel.HamburgerCumRoundReward)[gift]);
            if (rewards) {
                day.Paid.insert(day.Paid.end(), rewards->begin(), rewards->end());
            }
        }
        day.Figures["rounds won"] = rounds - counted.Rounds;
        day.Figures["round"] = duel.GetRound();
        day.Figures["burgers"] = duel.GetPlayerHamburgerNum();
        day.Figures["rival"] = duel.GetNPCHamburgerNum();
        if (duel.IsOpen) {
            day.Running = DatedRound(duel.BeginDate, duel.EndDate);
            day.Running->Progress = rounds;
            for (int round = 1; round <= rounds; ++round) {
                day.Running->Claims.push_back("round " + std::to_string(round));
            }
            for (size_t gift = 0; gift < gifts; ++gift) {
                day.Running->Claims.push_back("gift " + std::to_string((*duel.HamburgerCumRoundReward)[gift]));
            }
        }
        counted = {rounds, gifts};
        return day;
    };
    plugin.RecordSize = [] {
        ZDEncoder record;
        Duel().EncodeWithCoder(record);
        return record.Text().size();
    };
}

}  // namespace

EventPlugin DuelPlugin() {
    EventPlugin plugin{.Name = "duel"};
    plugin.Counters = {
        // Opens a week now, whatever the day, as its start task would.
        {"open",
         [](int64_t) {
             Duel().IsOpen = false;
             Duel().OpenHamburger();
         }},
        {"round", [](int64_t value) { ReachRound(static_cast<int>(value)); }},
        {"burgers", [](int64_t value) { Duel().PlayerAddHamburgerNum(static_cast<int>(value)); }},
        {"rival", [](int64_t value) { RivalReaches(static_cast<int>(value)); }},
        // A player who has never duelled: the week of this window opens at the next entry of the merge board.
        {"fresh",
         [](int64_t) {
             HamburgerModule& duel = Duel();
             duel.IsOpen = false;
             duel.IsFinishGuid = false;
             duel.BeginDate = duel.EndDate = 0;
             duel.Ledger = {};
             duel.Save();
         }},
    };
    AddPopups(plugin.Popups);
    plugin.MainViews = {"HamburgerMainView"};
    AddHoldings(plugin);
    // Opens the duel from its item on the order bar, as a player would.
    plugin.Poke = [](Driver& driver) {
        const Ref<GameObject> item = Driver::Find("TopHamburgerItem");
        if (const std::optional<Vec2> point = item ? Inspector::TapPoint(*item) : std::nullopt) {
            driver.Tap(*point);
        }
    };
    AddYear(plugin);
    // A player past the duel's start has met it: its guides are done, a week of this window counts as joined, and
    // what a week left to show has been shown and paid. Nothing is drawn.
    plugin.Settle = [] {
        HamburgerModule& duel = Duel();
        duel.IsFinishGuid = true;
        if (duel.IsOpen && (duel.HasRewardToClaim() || duel.HaveCumRewardToClaim() || !duel.IsSynedAlert())) {
            PayDue();
        }
        if (duel.CouldHamburgerClose()) {
            duel.CloseHamburger();
        }
        if (duel.CouldHamburgerOpen()) {
            duel.BeginDate = HamburgerModule::Now();
            duel.EndDate = HamburgerModule::NextEnd();
            duel.Window = HamburgerModule::PresentWindow();
            duel.Ledger.Run(duel.Window);
        }
        duel.Save();
    };
    plugin.SettlesOnSkip = true;
    plugin.Counters["seen"] = [settle = plugin.Settle](int64_t) { settle(); };
    return plugin;
}

}  // namespace Playtest
