// The air drop: the driver opens a run, fills it with gasoline and stages its popups over the merge board.

#include "app/data/ABTestData.h"
#include "app/data/DataManager.h"
#include "app/data/GameStats.h"
#include "app/data/UserData.h"
#include "app/views/AlertManager.h"
#include "events/airdrop/AirDropData.h"
#include "events/airdrop/AirDropHelper.h"
#include "events/airdrop/AirDropViews.h"
#include "framework/coding/ZDEncoder.h"
#include "merge/state/MergeData.h"
#include "playtest/Inspector.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {
namespace {

using namespace Game;

constexpr int kLevel = 60;

AirDropData& Drop() {
    return AirDropData::Current();
}

/// A player of the air drop's group, at its merge level.
void Qualify() {
    MergeData& merge = MergeData::Current();
    merge.MergeLevel = std::max(merge.MergeLevel, AirDropHelper::AirDropOpenLevel);
    DataManager::SaveMergeData();
    DataManager::CurrentUser().GetABTestData().Tag = ABTestTag::AirDrop_B;
    DataManager::SaveUserData();
}

/// A run opened now at an activity level, with gasoline in it and its reached tiers paid but for `unpaid`.
void StageRun(int level, int gasoline, int unpaid = -1) {
    Qualify();
    AirDropData& drop = Drop();
    drop.IsOpen = false;
    drop.OpenAirDrop();
    drop.ActivityLevel = level;
    drop.GasolineTierThresholds = AirDropHelper::GetGasolineTierThresholds(level);
    drop.RewardTierQuantities = AirDropHelper::GetRewardTierQuantities(level);
    drop.CurrentGasoline = drop.DisplayGasoline = gasoline;
    drop.IsFinishGuid = true;
    drop.ClaimedRewardTierIndices.clear();
    for (int tier = 0; tier < 3; ++tier) {
        if (tier != unpaid && gasoline >= drop.GetTierGasolineTarget(tier)) {
            drop.ClaimedRewardTierIndices.push_back(tier);
        }
    }
    drop.Save();
}

void Add(Exhibits& popups, std::string name, std::function<void()> open, float settle = 2) {
    popups.push_back(OnMergeBoard(std::move(name), std::move(open), kLevel, settle));
}

void AddPopups(Exhibits& popups) {
    Add(popups, "AirDropMainView", [] {
        StageRun(1, 420);
        AlertManager::Instance().PopView(AlertType::AirDropMainView);
    });
    Add(popups, "AirDropMainView_Level2", [] {
        StageRun(2, 1300);
        AlertManager::Instance().PopView(AlertType::AirDropMainView);
    });
    Add(popups, "AirDropMainView_Guide", [] {
        StageRun(1, 0);
        Drop().IsFinishGuid = false;
        Drop().Save();
        AlertManager::Instance().PopView(AlertType::AirDropMainView);
    });
    // The gauge runs up to the second mark, then that tier's crate is presented.
    Add(
        popups, "AirDropMainView_Paid",
        [] {
            StageRun(1, 610);
            Drop().DisplayGasoline = 560;
            Drop().Save();
            AlertManager::Instance()
                .PopView<AirDropMainView>(AlertType::AirDropMainView)
                ->SetCurrentUnclaimedTierIndex(1);
        },
        3);
    for (int tier = 0; tier < 3; ++tier) {
        Add(
            popups, tier == 0 ? "AirDropRewardView" : fmt::format("AirDropRewardView_{}", tier + 1),
            [tier] {
                StageRun(1, 1000);
                AlertManager::Instance().PopView<AirDropRewardView>(AlertType::AirDropRewardView)->ShowReward(tier);
            },
            2.5f);
    }
    Add(popups, "AirDropEndView", [] {
        StageRun(1, 700);
        Drop().CloseAirDrop();
        AlertManager::Instance().PopView(AlertType::AirDropEndView);
    });
    Add(popups, "AirDropEndView_AllPaid", [] {
        StageRun(1, 1000);
        Drop().CloseAirDrop();
        AlertManager::Instance().PopView(AlertType::AirDropEndView);
    });
}

}  // namespace

EventPlugin AirDropPlugin() {
    EventPlugin plugin{.Name = "airdrop"};
    plugin.Counters = {
        // The player joins the air drop's group and reaches its merge level.
        {"group", [](int64_t) { Qualify(); }},
        // Energy already spent on the board today.
        {"spent",
         [](int64_t energy) {
             GameStats& stats = DataManager::Instance().GetGameStats();
             stats.CheckTATodayStats();
             stats.AddDailyMergeEnergyCost(static_cast<int>(energy) - stats.GetCurMergeEnergyCost());
             DataManager::Instance().GameStatsSave();
         }},
        // Opens a run now, for a player of the group at the merge level.
        {"open", [](int64_t level) { StageRun(static_cast<int>(std::clamp<int64_t>(level, 1, 3)), 0); }},
        // Gasoline in the open run, as if producer taps had brought it; reached tiers pay at the next tap.
        {"gasoline",
         [](int64_t value) {
             if (Drop().AirDropIsOpen()) {
                 Drop().CurrentGasoline = static_cast<int>(std::max<int64_t>(0, value));
                 Drop().Save();
             }
         }},
        // Lets the run's six hours pass.
        {"expire",
         [](int64_t) {
             Drop().EndDate = Drop().BeginDate;
             Drop().Save();
         }},
    };
    AddPopups(plugin.Popups);
    plugin.MainViews = {"AirDropMainView"};
    plugin.Holdings = [](const std::function<void(std::string, std::string)>& add) {
        const AirDropData& drop = Drop();
        add("airdrop open", std::to_string(drop.IsOpen));
        add("airdrop gasoline", std::to_string(drop.CurrentGasoline));
        add("airdrop claims", std::to_string(drop.ClaimedRewardTierIndices.size()));
        add("airdrop joins", std::to_string(drop.JoinNum));
        int paid = 0;
        for (int tier = 0; tier < static_cast<int>(drop.GasolineTierThresholds.size()); ++tier) {
            paid += drop.Ledger.HasPaid(drop.Window, tier) ? 1 : 0;
        }
        add("airdrop paid", fmt::format("{} in {}", paid, drop.Window));
    };
    // The order bar's item, while a run is open.
    plugin.Poke = [](Driver& driver) {
        for (const Ref<GameObject>& item : Inspector::Matching("TopAirDropItem")) {
            if (const std::optional<Vec2> point = Inspector::TapPoint(*item)) {
                driver.Tap(*point);
                return;
            }
        }
    };
    // The first run's guide is behind a player who has played the merge board this far.
    plugin.Settle = [] {
        if (!Drop().IsFinishGuid) {
            Drop().FinishGuide();
        }
    };
    plugin.Counters["seen"] = [settle = plugin.Settle](int64_t) { settle(); };
    plugin.TakeDay = [seen = std::make_shared<std::pair<int, int>>()] {
        const AirDropData& drop = Drop();
        const int claims = static_cast<int>(drop.ClaimedRewardTierIndices.size());
        EventPlugin::Day day{.Ran = drop.IsOpen || drop.JoinNum > seen->first};
        day.Figures["gasoline"] = drop.CurrentGasoline;
        day.Figures["tiers"] = drop.JoinNum > seen->first ? claims : claims - seen->second;
        *seen = {drop.JoinNum, claims};
        if (drop.IsOpen) {
            day.Running = DatedRound(drop.BeginDate, drop.EndDate);
            for (const int tier : drop.ClaimedRewardTierIndices) {
                day.Running->Claims.push_back("tier " + std::to_string(tier));
            }
        }
        return day;
    };
    plugin.RecordSize = [] {
        ZDEncoder record;
        Drop().EncodeWithCoder(record);
        return record.Text().size();
    };
    return plugin;
}

}  // namespace Playtest
