#pragma once

#include "match3/view/machines/ElementMachineNode.h"

namespace Game {

/// A fire truck. One hit charges it, and the next makes it hose the line in front of it.
class ElementFireTruckNode final : public ElementMachineNode {
public:
    bool IsReady = false;

    void Charge() {
        IsReady = true;
        PlayClip("Charge");
    }

    void Explode() {
        IsReady = false;
        PlayClip("Explode");
    }

private:
    void InitElementNode() override {
        ElementMachineNode::InitElementNode();
        PlayClip("Idle");
        IsReady = false;
        const TilePos way = TilePos().Step(Data().Direction);
        Part("Aim")->SetLocalRotation(std::atan2(static_cast<float>(-way.Row), static_cast<float>(way.Col)) /
                                      kRadiansPerDegree);
        Part("Body")->SetLocalScale(Vec3(way.Col > 0 ? -1 : 1, 1, 1));
    }
};

}  // namespace Game
