#pragma once

#include "engine/animation/Animation.h"
#include "match3/view/elements/ElementNode.h"

namespace Game {

/// The view of a special piece. It shows one of three children: the still "ElementSprite", "Animation" while a clip
/// plays, or the trembling "ElementWaiting" of a piece that a rainbow has made.
class ElementEffectNode : public ElementNode {
public:
    /// Forms out of a match, or out of a piece that a rainbow has tinted.
    void Appear() { PlayAnimation(GetAppearClipName(), Bind(this, &ElementEffectNode::OnApperEnd)); }
    /// The two ways in which a booster puts it on the board.
    void PlayCreate() { PlayAnimation(GetAppearClipName(), Bind(this, &ElementEffectNode::OnPlayBoosterFinish)); }
    void PlayBoosterAdd() { PlayAnimation(GetBoosterClipName(), Bind(this, &ElementEffectNode::OnPlayBoosterFinish)); }
    virtual void Explode() = 0;
    void WaitExplode() { ShowOnly(*_waitingSprite); }
    /// A clip that is still playing, such as the appearing, ends with the piece; its callback does not reach the piece
    /// that the view shows next.
    void OnRecycle() override;

protected:
    virtual std::string GetAppearClipName() const = 0;
    virtual std::string GetBoosterClipName() const = 0;

    void InitElementNode() override;
    virtual void Idle() { ShowOnly(_elementSprite->Node()); }
    /// Plays the lighter form of the clip on a weak device, if there is one. Being cut short cancels `onEnd`.
    void PlayAnimation(std::string clip, Action<> onEnd = {});
    void ShowOnly(const GameObject& look);
    /// Shows or hides the animated piece alone, leaving the other looks as they are.
    void ActiveAnimation(bool isActive) { _animation->Node().SetActive(isActive); }

    virtual void OnApperEnd() { Match().IsRainbowCreate ? WaitExplode() : Idle(); }

    Ref<Animation> _animation;

private:
    /// A booster's clip has ended: back to the still picture.
    void OnPlayBoosterFinish() { Idle(); }

    Ref<GameObject> _waitingSprite;
};

/// A rocket; rows and columns differ only in their templates.
class ElementColNode : public ElementEffectNode {
public:
    void Explode() override {
        PlayAnimation(Data().IsSuperRainbowCreate ? GetSuperAttackClipName() : "Ani_Screw_Attack");
    }

private:
    static std::string GetSuperAttackClipName() { return "Ani_Screw_SuperAttack"; }
    std::string GetAppearClipName() const override { return "Ani_Screw_Create"; }
    std::string GetBoosterClipName() const override { return "Ani_Screw_Add"; }
};

class ElementRowNode final : public ElementColNode {};

/// A bomb. One that a super rainbow made blasts twice.
class ElementBombNode final : public ElementEffectNode {
public:
    /// A dud lies beside another bomb of its batch, and leaves the fireball to that one.
    bool IsDumbBomb() const { return _isDumbBomb; }
    void SetDumbBomb(bool isDumb) { _isDumbBomb = isDumb; }

    void Explode() override { PlayAnimation("Ani_TNT_Attack"); }
    void PlayDoubleExplode() { PlayAnimation("Ani_TNT_DoubleAttack"); }
    void PlayDumb() { PlayAnimation("Ani_TNT_Dumb"); }
    void OnRecycle() override;

private:
    std::string GetAppearClipName() const override { return "Ani_TNT_Create"; }
    std::string GetBoosterClipName() const override { return "Ani_TNT_Add"; }

    bool _isDumbBomb = false;
};

/// A rainbow, also called the light ball.
class ElementRainbowNode final : public ElementEffectNode {
public:
    /// Runs once.
    Event<> OnRainbowExplode;

    /// Rises and starts to spin.
    void Launch() { PlayAnimation(GetStartClipName(), Bind(this, &ElementRainbowNode::OnPlayStartEnd)); }
    void Explode() override;
    /// The ring that announces a super rainbow's second colour.
    void PlaySecondExplode();
    int ExplodeCount() const { return _explodeCount; }
    bool IsFirstExplode() const { return _explodeCount == 0; }
    void AddExplodeCount() { ++_explodeCount; }
    void OnRecycle() override;

private:
    std::string GetAppearClipName() const override { return "Ani_Lightball_Create"; }
    std::string GetBoosterClipName() const override { return "Ani_Lightball_Add"; }
    void Idle() override;
    static std::string GetStartClipName() { return "Ani_Lightball_Start"; }
    static std::string GetLoopClipName() { return "Ani_Lightball_Loop"; }
    void OnPlayStartEnd() { _animation->Play(GetLoopClipName()); }

    int _explodeCount = 0;
};

}  // namespace Game
