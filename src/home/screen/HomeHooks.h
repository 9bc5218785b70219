#pragma once

#include <functional>

#include "framework/Prelude.h"
#include "framework/runtime/OrderedHooks.h"
#include "home/screen/HomeButtonType.h"

namespace Game {

/// Where live events take part in the home scene: its entry, and the return from a won level.
struct HomeHooks {
    /// One event's feedback after a won level: its icon flies home to its button and its progress shows.
    struct GameBack {
        /// Asked when the home scene opens after a won level; the popup task runs only when one of them is due.
        std::function<bool()> IsDue;
        /// Runs side by side with the other due ones. Calls `done` when it has finished; the first `done` completes
        /// the task, and later ones do nothing.
        std::function<void(Action<> done)> Play;
        /// While it is due, only its own end completes the task: the others finish on their own (the treasure room's
        /// key, which the room's next popup waits for).
        bool IsAwaited = false;
    };

    /// An offer's button that the right column of the home screen holds in its template, and shows while it runs.
    struct OfferButton {
        HomeButtonType Type = HomeButtonType::None;
        /// Under "TopRightMaskNode".
        std::string Path;
        std::function<bool()> IsShown;
        /// Opens the offer's popup, and calls back when it has gone.
        std::function<void(Action<> closed)> Open;
        /// The bus event on which the button goes, if any.
        std::string FinishEvent;
    };

    /// An event's place in the level button's stead (the music hall's, for a player past the last level).
    struct StartPlace {
        /// Asked each time the home screen lays its bottom buttons; the first place shown takes the level button's.
        std::function<bool()> IsShown;
        /// The key of its template, laid under "BottomNode".
        std::string TemplateKey;
        /// Fills it in, each time it is laid.
        std::function<void(GameObject& place)> Init;
    };

    /// An event's entry at the head of the main house's rooms list, shown once the newest room is the house's last.
    struct AreaEntry {
        /// The key of its template, laid in the list above the rooms; its component fills it in.
        std::string TemplateKey;
    };

    /// By their order of starting.
    Ordered<GameBack> GameBacks;
    Ordered<AreaEntry> AreaEntries;
    Ordered<StartPlace> StartPlaces;
    std::vector<OfferButton> OfferButtons;
    /// The home scene has its parameter, and nothing of it is shown yet: an event settles what a level that ended
    /// elsewhere left behind (a race level counted as failed, the dungeon's check). Each saves what it changes.
    OrderedHooks<> Entering;
    /// A shown button of a side column, as the column lays itself out: `masked` while it is a list that cuts its
    /// buttons off at its edges, false while it is a plain stack. An event's button swaps its effects for ones that
    /// the cut suits.
    OrderedHooks<GameObject&, bool> ColumnMasked;

    static HomeHooks& Instance() { return Global<HomeHooks>(); }

    /// None for a type that is no offer's button.
    static const OfferButton* OfferButtonOf(HomeButtonType type);
    /// Whether any event has feedback to show after the won level.
    static bool IsGameBackDue();
    /// Starts every due feedback, and calls `done` exactly once: when the first of them ends, or at once with none.
    static void PlayGameBacks(Action<> done);
};

}  // namespace Game
