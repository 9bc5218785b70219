/*
 * Stages the piggy bank at a chosen level and filling for the playtest driver, opens its views and
 * reports its state. The exhibits go through StageBank, which rebuilds the one current bank record
 * before a view is opened on it. The counters, the settling step and the reports work on that same
 * record through Bank(). Settling and the "seen" counter unlock a bank that is still locked, and
 * "fresh" puts a new record in its place.
 */
#include "app/config/ConfigManager.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/views/AlertManager.h"
#include "economy/shop/BuyFlows.h"
#include "events/piggybank/PiggyBankConf.h"
#include "events/piggybank/PiggyBankData.h"
#include "events/piggybank/PiggyViews.h"
#include "framework/coding/ZDEncoder.h"
#include "home/screen/HomeView.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {

using namespace Game;

namespace {

/// Past the level that opens the bank.
constexpr int kLevel = 30;

// Hands out the live record by reference, so assigning to the result replaces the player's bank
// itself.
PiggyBankData& Bank() {
    return PiggyBankData::Current();
}

/// Staged as full.
constexpr int kFull = -1;

/// An unlocked bank of this level holding this many coins (or full), with its notices behind the player.
void StageBank(int level, int coins) {
    // kFull is negative and so cannot be mistaken for an amount. It is turned into the level's own
    // maximum, which means a full bank holds different sums at different levels.
    if (coins == kFull) {
        coins = PiggyBankData::PiggyBankConfig().GetMaxRewards(level);
    }
    PiggyBankData& bank = Bank();
    // Starts from a new record, so that no order, coins or flags of an earlier exhibit carry over.
    // The level goes in before the coins, and the two notice flags are lowered after them, so that
    // saving the coins cannot leave one raised.
    bank = PiggyBankData();
    bank.IsPiggy = true;
    bank.PiggyLevel = level;
    bank.SaveCoinInBank(coins, 0);
    bank.IsFirstPurchase = false;
    bank.IsFirstMax = false;
    DataManager::SaveUserData();
}

// Every exhibit stages its own bank when it is opened, not when it is listed, so they can be shown
// in any order.
void AddPopups(Exhibits& popups) {
    const auto add = [&popups](std::string name, int level, int coins, std::function<void()> open) {
        popups.push_back({.Name = std::move(name),
                          .Open =
                              [level, coins, open = std::move(open)](Driver&) {
                                  // The bank has to be in place before the view opens on it.
                                  StageBank(level, coins);
                                  open();
                              },
                          .Level = kLevel,
                          .Prepare = &EventPlugins::SettleAll});
    };
    const auto page = [] { OpenBuyPiggyBank(TAPayScene::PiggyBank, {}); };
    add("PiggyPageView", 1, 1200, page);
    add("PiggyPageView_Buyable", 2, 9000, page);
    add("PiggyPageView_Full", 3, kFull, page);
    add("PiggyPageView_Diamond", 4, kFull, page);
    add("HelpPiggyView", 1, 0, [] { AlertManager::Instance().PopView(AlertType::HelpPiggyView); });
    // Takes the amount and returns the function that opens the view, hence the double call in
    // coins(124)() below.
    const auto coins = [](int saved) {
        return [saved] {
            AlertManager::Instance().PopView<PiggyGoldView>(AlertType::PiggyGoldView)->UpdatePigType(saved);
        };
    };
    // Pushed directly because add has no settle time to pass, and this view needs its own.
    popups.push_back({.Name = "PiggyGoldView",
                      .Open =
                          [coins](Driver&) {
                              StageBank(1, 2400);
                              // The view is told 124 apart from the 2400 staged in the bank; the
                              // staged sum is not worked out from it.
                              coins(124)();
                          },
                      .Level = kLevel,
                      .SettleSeconds = 1.2f,
                      .Prepare = &EventPlugins::SettleAll});
    popups.push_back({.Name = "PiggyGoldView_Full",
                      .Open =
                          [coins](Driver&) {
                              StageBank(2, kFull);
                              coins(186)();
                          },
                      .Level = kLevel,
                      .SettleSeconds = 1.6f,
                      .Prepare = &EventPlugins::SettleAll});
    // A full bank has its row in the shop.
    add("ShopView_Piggy", 2, kFull, [] { BuyFlows::OpenShop(TAPayScene::MainCoinStore); });
}

}  // namespace

EventPlugin PiggyBankPlugin() {
    EventPlugin plugin{.Name = "piggy"};
    plugin.Counters["coins"] = [](int64_t value) {
        // Clamped while still 64 bits wide, so the cast cannot wrap: -5 becomes 0 and 3000000000
        // becomes 2147483647.
        Bank().SaveCoinInBank(static_cast<int>(std::clamp<int64_t>(value, 0, INT32_MAX)), 0);
        DataManager::SaveUserData();
    };
    AddPopups(plugin.Popups);
    plugin.MainViews = {"PiggyPageView"};
    // Flags are printed as 1 or 0.
    plugin.Holdings = [](const std::function<void(std::string, std::string)>& add) {
        const PiggyBankData& bank = Bank();
        add("piggy level", std::to_string(bank.PiggyLevel));
        add("piggy coins", std::to_string(bank.CurBankCoin));
        add("piggy unlocked", std::to_string(bank.IsPiggy));
        add("piggy full", std::to_string(bank.IsMax));
        add("piggy order", std::to_string(bank.OrderCoin));
    };
    // Between the press of buy and the store's delivery the order holds what it pays.
    plugin.Step = [] { return Bank().OrderCoin > 0 ? std::string("piggy order") : std::string(); };
    // Does nothing away from home, before the hot buttons exist, or while the bank is locked.
    plugin.Poke = [](Driver&) {
        if (const Ref<HomeView> home = HomeView::Instance(); home && home->HasHotButtons() && Bank().IsPiggy) {
            home->HotButtons().OnHotButtonEvent(HomeButtonType::PiggyBank);
        }
    };
    // A player past the unlock level has opened the page once, which unlocked the bank.
    plugin.Settle = [] {
        PiggyBankData& bank = Bank();
        const int open = ConfigManager::GetGlobalConfigInt("22");
        // An unlocked bank is left as it is, coins included. The level test is strict, so a player
        // exactly at the configured level is settled too.
        if (bank.IsPiggy || DataManager::CurrentUser().CurrentLevelID() < open) {
            return;
        }
        // The starting values go in before the first opening is played through, the same order as
        // in the "seen" counter.
        bank.InitPiggyBankValue();
        bank.FirstOpenPigCallBack();
        DataManager::SaveUserData();
    };
    plugin.SettlesOnSkip = true;
    // Also below the unlock level, for a flow that plays across it: the player has met the bank already.
    plugin.Counters["seen"] = [](int64_t) {
        // Asks only whether the bank is locked, not for the player's level, and does nothing when
        // repeated.
        if (!Bank().IsPiggy) {
            Bank().InitPiggyBankValue();
            Bank().FirstOpenPigCallBack();
            DataManager::SaveUserData();
        }
    };
    // For the bank's own flows: a player who has never met it.
    plugin.Counters["fresh"] = [](int64_t) {
        Bank() = PiggyBankData();
        DataManager::SaveUserData();
    };
    plugin.TakeDay = [] {
        const PiggyBankData& bank = Bank();
        // A day counts as run once the bank is unlocked, whether or not coins came in. The figures
        // are the present totals, not the day's gain.
        return EventPlugin::Day{
            .Ran = bank.IsPiggy,
            .Figures = {{"coins", bank.CurBankCoin}, {"level", bank.PiggyLevel}, {"full", bank.IsMax}}};
    };
    // Measures the encoded text of the live record, without saving it.
    plugin.RecordSize = [] {
        ZDEncoder coder;
        Bank().EncodeWithCoder(coder);
        return coder.Text().size();
    };
    return plugin;
}

}  // namespace Playtest
