#pragma once

#include "match3/view/effects/AnimationPools.h"
#include "match3/view/tiles/PageLayer.h"

namespace Game {

/// One cell of a scarf: its knotted end, a stretch of its middle, or its fringed front.
class ScarfCellNode final : public ZDNode {
public:
    enum class CellID { None, Front, Ending, Loop };

    CellID ID = CellID::None;

    static Ref<ScarfCellNode> Create(CellID id);

    /// The clips lead on to the idle clip that fits.
    void Play(std::string_view clip) { _scarfAnimationNode->PlayClip(clip); }
    /// Plays a last clip and then ends the cell.
    void Leave(std::string_view clip);

private:
    Ref<AnimationNode> _scarfAnimationNode;
};

/// A scarf across a line of tiles, drawn from its start downwards and then turned the way it lies.
class ScarfNode final : public ZDNode {
public:
    std::shared_ptr<ScarfData> Scarf;
    std::vector<Ref<ScarfCellNode>> CellNodes;

    static Ref<ScarfNode> Create(std::shared_ptr<ScarfData> scarf);

    /// Makes the scarf one cell shorter.
    void Explode();
};

}  // namespace Game
