#include "playtest/events/EventPlugins.h"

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

}  // namespace
}  // namespace Playtest
