/*
 * Puts a wall picture on the edge of its tile and takes the picture away once the shared wall data
 * is no longer active; UpdateWallSprite has to be called again after that data changes.
 */
#include "match3/view/tiles/TileWallNode.h"

#include "engine/render/Pictures.h"
#include "match3/model/TileConvert.h"
#include "match3/view/PuzzleLayerOrder.h"

namespace Game {

Ref<TileWallNode> TileWallNode::Create(std::shared_ptr<TileWall> wall) {
    const Ref<TileWallNode> node = CreateWidget<TileWallNode>({}, "TileWallNode");
    node->Wall = std::move(wall);
    node->ContentSize = Vec2(LevelConstant::TileSize);
    const Vec2 side = TileConvert::GetDirectionVector(node->Wall->Direction);
    // Half a tile along the direction is the edge itself; a direction with a y part turns the
    // picture by 90 degrees.
    node->WallSprite =
        AddBoardSprite(node->Node(), "Elements-Wall", side * LevelConstant::HalfTileSize, side.y != 0 ? 90 : 0);
    node->UpdateWallSprite();
    node->SetOrder(PuzzleLayerOrder::CoverLayerOrder::Wall);
    return node;
}

void TileWallNode::UpdateWallSprite() {
    WallSprite->SetSprite(Wall->IsActive() ? Pictures::Get("Elements-Wall") : nullptr);
}

}  // namespace Game
