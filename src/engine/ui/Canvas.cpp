#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/input/Screen.h"
#include "engine/render/Painter.h"
#include "engine/scene/ComponentCast.h"
#include "engine/ui/CanvasDrawable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollRect.h"

namespace Engine {
namespace {

/// What the walk asks of one object, in one pass over its components.
struct Parts {
    /// Enabled or not.
    Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    MaskBase* mask = nullptr;
    CanvasDrawable* drawable = nullptr;
    const ScrollRect* scroll = nullptr;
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
        if (!parts.scroll) {
            parts.scroll = FastCast<ScrollRect>(*component);
        }
    }
    return parts;
}

/// A box around what a tree draws, in the space of its top; unknown once a part of it cannot tell.
struct Reach {
    Rect box;
    bool isEmpty = true;
    bool isKnown = true;

    void Add(const Rect& part) {
        if (!part.IsEmpty()) {
            box = isEmpty ? part : box.Union(part);
            isEmpty = false;
        }
    }
};

/// A box around the glyphs of a text: each within three times its size about its origin, wider than any glyph.
Rect GlyphBounds(Text& text) {
    Reach reach;
    if (!text.GetText().empty()) {
        for (const TextLayout::Glyph& glyph : text.Layout().Glyphs()) {
            reach.Add({glyph.origin - glyph.size, glyph.origin + 2 * glyph.size});
        }
    }
    return reach.box;
}

/// What an object draws on a canvas, in its own units, from its first graphic grown by its shadows and outlines;
/// none when it draws something else, or has an effect that may move its mesh elsewhere.
std::optional<Rect> DrawnBounds(const GameObject& node, Component& drawable) {
    std::optional<Rect> bounds;
    if (Text* text = FastCast<Text>(drawable)) {
        bounds = GlyphBounds(*text);
    } else if (FastCast<Image>(drawable) || FastCast<RawImage>(drawable)) {
        bounds = node.GetRectTransform()->LocalRect();
    } else {
        return std::nullopt;
    }
    for (const auto& component : node.ComponentList()) {
        if (!component->IsEnabled() || !FastCast<MeshEffect>(*component)) {
            continue;
        }
        const Shadow* shadow = FastCast<Shadow>(*component);
        if (!shadow) {
            return std::nullopt;
        }
        // An outline reaches as far as its width, the x of its distance.
        const Vec2 reach(std::max(std::abs(shadow->EffectDistance.x), std::abs(shadow->EffectDistance.y)));
        bounds = Rect{bounds->min - reach, bounds->max + reach};
    }
    return bounds;
}

/// Adds what an object and the active objects below it draw to `reach`, placed by `toTop`. It goes by their own
/// placements, so that it leaves alone the world placements of a tree that is not drawn.
void Gauge(const GameObject& node, const Affine& toTop, Reach& reach) {
    for (const auto& component : node.ComponentList()) {
        if (component->IsEnabled() && FastCast<CanvasDrawable>(*component)) {
            const std::optional<Rect> bounds = DrawnBounds(node, *component);
            if (!bounds) {
                reach.isKnown = false;
                return;
            }
            reach.Add(toTop.Bounds(*bounds));
        }
    }
    for (const auto& child : node.ChildList()) {
        if (child->IsActiveSelf()) {
            const Affine toChild =
                Affine::Placing(Vec2(child->LocalPosition()), child->LocalRotation(), Vec2(child->LocalScale()));
            Gauge(*child, toTop * toChild, reach);
            if (!reach.isKnown) {
                return;
            }
        }
    }
}

/// Whether any of what a tree draws can show inside the painter's clip.
bool MayShow(const Painter& painter, const GameObject& node) {
    Reach reach;
    Gauge(node, {}, reach);
    return !reach.isKnown || (!reach.isEmpty && painter.CanShow(reach.box, node.LocalToWorld()));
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
        DrawTree(painter, Node(), parent ? CanvasGroup::AlphaAt(*parent) : 1, nullptr);
    }
}

void Canvas::DrawTree(Painter& painter, GameObject& node, float alpha, const GameObject* content) const {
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
    // The rows of a long list mostly lie outside its viewport: those of which nothing can show are passed over whole.
    if (parts.scroll && parts.scroll->Content) {
        content = &parts.scroll->Content->Node();
    }
    const bool isContent = &node == content;
    for (const auto& child : node.ChildList()) {
        if (child->IsActiveSelf() && (!isContent || MayShow(painter, *child))) {
            DrawTree(painter, *child, alpha, content);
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
