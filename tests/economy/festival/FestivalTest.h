#pragma once

#include "economy/festival/FestivalRecords.h"
#include "economy/purchases/ShopConfig.h"
#include "playtest/events/EventPlugins.h"
#include "support/HomeTest.h"

namespace Game {

/// The whole game at a moment of the calendar, for a player past every festival's unlock level whose other events'
/// first popups are behind them.
class FestivalGame {
public:
    static constexpr int kLevel = 40;

    explicit FestivalGame(int64_t unixSeconds) : Play(Playtest::Options{.UnixSeconds = double(unixSeconds)}) {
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

}  // namespace Game
