/*
 * Builds the view of a tile cover and derives its picture and drawing order from the cover's data.
 * Create picks the class by cover type, then runs the setup steps, which read the shared Cover and
 * so need it set first. UpdateCoverSprite can run again after a level change, since it creates,
 * swaps or drops the sprite as needed.
 */
#include "match3/view/covers/CoverNode.h"

#include "engine/render/Pictures.h"
#include "match3/view/covers/JoinedCoverNode.h"

namespace Game {

Ref<CoverNode> CoverNode::Create(const std::shared_ptr<TileCover>& cover, TileSource page) {
    if (!cover || cover->CoverType == TileCoverType::None || cover->CoverLevel <= 0) {
        return nullptr;
    }
    Ref<CoverNode> node;
    if (cover->CoverType == TileCoverType::Grass || cover->CoverType == TileCoverType::Petal) {
        node = CreateWidget<CoverNode>({}, "CoverNode");
    } else if (JoinedCoverNode::Joins(cover->CoverType)) {
        node = CreateWidget<JoinedCoverNode>({}, "Cover" + EnumName(cover->CoverType) + "Node");
    } else {
        return nullptr;
    }
    node->Cover = cover;
    node->ContentSize = Vec2(LevelConstant::TileSize);
    node->UpdateCoverSprite();
    node->ReOrder();
    node->Reload(page);
    return node;
}

void CoverNode::UpdateCoverSprite() {
    const bool isPetal = Cover->CoverType == TileCoverType::Petal;
    const std::string picture = isPetal ? "Elements-Petal" : fmt::format("Elements-Grass-{}", Cover->CoverLevel);
    // At level 0 no picture is looked up, and the null result leads to the branch that destroys
    // the old sprite.
    const SpritePtr sprite = Cover->CoverLevel > 0 ? Pictures::Find(picture) : nullptr;
    if (sprite && !CoverSprite) {
        CoverSprite = AddBoardSprite(Node(), picture);
    } else if (sprite) {
        CoverSprite->SetSprite(sprite);
    } else if (CoverSprite) {
        std::exchange(CoverSprite, nullptr)->Node().DestroyNow();
    }
}

void CoverNode::ReOrder() {
    // Levels 0 and 1 share base 100, level 2 gets 400 and level 3 gets 600. A level 1 carpet at
    // row 2, column 3 gets 100 + 200 + 3 = 303.
    const int base = Cover->CoverLevel < 2 ? 100 : Cover->CoverLevel * 200;
    const auto [row, col] = Cover->Pos;
    switch (Cover->CoverType) {
        case TileCoverType::Carpet: SetOrder(base + row * 100 + col); break;
        case TileCoverType::Jam:
        case TileCoverType::Grass: SetOrder(base + col - row); break;
        default: SetOrder(base + row + col); break;
    }
}

void CoverNode::SetOpacity(float opacity) {
    if (CoverSprite) {
        CoverSprite->SetOpacity(opacity);
    }
}

}  // namespace Game
