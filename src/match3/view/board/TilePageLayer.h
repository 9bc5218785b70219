#pragma once

#include "economy/wallet/PropID.h"
#include "match3/model/board/GameData.h"
#include "match3/model/clearing/ClearController.h"
#include "match3/model/matching/RepairController.h"
#include "match3/view/board/BoardFamily.h"
#include "match3/view/board/BoardFeedback.h"
#include "match3/view/board/BoardHints.h"
#include "match3/view/board/ElementLayer.h"
#include "match3/view/effects/AnimationController.h"
#include "match3/view/effects/AnimationLayer.h"

namespace Game {

enum class TilePageLayerShake { None, Normal, Strong, Violent };

/// The board of a level: turns touches into swaps, moves what falls, notices when all has settled, and is the one
/// object that the level scene talks to. Positions that come from or go to the scene are in the world.
class TilePageLayer final : public ZDNode {
public:
    /// The player has made a move that counts.
    Event<> OnDidExchangeElements;
    /// The board has settled.
    Event<> OnDidRepairElements;
    /// Something has ended, but the board is still busy.
    Event<> OnReadyStartEffect;
    /// A goal, how many, and whether they arrived by flight.
    Event<GoalType, int, bool> OnDidCollectGoal;
    /// A goal's count has gone up.
    Event<GoalType> OnUpdateGoal;
    Event<EffectType, TilePos> OnDidExplodeBonusEffect;
    /// A match has made this special piece.
    Event<const ElementPtr&> OnDidMakeEffect;
    Event<> OnCollectCoin;
    Event<> OnDisableTouch;
    Event<> OnEnableTouch;
    Callback<Vec2(GoalType)> OnGetGoalPosition;
    Callback<float()> OnGetGoalScale;
    /// While set, a swap needs its consent for both cells.
    Callback<bool(TilePos)> IsGuideTouch;

    /// Stops all work of the frame.
    bool PausedUpdate = false;

    void Init(std::shared_ptr<GameData> gameData, std::shared_ptr<TilePage> tilePage);
    /// Clears the matches that the level starts with and fills its holes.
    void StartGame();

    GameData& Play() const { return *_gameData; }
    TilePage& Page() const { return *_tilePage; }
    const std::shared_ptr<TilePage>& SharedPage() const { return _tilePage; }
    /// Carries the tile, element and cover layers.
    GameObject& Container() const { return *_container; }
    ElementLayer& Elements() const { return *_elementLayer; }
    AnimationLayer& Animations() const { return *_animationLayer; }
    GoalLayer& Goals() const { return *_goalLayer; }
    AnimationController& Flights() const { return *_animationController; }
    ClearController& Clearing() const { return *_clearController; }
    RepairController& Repair() const { return *_repairController; }

    /// This board's instance of a registered family.
    template <class T>
    T& Family() const {
        for (const auto& family : _families) {
            if (T* found = dynamic_cast<T*>(family.get())) {
                return *found;
            }
        }
        throw std::logic_error(TypeName<T>() + " is not a registered board family");
    }

    /// Calls a hook of every family.
    template <class Hook, class... Args>
    void Tell(Hook hook, Args&&... args) const {
        for (const auto& family : _families) {
            std::invoke(hook, *family, args...);
        }
    }

    /// Calls a hook until a family answers true.
    template <class Hook, class... Args>
    bool Ask(Hook hook, Args&&... args) const {
        return std::ranges::any_of(_families, [&](const auto& family) { return std::invoke(hook, *family, args...); });
    }

    // Geometry.

    static Vec2 GetPageContentSize(const TilePage& page);
    Vec2 PageContentSize() const { return ContentSize; }
    /// In the space of the container and of its layers.
    Vec2 GetTilePosition(TilePos cell, int width = 1, int height = 1) const {
        return TilePos::GetTilePosition(cell, width, height, ContentSize);
    }
    /// Takes a cell of the page, wherever its first row and column lie.
    Vec2 GetTilePositionToWorldSpace(TilePos cell) const {
        return Node().ToWorld(_containerPosition + GetTilePosition(cell));
    }
    TilePos GetTilePos(Vec2 worldPosition) const;

    // Reports to the scene.

    Vec2 GetGoalPosition(GoalType goal) const { return OnGetGoalPosition(goal); }
    float GetGoalScale() const { return OnGetGoalScale ? OnGetGoalScale() : 1; }
    void DidCollectGoal(GoalType goal, int count, bool animated);
    void RunShakeAction(TilePageLayerShake level, float delay = 0);

    // Touches and swaps.

    void OnTouchBegan(Vec2 location);
    void OnTouchMoved(Vec2 location);
    void OnTouchEnded(Vec2 location);
    void ClearTouchesAndSelects();
    /// Swaps an element with another in a hop that is no move of the player's.
    void JumpToElement(const Ref<ElementNode>& node, ElementPtr toElement, float delay);
    /// Makes two elements, of which the second may have no view, trade cells on the page and in the layer.
    void ExchangeCells(const Ref<ElementNode>& node, const ElementPtr& toElement);

    // Movement and settling.

    /// Takes over a view whose element is falling or entering.
    void AddMovingElementNode(const Ref<ElementNode>& node);
    void RemoveMovingElementNode(const Ref<ElementNode>& node) { std::erase(_movingElements, node); }
    /// Clears the matches that a piece at rest is part of, and answers whether there were any.
    bool CheckMatchingByRepaired(const Ref<ElementNode>& node);
    bool CheckMatchingByRepaired(TilePos cell) { return CheckMatchingByRepaired(Elements().GetElementNodeAt(cell)); }
    void CheckAllMatchingElements();
    /// Queues a special piece. Queued pieces go off one by one, in reading order.
    void AddDelayExplodeElement(const Ref<ElementNode>& node);
    void RemoveDelayExplodeElement(const Ref<ElementNode>& node);
    /// Whether anything is still moving, matching or being cleared.
    bool IsRepairingElements() const;
    /// Has the board, once it is still, run what waits for that and then tell the scene.
    void CheckDidRepairElements(bool isInited = false);
    /// Whether a lesson lets the player touch the cell; without a lesson every cell may be touched.
    bool IsGuideCanTouch(TilePos cell) const { return !IsGuideTouch || IsGuideTouch(cell); }
    /// Tells the scene of a special piece that went off during the bonus at the end of a level, which pays for it.
    void DidExplodeBonusEffect(EffectType effect, TilePos cell) { OnDidExplodeBonusEffect.Run(effect, cell); }
    /// Still, and with nothing left to run or report.
    bool IsSettled() const { return !_owesSettling && !IsRepairingElements(); }
    /// What keeps the board busy, for the log.
    std::string Dump() const;

    // Hints.

    void EnableHint() { _hints->Enable(); }
    void DisableHint() { _hints->Disable(); }
    void StopHint() { _hints->Stop(); }

private:
    /// Where the current touch began.
    struct TileTouch {
        Vec2 WorldLocation;
        TilePos Cell;
        Ref<ElementNode> Node;
    };

    void Update() override;

    void Select(const Ref<ElementNode>& node);
    std::optional<TilePos> CheckExchangeInTile(Vec2 location) const;
    void CheckExchangeElement(Ref<ElementNode> node, TilePos target);
    void ExchangeElementNode(const Ref<ElementNode>& node, ElementPtr toElement);
    void ExchangeBackElement(const Ref<ElementNode>& node, ElementPtr toElement);
    void ExchangeEffectElement(const Ref<ElementNode>& node, const Ref<ElementNode>& other);
    void DidExchangeElement(const Ref<ElementNode>& node, const ElementPtr& toElement);
    void DidExchangeBackElement(const Ref<ElementNode>& node, const ElementPtr& toElement);
    void DidExchangeEffectElement(const Ref<ElementNode>& node, const Ref<ElementNode>& other);
    void DidJumpToElement(const Ref<ElementNode>& node, const ElementPtr& toElement);
    void TapClearElement(Ref<ElementNode> node);
    void SlidePair(const Ref<ElementNode>& node, const ElementPtr& toElement);
    Tween Slide(const Ref<ElementNode>& node, TilePos to, Ease ease);
    void BeginExchange(const Ref<ElementNode>& node);
    void EndExchange(const Ref<ElementNode>& node);
    Ref<ElementNode> EndExchange(const Ref<ElementNode>& node, const ElementPtr& toElement);
    Ref<ElementNode> NodeOf(const ElementPtr& element) const;
    MatchingGroup MatchSpecials(const Ref<ElementNode>& node, const Ref<ElementNode>& partner, TilePos partnerCell);
    void BeginMove(const Ref<ElementNode>& node, const Ref<ElementNode>& partner);
    void EndMove();
    void RefillAfterExchange(const Ref<ElementNode>& node, const ElementPtr& toElement);
    void PlayMatchSoundEffect() const;

    void UpdateMovingElements(float dt);
    void Arrive(const Ref<ElementNode>& node);
    void CheckEndMovingElements(const std::vector<Ref<ElementNode>>& arrived);
    void ComeToRest(const Ref<ElementNode>& node);
    void CheckWaitMatchingElements();
    void UpdateDelayExplode(float dt);
    void ExplodeRainbowBombs();
    void ExplodeNextDelayed();
    void Settle(bool tellsScene);

    template <class Step>
    Tween After(float seconds, Step step) {
        return Tween::Sequence(this).AppendInterval(seconds).AppendCallback(Bind(this, std::move(step)));
    }

    std::shared_ptr<GameData> _gameData;
    std::shared_ptr<TilePage> _tilePage;
    Ref<GameObject> _container;
    Vec2 _containerPosition{};
    Ref<ElementLayer> _elementLayer;
    Ref<AnimationLayer> _animationLayer;
    Ref<GoalLayer> _goalLayer;
    std::unique_ptr<AnimationController> _animationController;
    std::unique_ptr<ClearController> _clearController;
    std::unique_ptr<RepairController> _repairController;
    std::unique_ptr<BoardHints> _hints;
    std::vector<std::unique_ptr<BoardFamily>> _families;

    Ref<ElementNode> _selectedElementNode;
    std::optional<TileTouch> _beginTouch;

    std::vector<Ref<ElementNode>> _exchangingElements;
    std::vector<Ref<ElementNode>> _movingElements;
    /// Pieces whose match has to wait for another of its pieces to land.
    std::vector<Ref<ElementNode>> _waitMatchingElements;
    std::vector<Ref<ElementNode>> _delayExplodeElements;
    std::vector<Ref<ElementNode>> _delayRainbowBombs;
    float _delayExplodeTimer = 0;
    /// The scene has yet to hear that the board has settled.
    bool _owesSettling = false;

    TilePageLayerShake _shakingLevel = TilePageLayerShake::None;
    Tween _shakeSequence;
};

}  // namespace Game
