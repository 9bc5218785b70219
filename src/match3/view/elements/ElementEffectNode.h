#pragma once

#include "engine/animation/Animation.h"
#include "match3/view/elements/ElementNode.h"

namespace Game {

/// The view of a special piece: a still picture, and a child "Animation" that takes its place while a clip plays.
/// The clips of a kind share a prefix, as in "Ani_TNT_Create", "Ani_TNT_Add" and "Ani_TNT_Attack".
class ElementEffectNode : public ElementNode {
public:
    void Expose(Fields& fields) override;

    /// Forms out of a match. One that a rainbow made then trembles until it goes off.
    void Appear() { Arrive("Create"); }
    void PlayCreate() { Appear(); }
    /// Drops onto the board as a booster.
    void PlayBoosterAdd() { Arrive("Add"); }
    virtual void Explode() { PlayAnimation("Attack"); }

protected:
    void InitElementNode() override;
    /// Plays the lighter form of the clip on a weak device, if there is one. Being cut short cancels `onEnd`.
    void PlayAnimation(std::string_view clip, Action<> onEnd = {});
    void ActiveAnimation(bool active);

    Ref<Animation> _animation;

private:
    void Arrive(std::string_view clip);
    void OnApperEnd();

    std::string _clipPrefix;
};

/// A rocket; rows and columns differ only in their templates.
class ElementColNode final : public ElementEffectNode {
public:
    void Explode() override { PlayAnimation(Data().IsSuperRainbowCreate ? "SuperAttack" : "Attack"); }
};

using ElementRowNode = ElementColNode;

class ElementBombNode final : public ElementEffectNode {
public:
    /// Lies beside another bomb of its batch, so it leaves the big blast to that one.
    bool IsDumbBomb = false;

    void PlayDoubleExplode() { PlayAnimation(IsDumbBomb ? "Dumb" : "DoubleAttack"); }

private:
    void InitElementNode() override;
};

class ElementRainbowNode final : public ElementEffectNode {
public:
    /// Runs once.
    Event<> OnRainbowExplode;

    /// Rises and starts to spin.
    void Launch();
    void Explode() override;
    /// The ring that announces a super rainbow's second colour.
    void PlaySecondExplode();

private:
    void InitElementNode() override;
};

}  // namespace Game
