#include "match3/view/tiles/PortalNode.h"

#include "engine/animation/Animation.h"
#include "match3/model/TileConvert.h"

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

void PortalNode::Play(std::string_view clip) {
    Node().Get<Animation>()->Play(fmt::format("{}_{}", clip, _mouthName));
}

}  // namespace Game
