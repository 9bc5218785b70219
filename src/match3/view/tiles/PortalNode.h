#pragma once

#include "match3/view/tiles/PageLayer.h"

namespace Game {

/// One mouth of a portal, on the edge of its tile: pieces sink into the entrance and drop out of the exit.
class PortalNode final : public ZDNode {
public:
    enum class Mouth { Enter, Exit };

    static Ref<PortalNode> Create(Mouth mouth, TileGravity gravity);

    /// Lights the gap that pieces fall across, from an exit back to an entrance straight upstream of it.
    void AddBeam(Vec2 toEntrance);

    void Idle() { Play("Idle"); }
    /// Flares up once, and then idles again.
    void Transport() { Play("Transport"); }

private:
    void Play(std::string_view clip);

    std::string _mouthName;
};

}  // namespace Game
