#include "engine/ui/Canvas.h"

#include "engine/input/Screen.h"
#include "engine/render/Painter.h"
#include "engine/scene/ComponentCast.h"
#include "engine/ui/CanvasDrawable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Mask.h"

namespace Engine {
namespace {

/// What the walk asks of one object, in one pass over its components.
struct Parts {
    /// Enabled or not.
    Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    MaskBase* mask = nullptr;
    CanvasDrawable* drawable = nullptr;
};

/// The first of each, as `Get` and `EnabledOn` would find them.
Parts PartsOf(const GameObject& node) {
    Parts parts;
    for (const auto& component : node.ComponentList()) {
        if (!parts.canvas) {
            parts.canvas = FastCast<Canvas>(*component);
        }
        if (!component->IsEnabled()) {
            continue;
        }
        if (!parts.group) {
            parts.group = FastCast<CanvasGroup>(*component);
        }
        if (!parts.mask) {
            parts.mask = FastCast<MaskBase>(*component);
        }
        if (!parts.drawable) {
            parts.drawable = FastCast<CanvasDrawable>(*component);
        }
    }
    return parts;
}

}  // namespace

Ref<Canvas> Canvas::Of(const GameObject& node) {
    return node.GetInParents<Canvas>();
}

Ref<Canvas> Canvas::ParentCanvas() const {
    const GameObject* parent = Node().Parent();
    return parent ? Of(*parent) : nullptr;
}

Canvas& Canvas::Root() const {
    const Ref<Canvas> parent = ParentCanvas();
    return parent ? parent->Root() : const_cast<Canvas&>(*this);
}

bool Canvas::SortsItself() const {
    return OverrideSorting || !ParentCanvas();
}

Ref<Camera> Canvas::EventCamera() const {
    const Canvas& root = Root();
    if (root.Mode == RenderMode::Overlay) {
        return nullptr;
    }
    return root.WorldCamera ? root.WorldCamera : Camera::Main();
}

Vec2 Canvas::PixelSize() const {
    const Ref<Camera> camera = EventCamera();
    return camera ? camera->PixelRect().Size() : Screen::Size();
}

float Canvas::ScaleFactor() const {
    const Ref<CanvasScaler> scaler = Root().Node().Get<CanvasScaler>();
    return scaler ? scaler->ScaleFor(PixelSize()) : 1;
}

Vec2 Canvas::ScreenToWorld(Vec2 screenPoint) const {
    const Ref<Camera> camera = EventCamera();
    return camera ? Vec2(camera->ScreenToWorldPoint(screenPoint)) : screenPoint;
}

Vec2 Canvas::WorldToScreen(Vec2 worldPoint) const {
    const Ref<Camera> camera = EventCamera();
    return camera ? Vec2(camera->WorldToScreenPoint(Vec3(worldPoint, 0))) : worldPoint;
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    UiComponent::RectOf(Node());
    Fit();
}

void Canvas::Fit() {
    if (Mode == RenderMode::World || ParentCanvas()) {
        return;
    }
    const Ref<Camera> camera = EventCamera();
    const Vec2 pixels = PixelSize();
    const Vec2 size = pixels / ScaleFactor();
    const Vec3 center(camera ? Vec2(camera->Node().Position()) : pixels / 2.0f, 0);
    const Vec3 scale((camera ? 2 * camera->OrthographicSize : pixels.y) / size.y);

    RectTransform& rect = UiComponent::RectOf(Node());
    if (rect.Size() != size) {
        rect.SetSize(size);
    }
    if (Node().Position() != center || Node().LocalScale() != scale) {
        Node().SetLocalScale(scale);
        Node().SetPosition(center);
    }
}

void Canvas::Draw(Painter& painter) {
    painter.SetOpacity(1);  // Its groups are applied on the way down the tree.
    if (SortsItself()) {
        const GameObject* parent = Node().Parent();
        DrawTree(painter, Node(), parent ? CanvasGroup::AlphaAt(*parent) : 1);
    }
}

void Canvas::DrawTree(Painter& painter, GameObject& node, float alpha) const {
    const Parts parts = PartsOf(node);
    if (&node != &Node() && parts.canvas && (parts.canvas->OverrideSorting || !parts.canvas->IsEnabled())) {
        return;
    }
    if (parts.group) {
        alpha *= parts.group->Alpha;
    }
    if (alpha <= 0) {
        return;
    }
    if (parts.drawable && (!parts.mask || parts.mask->ShowsGraphic())) {
        parts.drawable->DrawOnCanvas(painter, node.LocalToWorld(), alpha);
    }
    if (parts.mask) {
        parts.mask->Push(painter);
    }
    for (const auto& child : node.ChildList()) {
        if (child->IsActiveSelf()) {
            DrawTree(painter, *child, alpha);
        }
    }
    if (parts.mask) {
        parts.mask->Pop(painter);
    }
}

void Canvas::Expose(Fields& fields) {
    Renderer::Expose(fields);
    fields("mode", Mode);
    fields("camera", WorldCamera);
    fields("override", OverrideSorting);
}

}  // namespace Engine
