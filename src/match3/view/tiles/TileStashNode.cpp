/*
 * Builds the node of a stash, sized to its whole block of tiles, and adds a picture only for an
 * envelope stash whose envelope is not None.
 */
#include "match3/view/tiles/TileStashNode.h"

namespace Game {

Ref<TileStashNode> TileStashNode::Create(const TileStash& stash) {
    const Ref<TileStashNode> node = CreateWidget<TileStashNode>({}, "TileStashNode");
    node->Stash = stash;
    node->ContentSize = Vec2(stash.Width(), stash.Height()) * LevelConstant::TileSize;
    if (stash.Type == TileStashType::Envelope && stash.Envelope != EnvelopeType::None) {
        // The picture is turned by 90 degrees for Left and Right, and by 0 for the other
        // directions.
        const bool isTurned = stash.Direction == TileDirection::Left || stash.Direction == TileDirection::Right;
        const std::string picture = fmt::format("Elements-Envelope_{}", ToInt(stash.Envelope));
        node->EnvelopeSprite = AddBoardSprite(node->Node(), picture, {}, isTurned ? 90 : 0);
    }
    return node;
}

}  // namespace Game
