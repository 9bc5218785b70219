// The win streak is the one event that the core keeps itself: wins in a row fill its box on the level start view.

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "match3/scene/MagicBoxConfig.h"
#include "playtest/Inspector.h"
#include "playtest/events/EventPlugins.h"

namespace Playtest {
namespace {

using namespace Game;

constexpr int kOpenLevel = 40;

void SetWins(int64_t wins) {
    DataManager::CurrentUser().ContinuousWin =
        static_cast<int>(std::clamp<int64_t>(wins, 0, WinStreakHelper::kLongestStreak));
    DataManager::SaveUserData();
}

/// The level start view as the player opens it, with the box filled so far.
Exhibit StartViewWith(int wins) {
    return {.Name = fmt::format("WinStreak_{}", wins),
            .Open =
                [wins](Driver& driver) {
                    SetWins(wins);
                    driver.Tap("HomeView/LevelBtn");
                    driver.UntilView("LevelView");
                },
            .Level = kOpenLevel,
            // The level start view is reached through the home screen, where other events would greet the player.
            .Prepare = &EventPlugins::SettleAll};
}

}  // namespace

EventPlugin WinStreakPlugin() {
    EventPlugin plugin{.Name = "winstreak"};
    plugin.Counters["wins"] = &SetWins;
    for (int wins = 0; wins <= WinStreakHelper::kLongestStreak; ++wins) {
        plugin.Popups.push_back(StartViewWith(wins));
    }
    plugin.MainViews = {"WinStreak_3"};
    plugin.Holdings = [](const auto& add) {
        add("winstreak", std::to_string(DataManager::CurrentUser().ContinuousWin));
    };
    // The box's help, from the level start view, whenever the monkey finds the box there within reach.
    plugin.Poke = [](Driver& driver) {
        for (const Ref<GameObject>& box : Inspector::Matching("WinStreakInLevelVeiw/Bg")) {
            if (const std::optional<Vec2> point = Inspector::TapPoint(*box)) {
                driver.Tap(*point);
                return;
            }
        }
    };
    plugin.TakeDay = [] { return EventPlugin::Day{.Ran = WinStreakHelper::IsOpenWinStreak()}; };
    return plugin;
}

}  // namespace Playtest
