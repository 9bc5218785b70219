/*
 * Finds the touchable graphics of one canvas by walking its tree from front to back. Raycast
 * judges the canvas as a whole and converts the screen point once; Collect then carries that world
 * point down through the children, dropping the branches that a nested canvas, a group or a mask
 * closes off.
 */
#include "engine/ui/events/GraphicRaycaster.h"

#include <ranges>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectUtility.h"

namespace Engine {

GraphicRaycaster::Hits GraphicRaycaster::Raycast(Vec2 screenPoint) const {
    Hits hits;
    const Ref<Canvas> canvas = Get<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled() || !CanvasGroup::BlocksRaycastsAt(Node())) {
        return hits;
    }
    const Ref<Camera> camera = canvas->EventCamera();
    if (!camera || camera->PixelRect().Contains(screenPoint)) {
        Collect(Node(), canvas->ScreenToWorld(screenPoint), hits);
    }
    return hits;
}

// Visits the last child first and the node after its children, which gives the topmost first: a
// parent P with children A and B yields B, A, P.
void GraphicRaycaster::Collect(GameObject& node, Vec2 worldPoint, Hits& hits) const {
    // Raycast has already checked the canvas and groups for the starting node.
    if (&node != &Node()) {
        const Ref<Canvas> nested = node.Get<Canvas>();
        const CanvasGroup* group = EnabledOn<CanvasGroup>(node);
        // A nested canvas with its own sorting is cast separately by the event system, and a
        // disabled one closes its whole branch.
        if ((nested && (nested->OverrideSorting || !nested->IsEnabled())) || (group && !group->BlocksRaycasts)) {
            return;
        }
    }
    const MaskBase* mask = EnabledOn<MaskBase>(node);
    // A mask limits only the children; the graphic on the mask's own object is still tested below.
    if (!mask || mask->Admits(worldPoint)) {
        for (const auto& child : node.ChildList() | std::views::reverse) {
            if (child->IsActiveSelf()) {
                Collect(*child, worldPoint, hits);
            }
        }
    }
    const Graphic* graphic = EnabledOn<Graphic>(node);
    if (graphic && graphic->RaycastTarget && RectUtility::ContainsWorldPoint(node, worldPoint)) {
        hits.emplace_back(&node);
    }
}

}  // namespace Engine
