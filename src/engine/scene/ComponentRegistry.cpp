/*
 * Maps component names to factories, and makes components by name or by C++ type.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

ComponentRegistry::ComponentRegistry() {
    Add<RectTransform>();
}

void ComponentRegistry::Add(std::string name, const std::type_info& type, Factory make) {
    const auto [entry, added] = _entries.try_emplace(std::move(name), Entry{&type, make});
    // A repeated name keeps its first entry. Adding the same class again changes nothing; only a
    // different class is reported.
    if (!added && *entry->second.type != type) {
        Log::ContentError("two component classes are named {}", entry->first);
    }
}

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view name) const {
    const auto found = _entries.find(name);
    return found == _entries.end() ? nullptr : found->second.make();
}

std::unique_ptr<Component> ComponentRegistry::Make(const std::type_info& type) const {
    // Entries are ordered by name, so finding a type means walking them.
    for (const auto& [name, entry] : _entries) {
        if (*entry.type == type) {
            return entry.make();
        }
    }
    return nullptr;
}

}  // namespace Engine
