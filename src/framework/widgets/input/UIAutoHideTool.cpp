/*
 * Waits for a press and its release, then hides the object unless the raycast at the release point
 * hits it or something below it in the tree.
 */
#include "framework/widgets/input/UIAutoHideTool.h"

#include <algorithm>
#include <utility>

#include "engine/input/Input.h"

namespace Zendal3D {

void UIAutoHideTool::Update() {
    _isMousePressed |= Input::PointerDown();
    // The order matters: a release without a press seen here, such as that of the tap that opened
    // the panel, is ignored and does not use up SkipClick.
    if (Input::PointerUp() && std::exchange(_isMousePressed, false) && !std::exchange(SkipClick, false)) {
        CheckTap();
    }
}

void UIAutoHideTool::CheckTap() {
    const Ref<GraphicRaycaster> raycaster = Node().GetInParents<GraphicRaycaster>();
    const auto isInside = [this](const Ref<GameObject>& hit) { return hit->IsUnder(Node()); };
    if (raycaster && std::ranges::none_of(raycaster->Raycast(Input::PointerPosition()), isInside)) {
        Node().SetActive(false);
    }
}

}  // namespace Zendal3D
