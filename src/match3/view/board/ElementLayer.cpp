/*
 * Makes the views of a page's elements and keeps the map from cells to views. Init fills the map
 * first and then runs the steps that look at finished views, such as the electric currents. A
 * large element is entered under each of its cells, so walks over the map have to avoid counting
 * it twice. Drawing order is a separate matter: it depends on the container that a view is put
 * into, and the map is not touched by that.
 */
#include "match3/view/board/ElementLayer.h"

#include "match3/model/board/TilePage.h"
#include "match3/model/elements/ColorKeyedElements.h"
#include "match3/view/elements/ElementPools.h"
#include "match3/view/machines/ElectricCurrent.h"
#include "match3/view/obstacles/blocks/ElementChocolateNode.h"

namespace Game {

void ElementLayer::Init(const TilePage& page, Vec2 pageContentSize) {
    _range = page.Range();
    // Has to be set before the first view is made, since CreateElementNode places views by it.
    ContentSize = pageContentSize;
    SetSortingLayerName("ElementLayer");
    for (const ElementPtr& element : page.Elements()) {
        if (element->Type == ElementType::LightBulb) {
            // The bulb gets the level's colours before its view is spawned from the same data.
            element->As<ElementLightBulb>()->SetColorCfg(page.GetLevelCfg().ElementColors);
        }
        // An element whose cell has no tile gets no view.
        if (page.GetTileAt(element->Pos)) {
            CreateElementNode(element);
        }
    }
    ElementChocolateNode::LinkGroups(page);
    // A second walk, so that a joined piece is reloaded when the views around it are already in
    // the map.
    for (const Ref<ElementNode>& node : ElementNodes()) {
        if (const Ref<JoinedElementNode> joined = node.As<JoinedElementNode>()) {
            joined->Reload(page);
        }
    }
    InitElectricCurrents(page);
}

void ElementLayer::InitElectricCurrents(const TilePage& page) {
    for (const UShapeList& line : page.GetTilePageCfg().ElectricCurrents.UShapeLists) {
        const auto current =
            GameObject::Create("ElectricCurrent", Container(ElementOrder::ElectricCurrent))->Add<ElectricCurrent>();
        std::vector<Ref<ElectricCurrentNode>> cells;
        for (const TilePos cell : line.TilePoints) {
            const auto node = GetElementNodeAt<ElectricCurrentNode>(cell);
            // A view that has a current already stays with it. One that is found under two cells
            // of the line is taken once.
            if (node && !node->GetElectricCurrent() && std::ranges::count(cells, node) == 0) {
                cells.push_back(node);
            }
        }
        current->Init(cells);
    }
}

Ref<ElementNode> ElementLayer::CreateElementNode(ElementPtr element) {
    // The element is moved away here; what follows reads it through the node.
    const Ref<ElementNode> node = ElementPools::Instance().Spawn(std::move(element));
    node->InitPosition(ContentSize);
    SetElementNode(node);
    AddElementInLayer(node);
    return node;
}

void ElementLayer::SetElementNode(const Ref<ElementNode>& node) {
    // Whatever view a cell held before is replaced. An element of 2 by 2 cells fills four entries
    // with the same view.
    for (const TilePos cell : node->Data().Points()) {
        _elementNodes.Set(cell, node);
    }
}

void ElementLayer::RemoveElementNode(const Ref<ElementNode>& node) {
    for (const TilePos cell : node->Data().Points()) {
        // Another view may have been registered on the cell since; its entry must stay. The cells
        // are those that the data names at the time of the call.
        if (_elementNodes[cell] == node) {
            _elementNodes.Remove(cell);
        }
    }
}

std::vector<Ref<ElementNode>> ElementLayer::ElementNodes() const {
    std::vector<Ref<ElementNode>> nodes;
    for (const TilePos cell : _range) {
        // A large view answers under several cells but is listed at its own cell alone, which
        // keeps the list free of repeats.
        if (const Ref<ElementNode>& node = _elementNodes[cell]; node && node->Cell() == cell) {
            nodes.push_back(node);
        }
    }
    return nodes;
}

std::vector<Ref<ElementNode>> ElementLayer::FreeNodes(ElementType type) const {
    std::vector<Ref<ElementNode>> nodes = ElementNodes();
    std::erase_if(nodes, [=](const Ref<ElementNode>& node) {
        const ElementData& element = node->Data();
        return element.Type != type || !element.IsFree() || !element.IsStatusMatchable(true);
    });
    return nodes;
}

void ElementLayer::AddElementInLayer(const Ref<ElementNode>& node) {
    // The order is worked out from the data anew on each call, so a view whose data has changed
    // goes to the container that fits it now.
    AddElementInLayer(node, ElementRes::GetElementOrder(node->Data()));
}

void ElementLayer::ReorderMoving(const Ref<ElementNode>& node) {
    AddElementInLayer(node, ElementOrder::Moving);
    // All moving views share one container, so each takes its kind's order along to keep the kinds
    // sorted among themselves.
    node->SetOrder(ToInt(ElementRes::GetElementOrder(node->Data())));
}

void ElementLayer::ReorderNormal(const Ref<ElementNode>& node) {
    AddElementInLayer(node);
    node->ReOrderNormal();
}

}  // namespace Game
