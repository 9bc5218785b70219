#pragma once

#include "engine/scene/RectTransform.h"
#include "framework/Prelude.h"

namespace Zendal3D {

/// Gives a component short ways to place, size and scale its object. Without a rectangle, what only a rectangle
/// has reads 0 and cannot be set.
template <class Base>
class NodeProperties : public Base {
public:
    bool IsHidden() const { return !this->Node().IsActive(); }
    bool Active() const { return this->Node().IsActiveSelf(); }
    void SetActive(bool active) { this->Node().SetActive(active); }

    Vec2 Position2D() const { return Vec2(this->Node().LocalPosition()); }
    void SetPosition2D(Vec2 position) { this->Node().SetLocalPosition(position); }
    float PositionX() const { return Position2D().x; }
    void SetPositionX(float x) { SetPosition2D({x, PositionY()}); }
    float PositionY() const { return Position2D().y; }
    void SetPositionY(float y) { SetPosition2D({PositionX(), y}); }

    /// Scales all three axes.
    void SetScale(float scale) { this->Node().SetLocalScale(Vec3(scale)); }
    Vec2 Scale2D() const { return Vec2(this->Node().LocalScale()); }
    void SetScale2D(Vec2 scale) { this->Node().SetLocalScale(scale); }
    void SetScale2D(float scale) { SetScale2D(Vec2(scale)); }
    float ScaleX() const { return Scale2D().x; }
    void SetScaleX(float x) { SetScale2D({x, ScaleY()}); }
    float ScaleY() const { return Scale2D().y; }
    void SetScaleY(float y) { SetScale2D({ScaleX(), y}); }

    float Width() const { return Read(&RectTransform::SizeDelta).x; }
    void SetWidth(float width) { Write(&RectTransform::SetSizeDelta, Vec2(width, Height())); }
    float Height() const { return Read(&RectTransform::SizeDelta).y; }
    void SetHeight(float height) { Write(&RectTransform::SetSizeDelta, Vec2(Width(), height)); }

protected:
    template <class Getter>
    Vec2 Read(Getter get) const {
        const RectTransform* rect = this->Node().GetRectTransform();
        return rect ? (rect->*get)() : Vec2(0);
    }

    template <class Setter, class... Values>
    void Write(Setter set, const Values&... values) {
        if (RectTransform* rect = this->Node().GetRectTransform()) {
            (rect->*set)(values...);
        }
    }
};

/// Makes an object without a parent that carries a `Widget`; it is named `fallback` when `name` is empty.
template <class Widget>
Ref<Widget> CreateWidget(std::string_view name, std::string_view fallback) {
    return GameObject::Create(std::string(name.empty() ? fallback : name))->template Add<Widget>();
}

}  // namespace Zendal3D
