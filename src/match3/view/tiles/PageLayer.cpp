/*
 * Supplies what the board's layers share: their size, sorted containers, and the placing of
 * pictures and cells. InitLayer has to run first, because AddContainer takes its sorting layer,
 * and PlayableTile its page, from the fields set there.
 */
#include "match3/view/tiles/PageLayer.h"

#include "engine/render/Pictures.h"

namespace Game {

Vec2 PageLayer::GetPageContentSize(const TilePage& page) {
    return Vec2(page.TotalColNum(), page.TotalRowNum()) * LevelConstant::TileSize + 2 * LevelConstant::TileBorderSize;
}

void PageLayer::InitLayer(std::shared_ptr<TilePage> page, std::string_view sortingLayer) {
    _tilePage = std::move(page);
    _sortingLayer = sortingLayer;
    ContentSize = GetPageContentSize(*_tilePage);
    SetSortingLayerName(sortingLayer);
}

Ref<ZDNode> PageLayer::AddContainer(std::string_view name, int order) {
    const Ref<ZDNode> container = ZDNode::Create(name);
    container->Node().SetParent(Node());
    container->SetSortingOrder(_sortingLayer, order);
    return container;
}

TileData* PageLayer::PlayableTile(TilePos cell) const {
    TileData* tile = _tilePage->GetTileAt(cell);
    // Callers get null both for a cell without a tile and for an empty tile, so one test covers
    // both.
    return tile && !tile->IsEmpty() ? tile : nullptr;
}

Ref<ZDSprite> AddBoardSprite(GameObject& parent, std::string_view picture, Vec2 position, float degrees) {
    const Ref<ZDSprite> sprite = ZDSprite::Create(picture);
    sprite->SetSprite(Pictures::Get(picture));
    sprite->Node().SetParent(parent);
    sprite->SetPosition2D(position);
    sprite->SetRotation2D(degrees);
    return sprite;
}

Vec2 OffsetInBlock(TileRange block, TilePos cell) {
    // Doubled coordinates keep the centre of an even block whole. In columns 2 to 3, column 2
    // gives 2 * 2 - 5 = -1, half a tile to the left. Rows are subtracted the other way round
    // because y points up.
    const TilePos corners = block.First + block.Last;
    return Vec2(2 * cell.Col - corners.Col, corners.Row - 2 * cell.Row) * LevelConstant::HalfTileSize;
}

int NinePatchIndex(TileRange block, TilePos cell) {
    // In a block one cell wide or high, first equals last and the result is 0, the upper or left
    // third.
    const auto third = [](int value, int first, int last) { return value == first ? 0 : value == last ? 2 : 1; };
    return 1 + 3 * third(cell.Row, block.First.Row, block.Last.Row) + third(cell.Col, block.First.Col, block.Last.Col);
}

}  // namespace Game
