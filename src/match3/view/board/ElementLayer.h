#pragma once

#include "match3/model/CellMap.h"
#include "match3/view/board/BoardLayer.h"
#include "match3/view/elements/ElementNode.h"

namespace Game {

class TilePage;

/// Holds the views of a page's elements, and knows which one stands on each cell.
class ElementLayer final : public BoardLayer {
public:
    /// Makes a view for every element. It needs no running board.
    void Init(const TilePage& page, Vec2 pageContentSize);

    /// A view of a large element is found under each of its cells.
    Ref<ElementNode> GetElementNodeAt(TilePos cell) const { return _elementNodes[cell]; }
    /// The view on a cell if it is of that class.
    template <class View>
    Ref<View> GetElementNodeAt(TilePos cell) const {
        return _elementNodes[cell].template As<View>();
    }
    void SetElementNode(const Ref<ElementNode>& node);
    /// Frees the cells that this view holds. It stays as it is otherwise.
    void RemoveElementNode(const Ref<ElementNode>& node);
    void RemoveElementNodeRef(TilePos cell) { _elementNodes.Remove(cell); }
    /// Makes, places and registers the view of an element.
    Ref<ElementNode> CreateElementNode(ElementPtr element);

    /// Every view once, in reading order.
    std::vector<Ref<ElementNode>> ElementNodes() const;
    /// The pieces that are at rest, unlocked and uncovered.
    std::vector<Ref<ElementNode>> GetNormalElementNodes() const { return FreeNodes(ElementType::Normal); }
    std::vector<Ref<ElementNode>> GetEffectElementNodes() const { return FreeNodes(ElementType::Effect); }
    bool HasNormalElement() const { return !GetNormalElementNodes().empty(); }

    /// Into the container of its kind.
    void AddElementInLayer(const Ref<ElementNode>& node);
    void AddElementInLayer(const Ref<ElementNode>& node, ElementOrder order) {
        node->Node().SetParent(Container(order));
    }
    void ReorderMoving(const Ref<ElementNode>& node);
    void ReorderNormal(const Ref<ElementNode>& node);
    void ReorderExchanging(const Ref<ElementNode>& node) { AddElementInLayer(node, ElementOrder::Exchanging); }

private:
    void InitElectricCurrents(const TilePage& page);
    std::vector<Ref<ElementNode>> FreeNodes(ElementType type) const;

    TileRange _range;
    CellMap<Ref<ElementNode>> _elementNodes;
};

}  // namespace Game
