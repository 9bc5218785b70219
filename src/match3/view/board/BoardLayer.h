#pragma once

#include "framework/widgets/ZDNode.h"
#include "match3/model/TilePos.h"

namespace Game {

/// One of the board's drawing layers. It sorts what it holds into a container for each drawing order.
class BoardLayer : public ZDNode {
public:
    /// The centre of a cell, or of a block of cells, in the layer's own space.
    Vec2 GetTilePosition(TilePos cell, int width = 1, int height = 1) const {
        return TilePos::GetTilePosition(cell, width, height, ContentSize);
    }

    /// The container of an order, which is made on first use and named after it.
    template <NamedEnum Order>
    const Ref<GameObject>& Container(Order order) {
        Ref<GameObject>& container = _containers[ToInt(order)];
        if (!container) {
            container = GameObject::Create(EnumName(order), Node());
            container->Add<ZDNode>()->SetOrder(ToInt(order));
        }
        return container;
    }

private:
    std::map<int, Ref<GameObject>> _containers;
};

}  // namespace Game
