/*
 * Groups squares of chocolate into slabs and draws each square joined to its neighbours.
 * LinkGroups writes a shared LinkedHead into the elements, and IsButton later compares those
 * heads, so grouping has to come before Reload on a live page. Each square also borrows a flame
 * from the node pool at its last level and gives it back on recycling.
 */
#include "match3/view/obstacles/blocks/ElementChocolateNode.h"

#include "match3/model/board/TilePage.h"
#include "match3/view/effects/NodePoolManager.h"

namespace Game {
namespace {

constexpr std::string_view kSlabPictures = "Chocolate-Bg-";
constexpr CornerStyle kSlab = {{0, 0, 0, 9}, {11, 13, 12, 10}, {7, 8, 7, 8}, {5, 5, 6, 6}, {1, 2, 3, 4}};

bool IsChocolate(const ElementBase* element) {
    return element && element->Type == ElementType::Chocolate;
}

/// A link holds whichever of its two squares names it.
void LinkPoint(ElementData& square, int head, const std::vector<ElementPtr>& squares) {
    // The head is set before the search goes on, so that links running in a circle do not recurse
    // for ever.
    square.LinkedHead = head;
    for (const ElementPtr& other : squares) {
        if (other->LinkedHead < 0 && (square.ContainLinkedPoint(other->Pos) || other->ContainLinkedPoint(square.Pos))) {
            LinkPoint(*other, head, squares);
        }
    }
}

}  // namespace

void ElementChocolateNode::LinkGroups(const TilePage& page) {
    std::vector<ElementPtr> squares = page.Elements();
    std::erase_if(squares, [](const ElementPtr& element) { return !IsChocolate(element.get()); });
    // Reversed so that the square latest in the page's order starts its slab and lends it its key.
    // If A links to B and B to C, C comes first and all three get C's key. Squares that already
    // have a head are passed over.
    std::ranges::reverse(squares);
    for (const ElementPtr& square : squares) {
        if (square->LinkedHead < 0) {
            LinkPoint(*square, square->Key(), squares);
        }
    }
}

bool ElementChocolateNode::IsButton(TilePos cell, const TilePage& page) const {
    const ElementPtr& other = page.GetElementAt(cell);
    // The null check inside IsChocolate must stay first, since the later tests dereference the
    // element.
    return IsChocolate(other.get()) && !other->IsStatusCleared() && other->Level > ElementLevel::None &&
           other->LinkedHead == Data().LinkedHead;
}

void ElementChocolateNode::InitElementNode() {
    DidClearAll = false;
    UpdateElementSprite();
}

void ElementChocolateNode::UpdateElementSprite() {
    JoinedElementNode::UpdateElementSprite();
    // A flame is fetched only if none is held, so repeated updates at Lv1 do not draw more from
    // the pool.
    if (Data().Level == ElementLevel::Lv1 && !_flame) {
        _flame = NodePoolManager::Instance().GetNode(NodeType::ChocolateFlame);
    }
    if (_flame) {
        _flame->SetLocalPosition(Vec2(0));
        _flame->SetParent(Container());
    }
}

void ElementChocolateNode::OnRecycle() {
    ElementNode::OnRecycle();
    // The exchange empties the member as the flame is handed back, so a reused node can fetch a
    // new one.
    NodePoolManager::Instance().Recycle(NodeType::ChocolateFlame, std::exchange(_flame, nullptr));
}

void ElementChocolateNode::PlayDestroy() {
    constexpr float kMeltSeconds = 8.f / 60;
    // The level drops before the melt ends, so neighbours that reload meanwhile no longer join to
    // this square.
    Data().Level = ElementLevel::None;
    PlayExplodeAction();
    After(kMeltSeconds, [this] { Hide(); });
}

void ElementChocolateNode::Reload(const TilePage& page) {
    Join(kSlabPictures, kSlab, [&](TilePos cell) { return IsButton(cell, page); });
}

void ElementChocolateNode::Reload(const TilePageCfg& page) {
    Join(kSlabPictures, kSlab, [&](TilePos cell) { return IsChocolate(page.GetElementCfg(cell)); });
}

}  // namespace Game
