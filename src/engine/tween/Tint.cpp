/*
 * Finds a colour or opacity field on a component and reads and writes it in place. The kept
 * pointers lead into that component, so Get and Set first ask whether the owner is still there.
 */
#include "engine/tween/Tint.h"

namespace Engine {

Tint::Tint(Component& component) {
    const Fields fields(component);
    const Field* color = fields.Find("color");
    const Field* alpha = fields.Find("alpha");
    _color = color ? color->As<Color>() : nullptr;
    // A colour wins over an alpha, so at most one of the two pointers is set.
    _alpha = alpha && !_color ? alpha->As<float>() : nullptr;
    _owner = _color || _alpha ? &component : nullptr;
}

Tint Tint::Of(GameObject& node, Component* component) {
    if (const Tint own = component ? Tint(*component) : Tint(); own._owner) {
        return own;
    }
    for (const auto& candidate : node.ComponentList()) {
        if (const Tint group(*candidate); group._alpha) {
            return group;
        }
    }
    return OfPicture(node);
}

Tint Tint::OfPicture(GameObject& node) {
    for (const auto& candidate : node.ComponentList()) {
        if (const Tint tint(*candidate); tint._color) {
            return tint;
        }
    }
    return {};
}

Color Tint::Get() const {
    return !_owner ? Color::White() : _color ? *_color : Color::White().WithAlpha(*_alpha);
}

void Tint::Set(Color color) const {
    if (!_owner) {
        return;
    }
    if (_color) {
        *_color = color;
    } else {
        *_alpha = color.a;
    }
    // The value went straight into the field, so the component has to be told.
    _owner->OnFieldsChanged();
}

}  // namespace Engine
