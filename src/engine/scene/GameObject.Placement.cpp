// Local and world placement. The world placement is worked out on demand and kept until something above moves.

#include "engine/scene/GameObject.h"

namespace Engine {

void GameObject::SetLocalPosition(Vec3 position) {
    _position = position;
    InvalidatePlacement();
}

void GameObject::SetLocalScale(Vec3 scale) {
    _scale = scale;
    InvalidatePlacement();
}

void GameObject::SetLocalRotation(Vec3 degrees) {
    _rotation = degrees;
    InvalidatePlacement();
}

Vec3 GameObject::Position() const {
    const Vec2 origin = LocalToWorld().origin;
    return {origin, _worldZ};
}

void GameObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void GameObject::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

Vec3 GameObject::Rotation() const {
    return _parent ? _parent->Rotation() + _rotation : _rotation;
}

void GameObject::SetRotation(Vec3 degrees) {
    SetLocalRotation(_parent ? degrees - _parent->Rotation() : degrees);
}

Vec3 GameObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

const Affine& GameObject::LocalToWorld() const {
    if (std::exchange(_placementStale, false)) {
        _localToWorld = Affine::Placing(_position, _rotation, _scale);
        _worldZ = _position.z;
        if (_parent) {
            _localToWorld = _parent->LocalToWorld() * _localToWorld;
            _worldZ += _parent->_worldZ;
        }
    }
    return _localToWorld;
}

Vec3 GameObject::ToWorld(Vec3 localPoint) const {
    return {ToWorld(Vec2(localPoint)), Position().z + localPoint.z};
}

Vec3 GameObject::ToLocal(Vec3 worldPoint) const {
    return {ToLocal(Vec2(worldPoint)), worldPoint.z - Position().z};
}

void GameObject::InvalidatePlacement() {
    // Below a stale object all are stale already, so moving a tree that nobody looks at costs nothing.
    if (!std::exchange(_placementStale, true)) {
        for (const auto& child : _children) {
            child->InvalidatePlacement();
        }
    }
}

}  // namespace Engine
