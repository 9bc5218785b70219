/*
 * Builds object trees from JSON recipes or from living objects, and links them into the world.
 * Both ways take two passes: the first makes the objects and components and notes each component
 * beside its source, the second fills in the fields. Placing then links the tree, lays out its
 * rectangles and only after that spreads activity, so that waking components find their parents
 * and rectangles in place. Placing uses up the tree, so an assembly can be placed only once.
 */
#include "engine/scene/Assembly.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

namespace {

/// Runs `read`, and reports what it throws against the object in hand.
void ReportingErrors(std::string_view key, const auto& describe, const auto& read) {
    // `describe` runs only after a throw, so a sound recipe does not pay for the text.
    try {
        read();
    } catch (const std::exception& exception) {
        Log::ContentError("{}: {}: {}", key, describe(), exception.what());
    }
}

void ReadPlacement(const JsonData& recipe, GameObject& object) {
    // `value` comes in as the default and is returned as it is when the recipe lacks the name.
    const auto read = [&](std::string_view name, Vec3 value) {
        if (const JsonData* json = recipe.Find(name)) {
            ReadField(*json, value, {object, object});
        }
        return value;
    };
    const JsonData& rotation = recipe["rotation"];
    object.SetLocalPosition(read("position", Vec3(0)));
    // A plain number is a turn about z, so 90 means (0, 0, 90). If a value throws here, the ones
    // after it are not set either, since the caller guards the three together.
    object.SetLocalRotation(rotation.IsNumber() ? Vec3(0, 0, rotation.AsFloat()) : read("rotation", Vec3(0)));
    object.SetLocalScale(read("scale", Vec3(1)));
}

}  // namespace

Assembly Assembly::Empty(std::string name, bool withRect) {
    std::unique_ptr<GameObject> object = NewObject(std::move(name));
    if (withRect) {
        object->Adopt(std::make_unique<RectTransform>());
    }
    return Assembly(std::move(object));
}

Assembly Assembly::From(const JsonData& recipe, std::string_view key) {
    // Fields are read once the whole tree stands, since they may refer to any part of it.
    Recipes recipes;
    std::unique_ptr<GameObject> root = Build(recipe, key, recipes);
    for (const auto& [component, values] : recipes) {
        const Fields fields(*component);
        for (const auto& [name, value] : values->AsObject()) {
            // Build has already used these two. Each other name is read under its own guard, so
            // one bad value does not stop the rest.
            if (name != "type" && name != "enabled") {
                const auto describe = [&] { return component->Describe(); };
                // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyzer loses a captured binding.
                ReportingErrors(key, describe, [&] { fields.Read(name, value, {component->Node(), *root}); });
            }
        }
    }
    return Assembly(std::move(root));
}

Assembly Assembly::CopyOf(const GameObject& original) {
    CloneMap map;
    Copies copies;
    std::unique_ptr<GameObject> root = Copy(original, map, copies);
    // Has to wait until Copy has filled the map for the whole tree, since a field may refer to an
    // object that is copied later than its own component.
    for (const auto& [from, to] : copies) {
        Fields(*to).CopyFrom(Fields(*from), map);
    }
    return Assembly(std::move(root));
}

Ref<GameObject> Assembly::Place(const Ref<GameObject>& parent) && {
    // Taken before ownership moves to Link; the object itself stays at the same address.
    GameObject& root = *_root;
    // An empty lifeline means that no parent was asked for, and the tree is simply a root. A
    // parent that was given but is destroyed or condemned also makes it a root, but one that is
    // destroyed below.
    const bool parentIsGone = !parent.GetLifeline().IsEmpty() && (!parent || parent->_condemned);
    GameObject::Link(std::move(_root), parentIsGone ? nullptr : parent.Get());
    LayOut(root);
    root.RefreshActive();
    if (parentIsGone) {
        root.Destroy();  // It lives to the end of the frame, so that its maker can finish with it.
    } else if (parent) {
        parent->NotifyChildrenChanged();
    }
    return root;
}

void Assembly::PlaceChildrenAsRoots() && {
    std::vector<Component*> parentsFirst;
    std::vector<Component*> childrenFirst;
    // Takes the whole list out first, so that the loop owns the children it walks and the leftover
    // root keeps none of them.
    for (auto& child : std::exchange(_root->_children, {})) {
        GameObject& root = *child;
        GameObject::Link(std::move(child), nullptr);
        LayOut(root);
        root.SpreadActive(parentsFirst, childrenFirst);
    }
    // Runs after the loop, so that a hook in the first root already finds the last one linked and
    // laid out.
    GameObject::RunActivityHooks(parentsFirst, childrenFirst);
}

std::unique_ptr<GameObject> Assembly::NewObject(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

std::unique_ptr<GameObject> Assembly::Build(const JsonData& recipe, std::string_view key, Recipes& recipes) {
    std::unique_ptr<GameObject> object = NewObject(recipe["name"].AsString());
    object->_activeSelf = recipe["active"].AsBool(true);
    object->Tag = recipe["tag"].AsString();
    object->Layer = recipe["layer"].AsInt();
    ReportingErrors(key, [&] { return object->Name(); }, [&] { ReadPlacement(recipe, *object); });

    for (const JsonData& values : recipe["components"].AsArray()) {
        std::unique_ptr<Component> component = Global<ComponentRegistry>().Make(values["type"].AsString());
        // An unknown class costs only this component; the object, its other components and its
        // children are still built.
        if (!component) {
            Log::ContentError("{}: {}: no component class {}", key, object->Name(), values["type"].ToJson());
            continue;
        }
        component->_enabled = values["enabled"].AsBool(true);
        // Points into the caller's recipe and at a component that the tree will own, so both must
        // stay alive until From has read the fields.
        recipes.emplace_back(component.get(), &values);
        object->Adopt(std::move(component));
    }
    for (const JsonData& child : recipe["children"].AsArray()) {
        GameObject::Link(Build(child, key, recipes), object.get());
    }
    return object;
}

std::unique_ptr<GameObject> Assembly::Copy(const GameObject& original, CloneMap& map, Copies& copies) {
    std::unique_ptr<GameObject> object = NewObject(original._name);
    object->_activeSelf = original._activeSelf;
    object->Tag = original.Tag;
    object->Layer = original.Layer;
    object->_position = original._position;
    object->_rotation = original._rotation;
    object->_scale = original._scale;
    map.Add(original, *object);

    for (const auto& from : original._components) {
        Component& source = *from;
        // The typeid of a reference to a polymorphic object is its class at run time, so the copy
        // gets the source's own class and not Component.
        std::unique_ptr<Component> component = Global<ComponentRegistry>().Make(typeid(source));
        if (!component) {
            Log::ContentError("cannot clone {}, whose class is not registered", source.Describe());
            continue;
        }
        component->_enabled = source._enabled;
        map.Add(source, *component);
        copies.emplace_back(&source, component.get());
        object->Adopt(std::move(component));
    }
    if (original._rect) {
        // Relies on the loop above having given the copy its own rectangle, so it has to come
        // after it.
        object->_rect->_anchorPoint = original._rect->_anchorPoint;
    }
    for (const auto& child : original._children) {
        GameObject::Link(Copy(*child, map, copies), object.get());
    }
    return object;
}

void Assembly::LayOut(GameObject& object) {
    // The parent goes before its children, because a rectangle follows its parent's. Objects
    // without one are still walked through, as there may be rectangles below them.
    if (object._rect) {
        object._rect->FollowParent(Keep::Local);
    }
    for (const auto& child : object._children) {
        LayOut(*child);
    }
}

}  // namespace Engine
