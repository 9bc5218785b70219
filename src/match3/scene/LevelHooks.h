#pragma once

#include <functional>
#include <string>

#include "framework/Prelude.h"
#include "framework/runtime/OrderedHooks.h"
#include "framework/runtime/Singleton.h"

namespace Game {

class GameData;
class IAPTransaction;

/// Where live events take part in levels. The observers run before the user record is saved.
struct LevelHooks : Singleton<LevelHooks> {
    /// A view that an event shows in the level's flow.
    struct Step {
        /// Asked once, when the flow reaches the step's place.
        std::function<bool(GameData&)> IsDue;
        /// Opens the event's view, and calls `done` once when the flow may go on: when the view has gone, or at once
        /// if it cannot open.
        std::function<void(GameData&, Action<> done)> Show;
    };

    /// One event's panel on the level start view and its kin (the coin level's and the fail view's).
    struct StartPanel {
        /// The key of its template, which is laid under the view's "Container".
        std::string TemplateKey;
        std::function<bool()> IsShown;
        /// Fills it in, each time the view opens.
        std::function<void(GameObject& panel, GameData& level)> Init;
        /// How far the view's card moves up to make room while it shows.
        float Lift = 0;
        /// Takes it away over that many seconds, as the view closes with its animation. None: it goes with the view.
        std::function<void(GameObject& panel, float seconds)> Leave;
        /// Whether the level start view, as it opens, darkens the screen around the panel and points at it; and
        /// what notes that this was done.
        std::function<bool()> IsGuideDue;
        std::function<void()> GuideShown;
    };

    /// The level scene is being set up, before its board is built: what is read here holds for the whole level.
    OrderedHooks<GameData&> OnLoading;
    /// A life has been staked.
    OrderedHooks<GameData&> OnStarted;
    /// The goals are met and the level's coins counted; its earnings are not recorded yet.
    OrderedHooks<GameData&> OnWon;
    /// The bonus phase is over, and the coins are final.
    OrderedHooks<GameData&> OnSettled;
    /// The level was lost or left, and its life is spent.
    OrderedHooks<GameData&> OnLost;
    /// A purchase is about to be presented inside the level.
    OrderedHooks<const IAPTransaction&> OnPurchased;
    /// The player has paid these coins to go on after running out of moves.
    OrderedHooks<GameData&, int> OnContinuedForCoins;

    /// Each due one in turn, after the level's result is paid and before the success view.
    Ordered<Step> BeforeSuccess;
    /// The first due one shows in place of the common success view. The play's earnings are paid when it is done.
    Ordered<Step> SuccessViews;
    /// Each due one in turn, once the success view has gone and before the scene is left.
    Ordered<Step> AfterSuccess;
    /// Each due one in turn, after a lost level is settled and before the fail view.
    Ordered<Step> BeforeFail;
    Ordered<StartPanel> StartPanels;
    /// What an event puts behind the board in place of the room: the catalogue key of a backdrop, or nothing. The
    /// first to answer wins.
    Ordered<std::function<std::string()>> Backdrops;

    /// Shows the due steps of a list one after another, then calls `done` once.
    static void RunSteps(const Ordered<Step>& steps, const std::shared_ptr<GameData>& level, Action<> done);

    /// The panels that a level start view shows, laid afresh under its card at each opening.
    class ShownPanels {
    public:
        void LayOut(GameObject& card, GameData& level);
        /// Each that has a way of leaving takes it.
        void Leave(float seconds) const;
        /// The first shown panel whose guide is due, or none.
        Ref<GameObject> GuideDue() const;
        void GuideShown(const GameObject& panel) const;
        /// Whether any panel stands under the card in this opening.
        bool IsAnyShown() const { return !_panels.empty(); }

    private:
        std::vector<Ref<GameObject>> _panels;
        /// What each of them was laid from.
        std::vector<StartPanel> _entries;
        /// How far they have moved the card up.
        float _lift = 0;
    };
};

}  // namespace Game
