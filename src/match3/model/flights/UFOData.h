#pragma once

#include "match3/view/elements/ElementNode.h"

namespace Game {

class IFlyable;

/// One flight of a plane or a firework to the cell that it is going to hit.
struct UFOData {
    int ID = 0;
    bool IsSpreadCarpet = false;
    /// The special piece that goes off where it lands.
    EffectType Effect = EffectType::None;
    TilePos TargetTilePos;
    /// What it steers for, on the board.
    Vec2 TargetPos{};
    Ref<ElementNode> TargetElementNode;
    /// The view that flies, which is `FlyingObject` too.
    Ref<Component> Node;
    IFlyable* FlyingObject = nullptr;

    ElementType TargetElementType() const {
        return TargetElementNode ? TargetElementNode->Data().Type : ElementType::None;
    }
};

/// A view that can make such a flight. It returns to its pool by itself once it has exploded.
class IFlyable {
public:
    std::shared_ptr<UFOData> Flight;
    /// Runs once, with the target cell, on arrival.
    Event<TilePos> OnUFOExplode;

    int GetUFOID() const { return Flight ? Flight->ID : 0; }
    /// Sets out for the flight's aim from wherever it is, and answers with the time that will take.
    virtual float FlyTo() = 0;
    /// The aim has moved.
    virtual void Follow() = 0;
    virtual void Hover() = 0;
    /// Ends the flight where it is.
    virtual void Explode() = 0;
    /// What it searches its targets for.
    virtual EffectType GetEffectType() const = 0;
    virtual ElementType GetElementType() const = 0;

protected:
    /// So close to its end, a flight no longer follows its aim.
    static constexpr float kLastMoment = 1 / 6.f;

    ~IFlyable() = default;

    void Arrive() {
        Explode();
        std::exchange(OnUFOExplode, {}).Run(Flight->TargetTilePos);
    }
};

}  // namespace Game
