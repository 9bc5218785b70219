/*
 * Polls for a press in each frame and runs the callback if any press counts or if the raycast
 * meets the mask first.
 */
#include "framework/widgets/input/BlankClick.h"

#include "engine/input/Input.h"

namespace Zendal3D {

void BlankClick::CloseBlank() {
    // Calls a copy, so the callback may replace the stored one while it runs.
    if (const BlackClickedFunc call = OnBlackClicked) {
        call();
    }
}

void BlankClick::Start() {
    if (!RaycastInCanvas) {
        RaycastInCanvas = Node().GetInParents<GraphicRaycaster>();
    }
}

void BlankClick::Update() {
    if (Input::PointerDown() && (_isAnyClick || IsMaskUnderPointer())) {
        CloseBlank();
    }
}

bool BlankClick::IsMaskUnderPointer() const {
    if (!RaycastInCanvas) {
        return false;
    }
    const auto hits = RaycastInCanvas->Raycast(Input::PointerPosition());
    // The mask is known by its object's name, so renaming that object stops the detection. Just
    // the first hit counts: a mask that comes after another hit is ignored.
    return !hits.empty() && hits.front()->Name() == "BlackMask";
}

void BlankClick::Expose(Fields& fields) {
    fields("anyClick", _isAnyClick);
    fields("raycaster", RaycastInCanvas);
}

}  // namespace Zendal3D
