#pragma once

#include "match3/model/clearing/ExplodeData.h"
#include "match3/model/matching/MatchingGroup.h"

namespace Game {

class AnimationLayer;
class ElementLayer;
class GameData;
class TilePage;
class TilePageLayer;
struct CurtainData;
struct UFOData;

/// The clearing engine of a board. It works out what explosions reach, hands every element of a group to the handler
/// of its kind, counts goals, and knows what is still being cleared. The handlers of obstacles live in board families.
class ClearController : public Trackable {
public:
    using Handler = Action<const Ref<ElementNode>&>;

    /// What differs between the kinds that lose a level with every hit. All of it is optional.
    struct HitSteps {
        /// Plays one hit in place of the view's `DoExplode`.
        Action<MatchType, const MatchData&, float> Explode;
        /// Runs as each hit starts, in place of the view's own break effect.
        Action<> OnHit;
        /// Runs when the hits are over and the element is idle again, in place of `FinishElement`.
        Action<> OnFinish;
    };

    explicit ClearController(TilePageLayer& board);

    // Groups.

    /// Starts everything that the group clears. The work then runs over the following frames.
    void ClearMatchingGroup(MatchingGroup& group);
    /// A kind without a handler clears like a plain piece.
    void SetHandler(ElementType type, Handler handler) { _handlers[type] = std::move(handler); }
    /// Sets off a special piece as a group of its own.
    void CheckExploding(const Ref<ElementNode>& node);
    /// Sets off special pieces as one group.
    void ExplodeTogether(const std::vector<Ref<ElementNode>>& nodes);

    // Handlers, and their building blocks.

    void ClearNormalElement(const Ref<ElementNode>& node);
    /// The handler of an ordinary obstacle: one level for each type of match that has hit it.
    void ClearElementNew(const Ref<ElementNode>& node);
    void ClearLayered(const Ref<ElementNode>& node, HitSteps steps);
    /// Plays the view's break effect on the centre of its element.
    void PlayBreakEffect(const Ref<ElementNode>& node);
    /// After its hits: an element with levels left may fall again; one without is counted and removed.
    void FinishElement(const Ref<ElementNode>& node);
    /// Takes an element off the board, refills its cells and recycles its view a little later.
    void DidClearElement(const Ref<ElementNode>& node);
    /// The same, leaving the view to the caller.
    void RetireElement(const Ref<ElementNode>& node);
    void DidClearElementData(ElementPtr element);
    /// Elements that acted and stay on the board become idle, match and fall.
    void ActionDidDoneWithElements(const std::vector<Ref<ElementNode>>& nodes);
    /// Hides an element behind its break effect, then counts and removes it.
    void DestroyElement(const Ref<ElementNode>& node, float delay);
    /// Puts a special piece, on the page and in the layer, in place of a plain one, whose view is left to the caller.
    Ref<ElementNode> ReplaceWithEffect(const Ref<ElementNode>& node, EffectType effect);
    /// Refills a cell and looks whether the board has settled.
    void RepairElementAt(TilePos cell);

    // Goals.

    /// Who has been given a plain piece: a curtain, a goal, or nobody.
    struct Claim {
        std::shared_ptr<CurtainData> Curtain;
        GoalType Goal = GoalType::None;

        explicit operator bool() const { return Curtain || Goal != GoalType::None; }
    };

    bool HasCollectGoal(GoalType goal) const;
    /// Counts one for a goal that still needs it, and answers whether it did. The caller owes the panel its report.
    bool CountGoal(GoalType goal);
    /// Counts one and reports it at once.
    void CollectGoal(GoalType goal);
    /// Counts a piece, and a red one for the collect event as well. Whoever gets a claim must fly it.
    Claim ClaimPiece(const ElementData& piece, bool countsForCollect = true);
    void FlyClaim(const Claim& claim, Vec2 from, float delay = 0, const std::optional<CollectInfo>& info = {});
    /// Counts and flies a piece that a booster is about to replace.
    void CheckElementCollect(const Ref<ElementNode>& node);
    /// Counts for the collect event; nothing when the level does not count that kind.
    void AddCollectCount(MatchCollectType type, int count);

    // What is under way. Any view can be marked busy, and a mark ends with its view.

    void AddActioningElements(const Ref<Component>& node);
    void RemoveActioningElements(const Ref<Component>& node) { std::erase(_actioningElements, node); }
    /// Sets a status and marks the element busy.
    void TakeUp(const Ref<ElementNode>& node, MatchStatus status);
    /// Makes an element idle again, with a fresh match record.
    void Release(const Ref<ElementNode>& node);
    bool IsClearing() const;
    std::string DescribeBusy() const;
    /// These nest.
    void DisableTouch();
    void EnableTouch();
    /// Sends the flights that aim at an element elsewhere, if it has no level left or `ignoreLv` is set.
    void CheckRefly(const Ref<ElementNode>& node, bool ignoreLv = false);

    // Explosions. These only add to the group; delays count from the moment that it is carried out.

    /// Answers whether the element on the cell was added.
    bool CheckExplodeElement(TilePos cell, float delay, MatchingGroup& group, const ExplodeData& explosion);
    /// The same, sparing pieces that no goal or curtain needs.
    bool CheckValidExplode(TilePos cell, float delay, MatchingGroup& group, const ExplodeData& explosion);
    void CheckExplodeTileCover(TilePos cell, float delay, MatchType type, MatchingGroup& group, int ufoID = 0);
    void CheckExplodeTopCover(TilePos cell, float delay, MatchType type, MatchingGroup& group);
    void CheckExplodeScarf(TilePos cell, float delay, MatchingGroup& group);
    void CheckExplodeTileWall(TilePos cell, TileDirection side, float delay, MatchType type, MatchingGroup& group);
    /// Hits the element, covers and scarf of a cell, and lays carpet on it if asked to.
    void CheckExplodeCell(TilePos cell, float delay, MatchingGroup& group, const ExplodeData& explosion,
                          bool laysCarpet);
    /// Hits the covers under the pieces of a match, and lets carpet spread among them.
    void CheckMatchedCells(MatchingGroup& group, bool comesFromCarpet = false);

    void CheckExplodeRowElements(MatchingGroup& group, const ExplodeData& explosion);
    void CheckExplodeColElements(MatchingGroup& group, const ExplodeData& explosion);
    /// The boosters' sweeps of a whole line, from the left and from the bottom.
    void CheckExplodeRowElements2(MatchingGroup& group, const ExplodeData& explosion);
    void CheckExplodeColElements2(MatchingGroup& group, const ExplodeData& explosion);
    void CheckExplodeBombElements(MatchingGroup& group, const ExplodeData& explosion);
    /// Waves, which reach a cell the later the further it is: two bombs, a dynamite box, two rainbows, and the second
    /// wave of two super rainbows.
    void CheckExplodeSuperBombElements(MatchingGroup& group, const ExplodeData& explosion);
    void CheckExplodeAllElements(MatchingGroup& group, const ExplodeData& explosion);
    void CheckExplodeRainbowWave(MatchingGroup& group, const ExplodeData& explosion);
    void CheckExplode2AllElements(MatchingGroup& group, const ExplodeData& explosion);

    // Carpet. These only choose cells for the group.

    /// Whether an explosion that starts on the cell carries carpet.
    bool CarriesCarpet(TilePos cell, const MatchingGroup* group = nullptr) const;
    /// Whether an explosion picks carpet up as it passes the cell.
    bool IsTakeCarpet(TilePos cell) const;
    void CheckSpreadCarpet(TilePos cell, float delay, MatchingGroup& group, bool underAnything = false) const;
    /// The form of a whole-board wave: what the wave before is still clearing away does not keep the carpet out.
    void CheckSpreadCarpet2(TilePos cell, float delay, MatchingGroup& group) const;
    /// The form of a carpet roll's lines: the carpet goes under whatever stands there.
    void CheckSpreadCarpetRoll(TilePos cell, float delay, MatchingGroup& group) const {
        CheckSpreadCarpet(cell, delay, group, true);
    }
    /// If one of the carriers stands on carpet, every piece of the group gets some.
    void CheckSpreadCarpet(const std::vector<Ref<ElementNode>>& carriers, MatchingGroup& group) const;
    void CheckSpreadCarpet(MatchingGroup& group) const;
    /// Cells that a group is about to carpet, which count as carpeted already.
    std::set<TilePos> WaitingSpreadTiles;

private:
    void OnTestReFly() const;
    void CheckNearByElements(const Ref<ElementNode>& node, MatchingGroup& group);
    void HitNeighbour(const Ref<ElementNode>& neighbour, const ElementData& piece, float delay, MatchingGroup& group);
    void Dispatch(const Ref<ElementNode>& node);
    void ClearLock(const Ref<ElementNode>& node);
    void BreakLock(const Ref<ElementNode>& node);
    void ClearCombineToEffect(const Ref<ElementNode>& node);
    void PlayHits(const Ref<ElementNode>& node, const MatchCounts& hits, float clearDelay, const HitSteps& steps);
    void Resume(const Ref<ElementNode>& node);
    void PopPiece(const Ref<ElementNode>& node);
    void FlyCombinedPieces(const ElementNode& host);
    void ExplodeLine(MatchingGroup& group, const ExplodeData& explosion, TilePos start, TileDirection direction,
                     float secondsPerCell);
    void ExplodeWallsInside(TileRange square, TilePos cell, float delay, MatchingGroup& group);
    float WaveDelay(Vec2 centre, TilePos cell) const;
    bool IsBombTakeCarpet(TilePos bomb, TilePos cell) const;
    bool IsTileCoverShielded(const ElementData& element, int ufoID) const;

    Tween Sequence() const;
    template <class Step>
    Tween After(float seconds, Step step) {
        return Sequence().AppendInterval(seconds).AppendCallback(Bind(this, std::move(step)));
    }

    TilePageLayer& _board;
    GameData& _gameData;
    TilePage& _page;
    ElementLayer& _elements;
    AnimationLayer& _animations;
    std::map<ElementType, Handler> _handlers;
    std::vector<Ref<Component>> _actioningElements;
    int _disableTouchCount = 0;
};

}  // namespace Game
