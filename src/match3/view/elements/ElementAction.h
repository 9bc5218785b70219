#pragma once

#include "engine/tween/Tween.h"
#include "framework/widgets/ZDNode.h"
#include "match3/model/elements/ElementData.h"

namespace Game {

/// The part of an element's view that knows its element and makes its small motions. Rebounds and hints move the
/// child "Container", which carries everything visible, so that the node's own position is left to the board.
class ElementAction : public ZDNode {
public:
    virtual void Init(ElementPtr element);
    /// From here on the view shows an empty, cleared element, so that late callbacks find nothing to do.
    virtual void OnRecycle();

    ElementData& Data() const { return *_elementData; }
    const ElementPtr& SharedData() const { return _elementData; }
    TilePos Cell() const { return _elementData->Pos; }
    int Key() const { return _elementData->Key(); }
    GameObject& Container() const { return *_container; }
    Vec2 WorldPosition() const { return Node().Position(); }

    bool IsRebounding() const { return _reboundingAction.IsActive(); }
    bool IsHinting() const { return _hintingAction.IsActive(); }
    virtual void RunReboundAction();
    virtual void StopReboundAction();
    /// Nudges toward the direction of a swap, or wiggles without one.
    virtual void RunHintAction(TileDirection direction);
    virtual void StopHintAction();

    void RunShowAction();
    /// The squash of an element that has jumped onto its cell.
    void RunShowAction1();
    void StopShowAction();
    Tween RunNormalClearAction();
    void RunCombineEffectAction();
    void StopIdleActions();

private:
    ElementPtr _elementData;
    Ref<GameObject> _container;
    Tween _reboundingAction;
    Tween _hintingAction;
    Tween _showAction;
};

}  // namespace Game
