#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "playtest/gallery/Exhibit.h"

namespace Playtest {

/// What one live event brings to the driver. Each event has one, in `playtest/events/<Event>.cpp`, which
/// `RegisterEventPlugins` adds; the gallery, `kills`, the monkey, `year` and the script's `event` command walk them.
struct EventPlugin {
    /// What `year` hears of the event for one day of play.
    struct Day {
        /// Whether the event ran that day.
        bool Ran = false;
        /// What it paid that day, as (id, count) pairs.
        std::vector<int> Paid;
        /// What else the event counts of the day, such as the card packs that it opened, by name.
        std::map<std::string, int> Figures;
        /// What went wrong that the event can tell, such as a reward that it paid twice.
        std::vector<std::string> Faults;

        /// The round of the event that runs, as its record holds it: one a day for a daily event, one a week for a
        /// weekly one. `year` fails a round that comes back once another has run or it has closed (opened twice),
        /// one that a new round replaces before its end or whose progress falls (reset early), and a claim that a
        /// round pays twice.
        struct Round {
            /// Tells the rounds apart: the round's number, or its start.
            std::string Id;
            /// In Unix seconds of the clock that the event's rules name; 0 where the record does not say.
            int64_t Begins = 0;
            int64_t Ends = 0;
            /// What the round has gathered (points, rungs climbed), which never falls within it; -1 where none.
            int64_t Progress = -1;
            /// Everything that the round has paid so far, as its record keeps it: each a key of its own, such as
            /// the rung or the stage.
            std::vector<std::string> Claims;
            /// Whether the round was set aside whole and has come back on its day (the collect event's, which a
            /// clock ahead opened early or took the place of): no round opened twice, as long as it holds all that it
            /// held when it went.
            bool CameBack = false;
        };
        std::optional<Round> Running;
    };

    /// As scripts name it: `event album stars 120`.
    std::string Name;
    /// Counters that a script sets, so that a test need not play for hours to reach a state. Each saves.
    std::map<std::string, std::function<void(int64_t value)>> Counters;
    /// Each of the event's popups in each of its looks, staged as the game opens it.
    Exhibits Popups;
    /// The names of those of `Popups` that are the event's main view, where its player spends the most time (its
    /// board, its album, its offer), which `bench` times. One for each look that is built apart.
    std::vector<std::string> MainViews;
    /// Facts of the event's saved state that `kills` holds across a kill: each as a name and a value.
    std::function<void(const std::function<void(std::string name, std::string value)>& add)> Holdings;
    /// The step that the event is at, among its moments in which a kill must neither lose nor double what it holds
    /// (a card pack drawn, its opening shown), or empty between them. `kills` asks after every frame and before every
    /// commit, kills in some of the steps, and counts the kills that land in each.
    std::function<std::string()> Step;
    /// One thing the monkey may do with the event now and then, such as opening its popup from its button.
    std::function<void(Driver& driver)> Poke;
    /// What a player does with the event once a day, at the end of `year`'s day of play, by taps: spends what it has
    /// saved up in the event's own shop. Leaves the popups that follow to the next day's play.
    std::function<void(Driver& driver)> Visit;
    /// Called once a day by `year`, after the day's play and the visits; it tells what ran and what was paid since the
    /// last call.
    std::function<Day()> TakeDay;
    /// Puts the event's first-time popups behind the player (its start, its guide), as for one who has played
    /// through them, so that what another event shows finds the home screen free. Empty for an event without any.
    std::function<void()> Settle;
    /// Whether `Progress::SkipTo` settles it too: a player put past its start has met it already, as one who played
    /// there would have, so that what was written before the event finds the home screen as it did.
    bool SettlesOnSkip = false;
    /// The size of the event's records, which `year` checks does not grow without bound.
    std::function<size_t()> RecordSize;
};

/// The plug-ins, in the order in which they were added.
struct EventPlugins {
    static std::vector<EventPlugin>& All();
    static void Add(EventPlugin plugin) { All().push_back(std::move(plugin)); }
    /// Settles every event that can be settled.
    static void SettleAll();
    /// Settles those that a skip settles.
    static void SettleSkipped();
    /// Those that offer something to poke; none while the phone's own sheet covers the game, since a player reaches
    /// nothing of the game under it, and a view opened there would wait on the game's time, which stands still.
    static std::vector<const EventPlugin*> Pokable();
    /// Throws std::runtime_error for a name that no plug-in has.
    static const EventPlugin& Named(const std::string& name);
    /// The exhibits of every event's main views, in the plug-ins' order.
    static Exhibits MainViews();
};

/// A round for `year`, told apart by its start, or by its end where the record keeps no start.
EventPlugin::Day::Round DatedRound(int64_t begins, int64_t ends);

/// Adds the plug-in of every event that the game has, once however often it is called.
void RegisterEventPlugins();

// One for each event, in playtest/events/<Event>.cpp.
EventPlugin ActivityPlugin();
EventPlugin AirDropPlugin();
EventPlugin HairyPlugin();
EventPlugin DigPlugin();
EventPlugin DuelPlugin();
EventPlugin WinStreakPlugin();
EventPlugin RacePlugin();
EventPlugin HomePassPlugin();
EventPlugin DungeonPlugin();
EventPlugin MergePassPlugin();
EventPlugin MissionsPlugin();
EventPlugin CollectPlugin();
EventPlugin PiggyBankPlugin();
EventPlugin LightBallPlugin();
EventPlugin MusicHallPlugin();
EventPlugin PoolPartyPlugin();
EventPlugin LuckySpinPlugin();
EventPlugin ReturnRewardsPlugin();
EventPlugin VersionUpdatePlugin();
/// The weekend deal and the special pack.
EventPlugin OffersPlugin();
EventPlugin CouponPlugin();
EventPlugin InfiniteGiftPlugin();

}  // namespace Playtest
