/*
 * Builds a portal mouth from the prefab for its side and turns it to the tile's gravity. The name
 * chosen in Create also ends each clip name, so it must be stored before Idle plays the first one.
 */
#include "match3/view/tiles/PortalNode.h"

#include "engine/animation/Animation.h"
#include "match3/model/TileConvert.h"
#include "match3/view/tiles/PageLayer.h"

namespace Game {

Ref<PortalNode> PortalNode::Create(Mouth mouth, TileGravity gravity) {
    const std::string name = mouth == Mouth::Enter ? "Enter" : "Exit";
    const Ref<PortalNode> node = Instantiate("GameScene/Tiles/Portal" + name + "Node")->Add<PortalNode>();
    node->_mouthName = name;
    node->ContentSize = Vec2(LevelConstant::TileSize);
    node->SetRotation2D(TileConvert::GetTiGravityRotation(gravity));
    node->Idle();
    return node;
}

void PortalNode::AddBeam(Vec2 toEntrance) {
    // Upstream is the node's own up direction: at rotation 0 it is 90 degrees, straight up.
    const float upstream = (Rotation2D() + 90) * kPi / 180;
    const float distance = glm::length(toEntrance);
    const float gap = distance - LevelConstant::TileSize;
    const Vec2 expected = Vec2(std::cos(upstream), std::sin(upstream)) * distance;
    // The beam is left out when the gap is under half a tile or the entrance lies more than half a
    // tile off the upstream line.
    if (gap < LevelConstant::HalfTileSize || glm::distance(toEntrance, expected) > LevelConstant::HalfTileSize) {
        return;
    }
    const Ref<ZDSprite> beam = AddBoardSprite(Node(), "Tile-PortalBeam", {0, distance / 2});
    // Only the space between the two tiles is filled: at a distance of 3 tiles the gap is 2, so
    // the scale is 2.
    beam->Node().SetLocalScale(Vec3(1, gap / LevelConstant::TileSize, 1));
    beam->SetOrder(-1);
}

void PortalNode::Play(std::string_view clip) {
    Node().Get<Animation>()->Play(fmt::format("{}_{}", clip, _mouthName));
}

}  // namespace Game
