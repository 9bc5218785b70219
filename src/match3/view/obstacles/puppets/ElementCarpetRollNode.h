#pragma once

#include "match3/view/obstacles/puppets/ElementStagedPuppetNode.h"

namespace Game {

/// A tied roll of carpet, which rolls out over its row or column when its last cord goes.
class ElementCarpetRollNode final : public ElementStagedPuppetNode {
public:
    ElementCarpetRollNode() : ElementStagedPuppetNode(ElementLevel::Lv3) {}

    bool IsUpright() const { return Data().Direction == TileDirection::Up || Data().Direction == TileDirection::Down; }
    SoundEffect GetSoundEffect() const override;
    void DoExplode(float delayTime) override;

protected:
    std::string IdleClip(int level) const override { return fmt::format("{}_{}", IsUpright() ? "Col" : "Row", level); }
    std::string ExplodeClip(int level) const override;
};

}  // namespace Game
