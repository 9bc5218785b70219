/*
 * Exposes the layer name and order that sortable components have in common.
 */
#include "engine/render/Sortable.h"

#include "engine/scene/Fields.h"

namespace Engine {

void Sortable::Expose(Fields& fields) {
    fields("sortingLayer", _sortingLayer);
    fields("sortingOrder", _sortingOrder);
}

}  // namespace Engine
