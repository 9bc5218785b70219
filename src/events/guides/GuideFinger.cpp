/*
 * Drives the finger hint from a guide layer's events: a chosen button's step shows it, and that
 * step's hiding or the guide's end removes it.
 */
#include "events/guides/GuideFinger.h"

#include "merge/guides/MergeGuideLayer.h"
#include "merge/guides/MergeGuides.h"

namespace Game {

void GuideFinger::Follow(Trackable& owner, MergeGuideLayer& layer, const Callback<bool(GuideButtonID)>& points) {
    // The handlers hold a bare pointer to this finger, so it must live as long as `owner`.
    layer.OnShowGuideButton += Bind(&owner, [this, &layer, points](GuideButtonID id) {
        if (points(id)) {
            Show(layer.GetGuideButton(id));
        }
    });
    layer.OnHidenGuideButton += Bind(&owner, [this, points](GuideButtonID id) {
        if (points(id)) {
            Hide();
        }
    });
    layer.GetCellPosition = [](GuideCell) { return Vec2(); };
    layer.GetStartDragPosition = &MergeGuides::GetStartDragPosition;
    layer.OnDidEndGuide += Bind(&owner, [this] { Hide(); });
}

void GuideFinger::Show(const Ref<GameObject>& target) {
    if (target) {
        _hint.Show(target, kPlace);
    }
}

}  // namespace Game
