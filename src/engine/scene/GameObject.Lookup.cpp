// Finding children and components.

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Fields.h"

namespace Engine {

// Names run from the topmost ancestor down, with no leading slash, as in "Popup/Header/Title".
std::string GameObject::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

// An object counts as being under itself, which is how `SetParent` also refuses to make an object
// its own parent.
bool GameObject::IsUnder(const GameObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

Ref<GameObject> GameObject::ChildAt(int index) const {
    return index >= 0 && index < ChildCount() ? _children[index].get() : nullptr;
}

// The list is a separate copy, so a caller can move or remove children while going through it.
std::vector<Ref<GameObject>> GameObject::Children() const {
    std::vector<Ref<GameObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) {
        children.emplace_back(child.get());
    }
    return children;
}

// Takes one step and hands the rest on: "A/B" splits into "A" and "B", then "B" into "B" and
// nothing. An empty path ends the walk at this object.
GameObject* GameObject::Walk(std::string_view path) const {
    if (path.empty()) {
        return const_cast<GameObject*>(this);
    }
    const std::string_view step = path.substr(0, path.find('/'));
    // The `min` is for the last step, which has no slash after it: `substr` throws when its start
    // lies beyond the end.
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (step == ".") {
        return Walk(rest);
    }
    if (step == "..") {
        return _parent ? _parent->Walk(rest) : nullptr;
    }
    for (const auto& child : _children) {
        // Siblings may share a name, so a dead end moves on to the next one. With two children
        // "Row", of which only the second holds "Icon", "Row/Icon" still finds it.
        if (GameObject* found = child->_name == step ? child->Walk(rest) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

void GameObject::ReportMissing(std::string_view path, const std::type_info& type) const {
    // `Bury` strips an object of its children and components, so a failed search in a destroyed
    // one is no content error.
    if (!IsDestroyed()) {
        Log::ContentError("{} has no {} at \"{}\"", Path(), TypeName(type), path);
    }
}

Ref<Component> GameObject::FindComponent(Filter filter) const {
    for (const auto& component : _components) {
        if (filter(*component)) {
            return component.get();
        }
    }
    return nullptr;
}

// The nearest match wins, starting with this object's own components.
Ref<Component> GameObject::FindInParents(Filter filter) const {
    const Ref<Component> own = FindComponent(filter);
    return own || !_parent ? own : _parent->FindInParents(filter);
}

Ref<Component> GameObject::FindInChildren(Filter filter, Search search) const {
    Ref<Component> found = FindComponent(filter);
    for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
        // A child that is switched off hides its whole branch unless all are searched. The object
        // where the search starts is not tested.
        if (search == Search::All || (*child)->_activeSelf) {
            found = (*child)->FindInChildren(filter, search);
        }
    }
    return found;
}

std::vector<Ref<Component>> GameObject::Collect(Filter filter, bool descend, Search search) const {
    std::vector<Ref<Component>> found;
    // The lambda receives itself as `self`, since it has no other way to recurse. Matches come
    // parents first, as `FindInChildren` meets them.
    const auto visit = [&](const auto& self, const GameObject& object) -> void {
        for (const auto& component : object._components) {
            if (filter(*component)) {
                found.emplace_back(component.get());
            }
        }
        for (const auto& child : object._children) {
            if (descend && (search == Search::All || child->_activeSelf)) {
                self(self, *child);
            }
        }
    };
    visit(visit, *this);
    return found;
}

// Parents come before children, and inactive branches are included. Callers take the list before
// they run hooks, so a hook that rearranges the tree does not disturb their loop.
void GameObject::ListComponents(std::vector<Component*>& list) const {
    for (const auto& component : _components) {
        list.push_back(component.get());
    }
    for (const auto& child : _children) {
        child->ListComponents(list);
    }
}

bool GameObject::Send(std::string_view method, const std::string& argument) {
    bool received = false;
    for (const Ref<Component>& component : GetAll<Component>()) {
        // An earlier receiver may have destroyed this component, which leaves its reference empty.
        if (const Action<const std::string&> call = component ? Fields(*component).FindMethod(method) : nullptr) {
            call(argument);
            received = true;
        }
    }
    return received;
}

}  // namespace Engine
