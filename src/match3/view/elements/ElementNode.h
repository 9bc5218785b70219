#pragma once

#include "assets/sound/SoundEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "match3/view/effects/AnimationOrder.h"
#include "match3/view/effects/NodeType.h"
#include "match3/view/elements/ElementAction.h"
#include "match3/view/elements/ElementRes.h"

namespace Game {

/// The view of an element. By itself it shows the element's picture, lock and selection; kinds override the hooks.
class ElementNode : public ElementAction {
public:
    /// Raised as each hit starts, and once when all the hits under way have ended. Both lists are then emptied.
    Event<> OnPlayExplode;
    Event<> OnExplodeFinish;
    /// The level at which the current run of hits began.
    int ExplodingLevel = ElementLevel::None;
    /// The view that this one, newly produced, pushed off its cell.
    Ref<ElementNode> ReplaceNode;
    /// The template that the view was made from, whose pool takes it back.
    std::string TemplateKey;

    void Init(ElementPtr element) override;
    void OnRecycle() override;

    MatchInfo& Match() const { return Data().Match; }
    MatchStatus Status() const { return Data().Status; }
    void SetStatus(MatchStatus status) const { Data().Status = status; }
    bool IsEmpty() const { return Data().IsEmpty(); }

    // Looks.

    virtual void InitPosition(Vec2 pageContentSize);
    virtual void UpdateElementSprite();
    virtual void Show() { Container().SetActive(true); }
    virtual void Hide() { Container().SetActive(false); }
    virtual void ReOrder() {}
    virtual void ReOrderNormal() { SetOrder(ToInt(ElementSubOrder::Normal)); }
    virtual void ReOrderActioning() { SetOrder(ToInt(ElementSubOrder::Actioning)); }
    virtual void ReOrderActioning2() { SetOrder(ToInt(ElementSubOrder::Actioning2)); }
    void ReloadLock();
    bool IsSelected() const { return _selectedSprite && _selectedSprite->Node().IsActiveSelf(); }
    void Select();
    void Unselect();

    // Movement.

    void UpdateMove(float dt);
    /// Reveals an element bit by bit as it slides in from outside the board.
    void UpdateEnteringOpacity();
    /// Despite the name it crops the picture, from the top.
    virtual void SetElementOpacity(float opacity);
    /// The element has come fully into sight.
    virtual void OnChangeSimpleSprite() {}
    virtual void OnEnterMoving() {}
    virtual void OnMovingEnd() {}
    virtual void OnDidExchange() {}
    virtual void OnStable() {}
    virtual void PlayLanding() {}

    // Hits. The first four are asked after the hit has lowered the level.

    /// Every kind that is hit names its own sound; one that does not is noted in the log.
    virtual SoundEffect GetSoundEffect() const;
    virtual NodeType GetNodeType() const { return NodeType::None; }
    virtual AnimationOrder GetAnimationOrder() const { return AnimationOrder::ElementParticles; }
    virtual GoalType GetGoalType() const { return GoalType::None; }
    /// Whether the goal flies to the panel when the element breaks.
    virtual bool IsPlayCollectFly() const { return false; }
    /// Plays one hit, which ends after `delayTime`.
    virtual void DoExplode(float delayTime);
    virtual bool IsExplodeFinish() const { return Data().Level <= ElementLevel::None; }
    virtual bool IsPlayExploding() const { return Data().Level < ExplodingLevel; }
    virtual void PlayExplode() { OnPlayExplode.Run(); }
    virtual void PlayExplodeFinish(int explodeNum);
    virtual void ClearExplodeAction();
    /// Ends the run of hits whatever the levels say.
    void DoExplodeFinish();

protected:
    /// Readies the view for its element, whether it is new or comes from a pool.
    virtual void InitElementNode();
    /// The bookkeeping and sound of one hit; false when no level was left to take.
    bool TakeHit();
    /// Calls back after a while, unless the view has been recycled by then.
    template <class Step>
    Tween After(float seconds, Step step) {
        return Tween::Sequence(this).AppendInterval(seconds).AppendCallback(Bind(this, std::move(step)));
    }
    Ref<SpriteRenderer> AddSprite(const std::string& name, GameObject& parent, int order) const;

    /// The child "ElementSprite", anywhere below the container; empty for kinds drawn some other way.
    Ref<SpriteRenderer> _elementSprite;

private:
    Ref<SpriteRenderer> _selectedSprite;
    Ref<SpriteRenderer> _lockSprite;
    Vec2 _spriteRest{};
};

}  // namespace Game
