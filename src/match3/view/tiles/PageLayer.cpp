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

}  // namespace Game
