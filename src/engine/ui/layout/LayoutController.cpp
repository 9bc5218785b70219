/*
 * Runs the layout of a tree in two passes per axis: Fit goes from the leaves up so that parents
 * can measure sized children, then Arrange goes from the root down so that children work inside
 * their final room. Refresh starts this only when the listed inputs differ from those stored at
 * the end of the last layout.
 */
#include "engine/ui/layout/LayoutController.h"

#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {
namespace {

bool HasLayout(const GameObject& node) {
    return node.IsActiveSelf() && EnabledOn<LayoutController>(node);
}

}  // namespace

void LayoutController::ForceRebuildLayoutImmediate(GameObject& node) {
    // Widths come first, since the height of a text depends on its width.
    for (const Axis axis : kAxes) {
        Fit(node, axis);
        Arrange(node, axis);
    }
}

void LayoutController::RebuildIfChanged(GameObject& node) {
    for (const auto& controller : node.GetAll<LayoutController>()) {
        if (controller->IsEnabled()) {
            controller->Refresh();
        }
    }
}

// An element's size wins from 0 upwards, separately by axis: (200, -1) fixes the width and leaves
// the height to the other sources. A layout group comes before other sources, so a panel with a
// background image is measured by its children.
float LayoutController::PreferredSizeOf(GameObject& node, Axis axis) {
    if (const auto* element = EnabledOn<LayoutElement>(node); element && element->Preferred[axis] >= 0) {
        return element->Preferred[axis];
    }
    LayoutSource* source = EnabledOn<LayoutGroup>(node);
    source = source ? source : EnabledOn<LayoutSource>(node);
    return source ? source->PreferredSize(axis) : 0;
}

void LayoutController::Resize(RectTransform& rect, Axis axis, float size) {
    if (axis == kHorizontal) {
        rect.SetWidth(size);
    } else {
        rect.SetHeight(size);
    }
}

void LayoutController::Refresh() {
    _probe.clear();
    ListInputs(_probe);
    if (_probe == _inputs) {
        return;
    }
    // A new size here can shift the siblings and resize the parents, so the layout starts at the
    // topmost of the unbroken line of layout groups above.
    GameObject* root = &Node();
    while (root->Parent() && EnabledOn<LayoutGroup>(*root->Parent())) {
        root = root->Parent();
    }
    ForceRebuildLayoutImmediate(*root);
}

// Only children with an enabled controller are entered, so an object without one ends the walk and
// layouts below it refresh on their own.
void LayoutController::Fit(GameObject& node, Axis axis) {
    for (const auto& child : node.Children()) {
        if (HasLayout(*child)) {
            Fit(*child, axis);
        }
    }
    for (const auto& controller : node.GetAll<LayoutController>()) {
        if (controller->IsEnabled()) {
            controller->FitSelf(axis);
        }
    }
}

void LayoutController::Arrange(GameObject& node, Axis axis) {
    const auto controllers = node.GetAll<LayoutController>();
    for (const auto& controller : controllers) {
        if (controller->IsEnabled()) {
            controller->ArrangeChildren(axis);
        }
    }
    for (const auto& child : node.Children()) {
        if (HasLayout(*child)) {
            Arrange(*child, axis);
        }
    }
    // Stored once both axes are done, so the sizes this layout has just set don't count as a
    // change at the next Refresh.
    if (axis == kVertical) {
        for (const auto& controller : controllers) {
            controller->_inputs.clear();
            controller->ListInputs(controller->_inputs);
        }
    }
}

}  // namespace Engine
