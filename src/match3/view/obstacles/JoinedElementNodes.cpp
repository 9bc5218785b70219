/*
 * Draws chocolate and shelves as continuous blocks by giving each cell four corner pictures,
 * chosen from which neighbours it is joined to. Reload asks the subclass about the neighbours and
 * redraws only corners whose piece has changed. Chocolate must have been through LinkGroups first,
 * since its squares join by a shared LinkedHead, while shelves join by the page's own links.
 */
#include "match3/view/obstacles/JoinedElementNodes.h"

#include "engine/render/Pictures.h"
#include "match3/model/board/TilePage.h"

namespace Game {
namespace {

constexpr CornerStyle kSlab = {"Chocolate-Bg-", {0, 0, 0, 9}, {11, 13, 12, 10},
                               {7, 8, 7, 8},    {5, 5, 6, 6}, {1, 2, 3, 4}};
constexpr CornerStyle kShelf = {"ShelfAtlas-", {0, 0, 0, 13}, {11, 9, 12, 10},
                                {7, 8, 7, 8},  {5, 5, 6, 6},  {1, 2, 3, 4}};

bool IsKind(const ElementPtr& element, ElementType type) {
    return element && element->Type == type;
}

/// A link holds whichever of its two squares names it.
void LinkPoint(ElementData& square, int head, const std::vector<ElementPtr>& squares) {
    // Marked before the search, so that the recursion ends: squares with a head of 0 or more are
    // passed over, this one included.
    square.LinkedHead = head;
    for (const ElementPtr& other : squares) {
        if (other->LinkedHead < 0 && (square.ContainLinkedPoint(other->Pos) || other->ContainLinkedPoint(square.Pos))) {
            LinkPoint(*other, head, squares);
        }
    }
}

}  // namespace

void JoinedElementNode::Reload(const TilePage& page) {
    const auto isJoined = [&](TilePos step) { return IsJoinedTo(Cell() + step, page); };
    for (size_t corner = 0; corner < _sprites.size(); ++corner) {
        const TilePos toward = CornerStyle::Corners[corner];
        // Each corner depends on the neighbour above or below, the one beside and the diagonal
        // one.
        CreateBgSprite(Style().Choose(corner, isJoined({toward.Row, 0}), isJoined({0, toward.Col}), isJoined(toward)),
                       corner);
    }
}

void JoinedElementNode::CreateBgSprite(int index, size_t corner) {
    constexpr int kBehindPicture = -2;
    // Indices start at 0, so a corner that has never had a piece makes no sprite.
    if (std::exchange(_blockIndices[corner], index) == index) {
        return;
    }
    Ref<SpriteRenderer>& sprite = _sprites[corner];
    sprite = sprite ? sprite : AddSprite("Corner", Container(), kBehindPicture);
    sprite->SetSprite(Pictures::Get(index > 0 ? Style().Prefix + std::to_string(index) : ""));
    if (const SpritePtr& picture = sprite->GetSprite()) {
        const TilePos toward = CornerStyle::Corners[corner];
        // Rows count downwards and y upwards, hence the minus: a picture of 40 by 40 towards row
        // 1, column 1 is centred at (20, -20).
        sprite->Node().SetLocalPosition(Vec2(toward.Col, -toward.Row) * picture->Size() / 2.f);
    }
}

void ElementChocolateNode::LinkGroups(const TilePage& page) {
    std::vector<ElementPtr> squares = page.Elements();
    std::erase_if(squares, [](const ElementPtr& element) { return !IsKind(element, ElementType::Chocolate); });
    // Reversed so that a slab is named by its last square. If A and B are linked, B comes first
    // and passes its key to A, which the loop then skips.
    std::ranges::reverse(squares);
    for (const ElementPtr& square : squares) {
        if (square->LinkedHead < 0) {
            LinkPoint(*square, square->Key(), squares);
        }
    }
}

bool ElementChocolateNode::IsButton(TilePos cell, const TilePage& page) const {
    const ElementPtr& other = page.GetElementAt(cell);
    // A broken square no longer counts, so its neighbours need a Reload to close their edges.
    return IsKind(other, ElementType::Chocolate) && !other->IsStatusCleared() && other->Level > ElementLevel::None &&
           other->LinkedHead == Data().LinkedHead;
}

void ElementChocolateNode::InitElementNode() {
    DidClearAll = false;
    UpdateElementSprite();
}

void ElementChocolateNode::UpdateElementSprite() {
    // Goes past the obstacle table, so the level is not clamped to its looks.
    ElementNode::UpdateElementSprite();
    Container().Child("Flame")->SetActive(Data().Level == ElementLevel::Lv1);
}

void ElementChocolateNode::PlayDestroy() {
    constexpr float kMeltSeconds = 8.f / 60;
    Data().Level = ElementLevel::None;
    // Called directly, because PlayExplode would skip the movement at level None.
    PlayExplodeAction();
    After(kMeltSeconds, [this] { Hide(); });
}

const CornerStyle& ElementChocolateNode::Style() const {
    return kSlab;
}

bool ElementShelfNode::IsSameShelf(TilePos cell, const TilePage& page) const {
    // The level plays no part, so a shelf without its plate still joins.
    return IsKind(page.GetElementAt(cell), ElementType::Shelf) &&
           page.GetTilePageCfg().ShelfLinkedCfg.IsConnected(Cell(), cell);
}

const CornerStyle& ElementShelfNode::Style() const {
    return kShelf;
}

}  // namespace Game
