#pragma once

#include <string>

#include "engine/render/SortingLayer.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A component with a place in the drawing order: by layer, then by order, then farthest first, then as in the tree.
class Sortable : public Component {
public:
    const std::string& SortingLayerName() const { return _sortingLayer; }
    void SetSortingLayerName(std::string_view name) { _sortingLayer = name; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    void Expose(Fields& fields) override;

private:
    std::string _sortingLayer{SortingLayer::kDefault};
    int _sortingOrder = 0;
};

}  // namespace Engine
