#pragma once

#include "engine/scene/Fields.h"

namespace Engine {

/// The colour of whatever exposes a field "color" or "alpha", so that fades need not know what they fade.
class Tint {
public:
    Tint() = default;

    /// The component's own colour if it has one; else the object's group opacity, or the first colour on it.
    static Tint Of(GameObject& node, Component* component = nullptr);
    /// The first colour on the object.
    static Tint OfPicture(GameObject& node);

    /// Null when there is no colour.
    Component* Owner() const { return _owner.Get(); }
    Color Get() const;
    void Set(Color color) const;

private:
    explicit Tint(Component& component);

    Ref<Component> _owner;
    Color* _color = nullptr;
    float* _alpha = nullptr;
};

inline Vec4 ToVec4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

inline Color ToColor(Vec4 channels) {
    return {channels.x, channels.y, channels.z, channels.w};
}

}  // namespace Engine
