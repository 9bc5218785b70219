#pragma once

#include <climits>
#include <cstddef>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace Engine {

/// Casts a component to one of its classes or interfaces, as `dynamic_cast` does, for the walks of the tree that run on
/// every frame. A `dynamic_cast` climbs the class tree and compares the classes' names on its way, which on a popup of
/// some thousand components took a third of the frame. Here the cast is made once for each concrete class, and what it
/// found is kept as the offset of `T` within that class: the same for every object of it, since no base is virtual.
template <class T>
T* FastCast(Component& component) {
    static constexpr std::ptrdiff_t kNotOne = PTRDIFF_MIN;
    // Only the main thread walks the tree.
    static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const auto [found, isNew] = offsets.try_emplace(&typeid(component), kNotOne);
    if (isNew) {
        if (const T* cast = dynamic_cast<T*>(&component)) {
            found->second = reinterpret_cast<const std::byte*>(cast) - reinterpret_cast<const std::byte*>(&component);
        }
    }
    if (found->second == kNotOne) {
        return nullptr;
    }
    return reinterpret_cast<T*>(reinterpret_cast<std::byte*>(&component) + found->second);
}

}  // namespace Engine
