#include "playtest/events/EventPlugins.h"

#include "host/standins/Sheet.h"
#include "playtest/Progress.h"

namespace Playtest {
namespace {

// `bench` times each event's main views; one that names no popup of its event would leave the event out unseen.
TEST(EventPlugins, EveryEventWithPopupsNamesItsMainViewsAmongThem) {
    // Its popup is the help of a panel of the level start view, which the win streak's main view shows.
    const std::set<std::string> withoutMainView = {"lightball"};
    const Driver game;
    RegisterEventPlugins();
    for (const EventPlugin& plugin : EventPlugins::All()) {
        SCOPED_TRACE(plugin.Name);
        if (!plugin.Popups.empty()) {
            EXPECT_NE(plugin.MainViews.empty(), !withoutMainView.contains(plugin.Name));
        }
    }
    const Exhibits views = EventPlugins::MainViews();
    EXPECT_GE(views.size(), EventPlugins::All().size() - withoutMainView.size());
}

// A poke under the store's sheet opened the race, whose replay locked all touches and waited on the game's time, which
// the sheet stops: nothing could answer the sheet until the lock's watchdog gave up.
TEST(EventPlugins, NothingIsPokedUnderThePhonesSheet) {
    Driver game;
    RegisterEventPlugins();
    Progress::SkipTo(24);
    game.UntilScene(Game::SceneType::Room);
    ASSERT_FALSE(EventPlugins::Pokable().empty());
    std::string answer;
    Host::Sheet::Show("StoreSheet", [&answer](const std::string& button) { answer = button; });
    game.Step();
    EXPECT_TRUE(EventPlugins::Pokable().empty());
    game.Tap("StoreSheet/Cancel");
    game.Step();
    EXPECT_EQ(answer, "Cancel");
    EXPECT_FALSE(EventPlugins::Pokable().empty());
}

}  // namespace
}  // namespace Playtest
