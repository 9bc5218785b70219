#pragma once

#include "app/data/DataManager.h"
#include "economy/festival/FestivalRecords.h"
#include "economy/purchases/AppPurchase.h"
#include "economy/purchases/IAPManager.h"
#include "economy/purchases/ShopConfig.h"
#include "economy/wallet/BagData.h"
#include "playtest/events/EventPlugins.h"
#include "support/FailingDisk.h"
#include "support/HomeTest.h"

namespace Game {

/// The whole game at a moment of the calendar, for a player past every festival's unlock level whose other events'
/// first popups are behind them.
class FestivalGame {
public:
    static constexpr int kLevel = 40;

    explicit FestivalGame(int64_t unixSeconds) : FestivalGame(Playtest::Options{.UnixSeconds = double(unixSeconds)}) {}

    explicit FestivalGame(const Playtest::Options& options) : Play(options) {
        Playtest::Progress::SkipTo(kLevel);
        // Skipping settles the festivals as seen; these tests meet them afresh.
        Playtest::EventPlugins::Named("festival").Counters.at("fresh")(1);
    }

    /// Home, as after a start of the game.
    void Start() {
        if (Play.IsRunning()) {
            Play.Kill();
        }
        Play.Restart();
        Play.UntilScene(SceneType::Room);
    }

    /// The first start, with the openings of every event but `own` seen (the album's, the passes'...).
    void FirstStart(std::string_view own = "festival") {
        Play.Restart();
        Play.UntilScene(SceneType::Room);
        Playtest::RegisterEventPlugins();
        for (const Playtest::EventPlugin& plugin : Playtest::EventPlugins::All()) {
            if (plugin.Name != own && plugin.Settle) {
                plugin.Settle();
            }
        }
        Start();
    }

    /// Pays for `id` at the store's stand-in, with a view that sells attached.
    void Pay(IAPProductID id) {
        const ShopCfgItem* row = ShopConfig::Get().GetItemConfig(id);
        Play.GetHost().Services.Store.Pay({row->ProductID});
        Play.Wait(0.2f);
    }

    Playtest::Driver Play;
};

/// Pays for `id`, as its buy button does, with the save journal refusing every file after the first `step`, kills the
/// game, and starts it again: `check` then looks at the records, and the coins are granted once (twice only when the
/// journal took the goods and refused the ledger that they were granted, which no kill does, since the two go in one
/// commit; the doubt then goes in the player's favour).
inline void PayThenKill(FestivalGame& game, IAPProductID id, int step, const std::function<void()>& check,
                        int firstCoins = -1) {
    const int coins = ShopConfig::Get().GetItemConfig(id)->Coins;
    // A raised purchase pays its bonus once: the order delivered again finds the raise spent.
    const int first = firstCoins < 0 ? coins : firstCoins;
    const int before = DataManager::GetBagData().GetPropCount(PropID::Gold);
    // As its buy button does, the pack that was pressed is remembered before the store is asked.
    DataManager::SharedAppPurchase().RememberPress(id);
    DataManager::SaveAppData();
    game.Pay(id);
    std::vector<std::string> saved;
    FailingDisk disk(game.Play.GetHost());
    disk.Refuses = [&](const std::string& path) {
        const bool isDead = std::ssize(saved) == step;
        if (!isDead) {
            saved.push_back(path);
        }
        return isDead;
    };
    IAPManager::Instance().Register();
    const auto wasSaved = [&](const char* name) {
        return testing::Value(saved, testing::Contains(testing::EndsWith(name)));
    };
    const bool hasGoods = wasSaved("/userdata.bin");
    const bool hasLedger = wasSaved("/appdata.bin");

    game.Start();
    IAPManager::Instance().Register();
    game.Play.Wait(0.5f);
    check();
    EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::Gold) - before,
              hasGoods && !hasLedger ? first + coins : first)
        << ToInt(id);
    game.Play.TakeErrors();
}

}  // namespace Game
