#pragma once

#include "framework/widgets/RecyclableNode.h"
#include "match3/model/flights/UFOData.h"

namespace Game {

/// One of the three small rockets of a firework, which arcs to its target like a plane.
class FireworksBullet final : public RecyclableNode, public IFlyable {
public:
    float FlyTo() override;
    void Follow() override;
    /// Stops where it is; the next `FlyTo` or `Follow` sets out again from there.
    void Hover() override;
    void Explode() override;
    EffectType GetEffectType() const override { return EffectType::Single; }
    ElementType GetElementType() const override { return ElementType::Fireworks; }
    void OnRecycle() override;

private:
    /// Ends the flight, if any, where the bullet is.
    void Stop();
    /// The trail outlasts the rocket and its flame.
    void ShowRocket(bool isShown) const;

    Tween _sequence;
    double _flyEndTime = 0;
};

}  // namespace Game
