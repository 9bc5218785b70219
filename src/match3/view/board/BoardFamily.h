#pragma once

#include <functional>

#include "match3/model/matching/MatchingGroup.h"

namespace Game {

class AnimationLayer;
class ClearController;
class ElementLayer;
class GameData;
class TilePage;
class TilePageLayer;
struct CurtainData;

/// What "GameEvent_RoundStart" carries.
struct RoundParams {
    int Round = 0;
    MatchType Type = MatchType::None;
};

/// The rules that one family of obstacles or board features adds to the board. Every board has one instance of each
/// registered family; its hooks are called in the order of registration. See docs/match3.md.
class BoardFamily : public Trackable {
public:
    using Maker = std::unique_ptr<BoardFamily> (*)();

    virtual ~BoardFamily() = default;
    static const std::vector<Maker>& Makers() { return Global<Registry>().Makers; }

    template <std::derived_from<BoardFamily> Family>
    static void Register() {
        Global<Registry>().Makers.push_back(
            []() -> std::unique_ptr<BoardFamily> { return std::make_unique<Family>(); });
    }

    void Attach(TilePageLayer& board) { _board = &board; }
    /// The views of the elements exist by now. This is where a family calls `Handle`.
    virtual void Init() {}

    /// A group is about to be carried out, or its elements have just gone to their handlers.
    virtual void OnGroupStarting(MatchingGroup& group) {}
    virtual void OnGroupCleared(MatchingGroup& group) {}
    /// A match beside an element, an explosion or the hammer has reached it. The hit lands after `delay`.
    virtual void OnElementHit(const Ref<ElementNode>& node, ElementColor color, float delay) {}
    /// An element has landed, been swapped or been set free. Answers whether the family is taking it off the board.
    virtual bool OnElementAtRest(const Ref<ElementNode>& node) { return false; }
    /// Answers whether the family takes the cell, so that it must not be refilled now.
    virtual bool OnCellFreed(TilePos cell) { return false; }
    /// A new piece is coming in through an entry tile.
    virtual void OnElementSpawned(const Ref<ElementNode>& node) {}
    /// A piece is dropping into the portal on one cell, toward its exit on another.
    virtual void OnPortalEntered(TilePos entrance, TilePos exit) {}
    /// A piece has been counted on a curtain, and is to fly there from a world position after `delay`.
    virtual void OnCurtainPiece(const std::shared_ptr<CurtainData>& curtain, Vec2 from,
                                const std::optional<CollectInfo>& info, float delay) {}
    /// The goal panel has been told of a collection.
    virtual void OnGoalCollected(GoalType goal) {}

    /// A special piece has been tapped (it has no partner then) or swapped. Fills the group with what that sets off.
    virtual void OnSpecialPlayed(MatchingGroup& group, const Ref<ElementNode>& node, const Ref<ElementNode>& partner,
                                 TileDirection direction, TileDirection partnerDirection) {}
    /// Adds the explosions of the group's exploding pieces to it.
    virtual void OnExploding(MatchingGroup& group) {}
    /// The bombs that a rainbow made are about to go off together.
    virtual void OnRainbowBombs(const std::vector<Ref<ElementNode>>& bombs) {}
    /// An element is no longer worth a flight.
    virtual void OnTargetGone(const Ref<ElementNode>& node) {}

    /// The player has made a move that counts: before its clears begin, and after.
    virtual void OnMoveStarting(const Ref<ElementNode>& node, const Ref<ElementNode>& partner) {}
    virtual void OnMove() {}
    virtual void OnRoundStart(const RoundParams& round) {}
    virtual void OnRoundEnd(int round) {}
    /// Holds the board unsettled.
    virtual bool IsBusy() const { return false; }

    /// The steps that a board takes, in this order, when nothing moves any more.
    enum class Settling { WaitingActions, Conveyors, Jam };
    /// Answers whether something has been started; the board then settles anew when that is over.
    virtual bool OnSettling(Settling step) { return false; }

protected:
    TilePageLayer& Board() const { return *_board; }
    GameData& Play() const;
    TilePage& Page() const;
    ElementLayer& Elements() const;
    AnimationLayer& Animations() const;
    ClearController& Clearing() const;

    /// Makes a method of this family the clear handler of a kind. It receives the kind's own view class.
    template <class Family, class View>
    void Handle(ElementType type, void (Family::*handler)(const Ref<View>&)) {
        SetHandler(type, Bind(this, [this, handler](const Ref<ElementNode>& node) {
                       (static_cast<Family*>(this)->*handler)(node.template As<View>());
                   }));
    }

    /// Calls back after some game time, unless the board is gone by then.
    template <class Step>
    Tween After(float seconds, Step step) {
        return Sequence().AppendInterval(seconds).AppendCallback(Bind(this, std::move(step)));
    }
    /// An empty sequence that ends with the board.
    Tween Sequence() const;

private:
    struct Registry {
        std::vector<Maker> Makers;
    };

    void SetHandler(ElementType type, Action<const Ref<ElementNode>&> handler);

    TilePageLayer* _board = nullptr;
};

}  // namespace Game
