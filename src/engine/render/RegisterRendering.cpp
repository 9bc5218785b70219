/*
 * Hands the component types of rendering, together with world text, to the component registry in a
 * single call.
 */
#include "engine/render/RegisterRendering.h"

#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VisibilityNotifier.h"
#include "engine/render/shapes/LineRenderer.h"
#include "engine/render/shapes/MeshRenderer.h"
#include "engine/render/shapes/TrailRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/text/TextMesh.h"

namespace Engine {

void RegisterRendering() {
    // A new concrete renderer needs a place in this list; Renderer itself is abstract and stays
    // out.
    RegisterComponents<Camera, LineRenderer, MeshRenderer, SortingGroup, SpriteMask, SpriteRenderer, TextMesh,
                       TrailRenderer, VisibilityNotifier>();
}

}  // namespace Engine
