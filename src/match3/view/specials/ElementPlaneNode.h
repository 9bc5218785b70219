#pragma once

#include "match3/model/flights/UFOData.h"
#include "match3/view/specials/ElementEffectNode.h"

namespace Game {

/// The plane, which takes off from its cell and flies to a target, alone or with another special piece slung below.
class ElementPlaneNode final : public ElementEffectNode, public IFlyable {
public:
    void Launch();
    float GetLaunchTime() const;
    float GetLandingTime() const;
    /// The seconds that it takes to fly ten units.
    float GetFlyTime() const;
    /// Climbs for want of a target, and answers with the time that takes.
    float FlyWaiting();

    float FlyTo() override;
    void Follow() override;
    void Hover() override;
    void Explode() override;
    EffectType GetEffectType() const override { return Match().AttachedEffect; }
    ElementType GetElementType() const override { return Data().Type; }
    void OnRecycle() override;

    /// The point that bends the way from one place to another.
    static Vec2 ReturnControllPos(Vec2 from, Vec2 to, float midlen);

private:
    struct Cargo;

    std::string GetAppearClipName() const override { return "Ani_Top_Create"; }
    /// Once it has formed or come fully into sight, the plane idles with its propeller turning.
    void OnApperEnd() override;
    void OnChangeSimpleSprite() override;
    std::string GetBoosterClipName() const override { return "Ani_Top_Add"; }
    const Cargo* FindCargo() const;
    void Travel(float seconds);
    void Steer();

    Tween _flySequence;
    double _flyEndTime = 0;
    Vec2 _lastPosition{};
    /// The rig that shows a loaded plane, borrowed from the effect pools.
    Ref<GameObject> _mixNode;
    NodeType _mixNodeType = NodeType::None;
    Ref<GameObject> _heading;
};

}  // namespace Game
