#pragma once

#include "engine/scene/Fields.h"

namespace Engine {

/// A tree of objects being put together outside the world, so that no hook sees it half made.
class Assembly {
public:
    static Assembly Empty(std::string name, bool withRect);
    /// Whatever is wrong in the recipe is reported under `key` and left out.
    static Assembly From(const JsonData& recipe, std::string_view key);
    static Assembly CopyOf(const GameObject& original);

    /// Brings the tree to life.
    Ref<GameObject> Place(const Ref<GameObject>& parent) &&;
    /// Brings the root's children to life as roots, all awake before any is enabled.
    void PlaceChildrenAsRoots() &&;

private:
    using Recipes = std::vector<std::pair<Component*, const JsonData*>>;
    using Copies = std::vector<std::pair<Component*, Component*>>;

    explicit Assembly(std::unique_ptr<GameObject> root) : _root(std::move(root)) {}

    static std::unique_ptr<GameObject> NewObject(std::string name);
    static std::unique_ptr<GameObject> Build(const JsonData& recipe, std::string_view key, Recipes& recipes);
    static std::unique_ptr<GameObject> Copy(const GameObject& original, CloneMap& map, Copies& copies);
    static void LayOut(GameObject& object);

    std::unique_ptr<GameObject> _root;
};

}  // namespace Engine
