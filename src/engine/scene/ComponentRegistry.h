#pragma once

#include <map>

#include "engine/core/Global.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Makes components by class name, for templates and for cloning.
class ComponentRegistry {
public:
    ComponentRegistry();

    /// A name of its own is for an alias, such as an instance of a class template.
    template <std::derived_from<Component> T>
    void Add(std::string name = TypeName<T>()) {
        Add(std::move(name), typeid(T),
            []() -> std::unique_ptr<Component> { return std::unique_ptr<Component>(new T()); });
    }

    /// Null for a class that is not registered.
    std::unique_ptr<Component> Make(std::string_view name) const;
    std::unique_ptr<Component> Make(const std::type_info& type) const;

private:
    using Factory = std::unique_ptr<Component> (*)();
    struct Entry {
        const std::type_info* type;
        Factory make;
    };

    void Add(std::string name, const std::type_info& type, Factory make);

    std::map<std::string, Entry, std::less<>> _entries;
};

template <class... Components>
void RegisterComponents() {
    (Global<ComponentRegistry>().Add<Components>(), ...);
}

}  // namespace Engine
