/*
 * Keeps the one list of event plug-ins and the walks over it that the driver uses.
 * RegisterEventPlugins fills the list, and until it has run, lookups by name throw and the walks
 * find nothing. The settling, poking and main-view functions then visit the plug-ins in list
 * order, skipping those that left the needed callback empty.
 */
#include "playtest/events/EventPlugins.h"

#include "framework/time/DateTime.h"
#include "host/standins/Sheet.h"
#include "playtest/events/Album.h"
#include "playtest/events/Festival.h"

namespace Playtest {

std::vector<EventPlugin>& EventPlugins::All() {
    // The driver's, not a run's: it outlives each start of the game.
    static std::vector<EventPlugin> plugins;
    return plugins;
}

const EventPlugin& EventPlugins::Named(const std::string& name) {
    // Names are compared exactly, and the first match wins if two plug-ins share one. The returned
    // reference points into the vector, so a later Add may leave it dangling.
    const auto found = std::ranges::find(All(), name, &EventPlugin::Name);
    if (found == All().end()) {
        throw std::runtime_error("no event is called " + name);
    }
    return *found;
}

Exhibits EventPlugins::MainViews() {
    Exhibits views;
    for (const EventPlugin& plugin : All()) {
        for (const std::string& name : plugin.MainViews) {
            // MainViews holds only names, so each is resolved against the plug-in's own Popups; a
            // name that matches none throws instead of silently dropping a view.
            const auto found = std::ranges::find(plugin.Popups, name, &Exhibit::Name);
            if (found == plugin.Popups.end()) {
                throw std::runtime_error(
                    fmt::format("the {} event has no popup {} for its main view", plugin.Name, name));
            }
            views.push_back(*found);
        }
    }
    return views;
}

void EventPlugins::SettleSkipped() {
    for (const EventPlugin& plugin : All()) {
        // The flag alone is not enough: calling an empty std::function would throw
        // std::bad_function_call.
        if (plugin.SettlesOnSkip && plugin.Settle) {
            plugin.Settle();
        }
    }
}

EventPlugin::Day::Round DatedRound(int64_t begins, int64_t ends) {
    const auto dated = [](int64_t seconds) {
        const Zendal3D::DateTime date = Zendal3D::DateTime::FromSeconds(seconds);
        return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", date.Year, date.Month, date.Day, date.Hour, date.Minute);
    };
    // A start of 0 or less counts as unknown: begins 0 with ends 500 gives an Id of "until " and
    // the date of second 500. Ids go down to the minute, so rounds starting within the same minute
    // share one.
    return {.Id = begins > 0 ? "from " + dated(begins) : "until " + dated(ends), .Begins = begins, .Ends = ends};
}

void EventPlugins::SettleAll() {
    for (const EventPlugin& plugin : All()) {
        if (plugin.Settle) {
            plugin.Settle();
        }
    }
}

std::vector<const EventPlugin*> EventPlugins::Pokable() {
    std::vector<const EventPlugin*> pokable;
    if (Host::Sheet::IsShowing()) {
        return pokable;
    }
    for (const EventPlugin& plugin : All()) {
        if (plugin.Poke) {
            // These pointers go into the list itself and hold only until the next Add.
            pokable.push_back(&plugin);
        }
    }
    return pokable;
}

void RegisterEventPlugins() {
    // Any entry at all counts as registered, so a plug-in added before the first call would keep
    // all of these out.
    if (!EventPlugins::All().empty()) {
        return;
    }
    // Each live event adds its own here, as it lands.
    EventPlugins::Add(ActivityPlugin());
    EventPlugins::Add(WinStreakPlugin());
    EventPlugins::Add(RacePlugin());
    EventPlugins::Add(HomePassPlugin());
    EventPlugins::Add(DungeonPlugin());
    // The album before the merge pass, which opens with its season.
    RegisterAlbumPlugin();
    EventPlugins::Add(MergePassPlugin());
    EventPlugins::Add(AirDropPlugin());
    EventPlugins::Add(HairyPlugin());
    // Builds its plug-in and calls Add itself, so it is not wrapped in Add here.
    RegisterFestivalPlugin();
    EventPlugins::Add(MissionsPlugin());
    EventPlugins::Add(CollectPlugin());
    EventPlugins::Add(DigPlugin());
    EventPlugins::Add(DuelPlugin());
    EventPlugins::Add(PiggyBankPlugin());
    EventPlugins::Add(LightBallPlugin());
    EventPlugins::Add(MusicHallPlugin());
    EventPlugins::Add(PoolPartyPlugin());
    EventPlugins::Add(LuckySpinPlugin());
    EventPlugins::Add(ReturnRewardsPlugin());
    EventPlugins::Add(VersionUpdatePlugin());
    EventPlugins::Add(OffersPlugin());
    EventPlugins::Add(CouponPlugin());
    EventPlugins::Add(InfiniteGiftPlugin());
}

}  // namespace Playtest
