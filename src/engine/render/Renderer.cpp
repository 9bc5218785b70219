/*
 * Keeps a renderer's shared and own material apart, and exposes the fields common to all
 * renderers.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/Fields.h"

namespace Engine {

const MaterialPtr& Renderer::GetMaterial() {
    // SetMaterial makes the two pointers differ, so the next call clones again.
    if (!_material || _material != _ownMaterial) {
        _material = _ownMaterial = _material ? _material->Clone() : std::make_shared<Material>();
    }
    return _material;
}

void Renderer::Expose(Fields& fields) {
    Sortable::Expose(fields);
    fields("material", _material);
    fields("maskInteraction", MaskInteraction);
}

}  // namespace Engine
