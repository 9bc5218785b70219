#include <algorithm>

#include "app/config/ConfigManager.h"
#include "app/config/GlobalConfig.h"
#include "app/data/DataManager.h"
#include "app/time/UtcTimeUtil.h"
#include "app/views/AlertManager.h"
#include "events/dig/DessertViews.h"
#include "events/dig/MergeDessertConf.h"
#include "events/dig/MergeDessertData.h"
#include "events/dig/gift/DessertGiftViews.h"
#include "framework/coding/ZDEncoder.h"
#include "merge/orderbar/OrderBarHooks.h"
#include "merge/state/MergeData.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {

using namespace Game;

namespace {

MergeDessertData& Dig() {
    return MergeDessertData::Current();
}

/// Levels whose payment `year` has counted already.
size_t& LevelsCounted() {
    return Global<size_t>();
}

/// A week open now at this level, with some of its board dug and shovels in hand.
void StageDig(int level, int shovels, bool guided = true) {
    MergeData& merge = MergeData::Current();
    merge.MergeLevel =
        std::max(merge.MergeLevel, ConfigManager::GetGlobalConfigInt(GlobalConfig::MergeDessertOpenLevel));
    DataManager::SaveMergeData();
    MergeDessertData& dig = Dig();
    dig.IsOpen = false;
    dig.IsFinishGuide = guided;
    dig.DessertOpen();
    for (int paid = 1; paid < level; ++paid) {
        dig.CliamLevelRewards();
        dig.NextLevel();
    }
    // A few cells dug, one of them over a shape.
    if (dig.DessertBoard && level > 1) {
        for (int cell = 0; cell < dig.GetBoardSize(); cell += 2) {
            dig.RevealCell(cell);
        }
    }
    dig.ShovelNum = shovels;
    dig.Save();
}

/// The week's gift opened now, at this tier, bought or not.
void StageGift(int tier, bool bought) {
    DessertGiftData& gift = Dig().DessertGiftData;
    gift = {};
    gift.OpenFestivalGift();
    // A gift that opens sets its tier from the last one: this one is to be shown at `tier`.
    gift.GiftLevel = tier;
    if (bought) {
        gift.BuyGift1();
    }
    Dig().Save();
}

void Add(Exhibits& popups, std::string name, std::function<void()> open, float settle = 2) {
    popups.push_back({.Name = std::move(name),
                      .Open = [open = std::move(open)](Driver&) { open(); },
                      .Level = 30,
                      .SettleSeconds = settle,
                      .Prepare = EventPlugins::SettleAll});
}

void AddPopups(Exhibits& popups) {
    const auto staged = [](int level, int shovels, AlertType type) {
        return [=] {
            StageDig(level, shovels);
            AlertManager::Instance().PopView(type);
        };
    };
    Add(popups, "DessertMainView", staged(1, 2, AlertType::DessertMainView));
    Add(popups, "DessertMainView_Level5", staged(5, 14, AlertType::DessertMainView));
    Add(popups, "DessertMainView_Level8", staged(8, 30, AlertType::DessertMainView));
    Add(popups, "DessertMainView_Ended", [] {
        StageDig(3, 4);
        Dig().EndDate = Dig().BeginDate - 1;
        Dig().DessertEnd();
        AlertManager::Instance().PopView(AlertType::DessertMainView);
    });
    Add(popups, "DessertOpenView", staged(1, 2, AlertType::DessertOpenView));
    Add(popups, "DessertFinishView", staged(8, 0, AlertType::DessertFinishView));
    Add(popups, "DessertRemainView", staged(3, 4, AlertType::DessertRemainView));
    Add(popups, "HelpDessertView", staged(1, 2, AlertType::HelpDessertView), 3);
    // The first tier is the popup's usual look, which takes the place of the unstaged one.
    for (const int tier : {1, 2, 3}) {
        Add(popups, tier == 1 ? std::string("DessertGiftView") : fmt::format("DessertGiftView_Tier{}", tier), [tier] {
            StageDig(3, 0);
            StageGift(tier, false);
            AlertManager::Instance().PopView(AlertType::DessertGiftView);
        });
    }
    Add(popups, "DessertGiftView_Bought", [] {
        StageDig(3, 0);
        StageGift(2, true);
        AlertManager::Instance().PopView(AlertType::DessertGiftView);
    });
    Add(popups, "DessertMainView_Gift", [] {
        StageDig(4, 0);
        StageGift(1, true);
        AlertManager::Instance().PopView(AlertType::DessertMainView);
    });
}

}  // namespace

EventPlugin DigPlugin() {
    EventPlugin plugin{.Name = "dig"};
    plugin.Counters = {
        {"shovels",
         [](int64_t value) {
             Dig().ShovelNum = static_cast<int>(value);
             Dig().Save();
         }},
        // Pays the levels before this one, as the view would, and deals its board; the week must be open (a fresh
        // one opens at the next entry of the merge board).
        {"level",
         [](int64_t value) {
             MergeDessertData& dig = Dig();
             if (!dig.IsOpen) {
                 throw std::runtime_error("the dig is not open");
             }
             while (dig.DessertLevel < value) {
                 dig.CliamLevelRewards();
                 dig.NextLevel();
             }
         }},
    };
    AddPopups(plugin.Popups);
    plugin.MainViews = {"DessertMainView"};
    plugin.Holdings = [](const std::function<void(std::string, std::string)>& add) {
        const MergeDessertData& dig = Dig();
        add("dig open", std::to_string(dig.IsOpen));
        add("dig level", std::to_string(dig.DessertLevel));
        add("dig shovels", std::to_string(dig.ShovelNum));
        add("dig levels paid", std::to_string(dig.FinishLevelList ? dig.FinishLevelList->size() : 0));
        add("dig found", std::to_string(dig.GetCurCollectTargetNum()));
        int dug = 0;
        for (int cell = 0; cell < dig.GetBoardSize() * dig.GetBoardSize(); ++cell) {
            dug += dig.IsCellRevealed(cell) ? 1 : 0;
        }
        add("dig cells dug", std::to_string(dug));
        const DessertGiftData& gift = dig.DessertGiftData;
        add("dig gift", fmt::format("tier {} open {} bought {} claimed {}", gift.GiftLevel, gift.IsInGiftTime,
                                    gift.IsBuyGift, gift.IsGetGift));
    };
    // While the gift's popup shows, and while its bought free pack waits to be claimed.
    plugin.Step = [] {
        if (Driver::Find("DessertGiftView")) {
            return std::string("dessert gift");
        }
        return Dig().HaveRemainFreeRewards() ? std::string("dessert free pack") : std::string();
    };
    // Takes the gift's free pack when it waits in its popup; else digs the first covered cell, as a player with
    // shovels would.
    plugin.Poke = [](Driver&) {
        if (const Ref<GameObject> gift = Driver::Find("DessertGiftView"); gift && Dig().HaveRemainFreeRewards()) {
            gift->Child<DessertGiftView>(".")->OnGetFreeGift();
            return;
        }
        const Ref<DessertMainView> view =
            Driver::Find("DessertMainView") ? Driver::Find("DessertMainView")->Get<DessertMainView>() : nullptr;
        if (!view || Dig().ShovelNum < 1) {
            return;
        }
        for (int cell = 0; cell < Dig().GetBoardSize() * Dig().GetBoardSize(); ++cell) {
            if (!Dig().IsCellRevealed(cell)) {
                view->OnBiscuitClick(cell);
                return;
            }
        }
    };
    // Spends the shovels of the day in the dig view's rules, as a player who digs each evening.
    plugin.Visit = [](Driver&) {
        MergeDessertData& dig = Dig();
        while (dig.IsOpen && dig.ShovelNum > 0 && dig.DessertBoard) {
            const int cells = dig.GetBoardSize() * dig.GetBoardSize();
            int cell = 0;
            while (cell < cells && dig.IsCellRevealed(cell)) {
                ++cell;
            }
            if (cell == cells || !dig.UseShovel()) {
                break;
            }
            dig.RevealCell(cell);
            if (dig.IsAllTargetsCollected() && !dig.IsLevelRewardsClaimed()) {
                DessertMainView::ClaimRewards(dig.GetCurLevelRewards());
                dig.CliamLevelRewards();
                dig.NextLevel();
            }
        }
    };
    // A player past the opening level has dug this week already: the next week opens on Sunday evening. Nothing is
    // drawn, so that the rules' generator runs as it did before the dig came.
    plugin.Settle = [] {
        MergeDessertData& dig = Dig();
        if (!dig.IsFinishGuide) {
            dig.IsFinishGuide = true;
            dig.Save();
        }
        // Whatever the merge level: a flow may raise it after the skip.
        if (!dig.CouldDessertOpen()) {
            return;
        }
        dig.BeginDate = UtcTimeUtil::Now();
        dig.EndDate = UtcTimeUtil::GetThursdayZeroByZone(MergeDessertData::Zone());
        dig.Window = MergeDessertData::PresentWindow();
        dig.Ledger.Run(dig.Window);
        dig.Save();
    };
    plugin.SettlesOnSkip = true;
    plugin.Counters["seen"] = [settle = plugin.Settle](int64_t) { settle(); };
    // A player who has never dug: the week of this window opens at the next entry of the merge board.
    plugin.Counters["fresh"] = [](int64_t) {
        MergeDessertData& dig = Dig();
        dig.IsOpen = false;
        dig.IsFinishGuide = false;
        dig.BeginDate = dig.EndDate = 0;
        dig.Ledger = {};
        dig.DessertLevel = 1;
        dig.Save();
    };
    plugin.TakeDay = [] {
        const MergeDessertData& dig = Dig();
        EventPlugin::Day day{.Ran = dig.IsOpen};
        const size_t paid = dig.FinishLevelList ? dig.FinishLevelList->size() : 0;
        size_t& counted = LevelsCounted();
        if (paid < counted) {
            counted = 0;
        }
        for (size_t at = counted; at < paid; ++at) {
            const int level = (*dig.FinishLevelList)[at];
            const std::vector<int> rewards = MergeDessertConf::Get().GetRewards(level);
            day.Paid.insert(day.Paid.end(), rewards.begin(), rewards.end());
        }
        day.Figures["levels"] = static_cast<int>(paid - counted);
        if (dig.IsOpen) {
            day.Running = DatedRound(dig.BeginDate, dig.EndDate);
            day.Running->Progress = static_cast<int64_t>(paid);
            for (size_t at = 0; at < paid; ++at) {
                day.Running->Claims.push_back("level " + std::to_string((*dig.FinishLevelList)[at]));
            }
        }
        day.Figures["shovels"] = dig.ShovelNum;
        counted = paid;
        return day;
    };
    plugin.RecordSize = [] {
        ZDEncoder record;
        Dig().EncodeWithCoder(record);
        return record.Text().size();
    };
    return plugin;
}

}  // namespace Playtest
