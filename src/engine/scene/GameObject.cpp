// The life of an object: making, activity, parents and destruction.

#include "engine/scene/GameObject.h"

#include <limits>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/Assembly.h"
#include "engine/scene/Graveyard.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneTree.h"

namespace Engine {

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Create(std::string name, const Ref<GameObject>& parent) {
    return Assembly::Empty(std::move(name), false).Place(parent);
}

Ref<GameObject> GameObject::CreateRect(std::string name, const Ref<GameObject>& parent) {
    return Assembly::Empty(std::move(name), true).Place(parent);
}

Ref<GameObject> GameObject::Clone(const Ref<GameObject>& parent) const {
    return Assembly::CopyOf(*this).Place(parent);
}

void GameObject::MakePersistent() {
    SetParent(nullptr, Keep::World);
    // Set after `SetParent`, which clears the flag whenever it moves an object.
    _persistent = true;
}

void GameObject::SetActive(bool active) {
    if (_condemned || _activeSelf == active) {
        return;
    }
    _activeSelf = active;
    RefreshActive();
    if (_parent) {
        _parent->NotifyChildrenChanged();
    }
}

void GameObject::RefreshActive() {
    std::vector<Component*> parentsFirst;
    std::vector<Component*> childrenFirst;
    // The flags of the whole branch are settled before the first hook runs, so no hook meets a
    // half-switched tree.
    SpreadActive(parentsFirst, childrenFirst);
    RunActivityHooks(parentsFirst, childrenFirst);
}

void GameObject::RunActivityHooks(const std::vector<Component*>& parentsFirst,
                                  const std::vector<Component*>& childrenFirst) {
    // Hooks may change anything, so each step looks afresh at what its component needs.
    for (Component* component : childrenFirst) {
        // Waking is finished for the whole list before `RefreshRunning` begins, so a component
        // that starts running can count on the others having had their `Wake`.
        component->Wake();
    }
    for (Component* component : parentsFirst) {
        component->RefreshRunning();
    }
}

void GameObject::SpreadActive(std::vector<Component*>& parentsFirst, std::vector<Component*>& childrenFirst) {
    // An object is active only if it and all its ancestors are switched on. Under an inactive
    // parent, switching it on sets `_activeSelf` but leaves `_active` false.
    const bool active = _activeSelf && (!_parent || _parent->_active);
    // The state of the children hangs on this flag and their own switches, so when it does not
    // change, nothing below does either.
    if (std::exchange(_active, active) == active) {
        return;
    }
    for (const auto& component : _components) {
        parentsFirst.push_back(component.get());
    }
    for (const auto& child : _children) {
        child->SpreadActive(parentsFirst, childrenFirst);
    }
    // This follows the recursion, which puts the children's components ahead. For A holding B,
    // `parentsFirst` lists A then B, and `childrenFirst` lists B then A.
    for (const auto& component : _components) {
        if (!active) {
            component->StopAllRoutines();
        } else if (!component->_awake) {
            childrenFirst.push_back(component.get());
        }
    }
}

void GameObject::SetParent(const Ref<GameObject>& parent, Keep keep) {
    GameObject* const newParent = parent.Get();
    if (_condemned || newParent == _parent || (newParent && newParent->_condemned)) {
        return;
    }
    // Such a move would close a loop of ownership, cut off from the roots, and walks up the
    // parents would never end.
    if (newParent && newParent->IsUnder(*this)) {
        Log::Error("{} cannot go under its own descendant {}", Path(), newParent->Path());
        return;
    }

    GameObject* const oldParent = _parent;
    // The world placement must be read before the move, since afterwards it would be worked out
    // from the new parent.
    const Vec3 position = Position();
    const Vec3 rotation = Rotation();
    const Vec3 scale = WorldScale();
    _persistent = false;
    // `Unlink` hands over the pointer that owns this object, and `Link` stores it in the new list.
    // Dropping it in between would delete the object.
    Link(Unlink(), newParent);
    if (_rect) {
        _rect->FollowParent(keep);
    }
    if (keep == Keep::World) {
        const Vec3 inherited = newParent ? newParent->WorldScale() : Vec3(1);
        for (int axis = 0; axis < Vec3::length(); ++axis) {
            // World scale is the product down the tree, so dividing undoes the parent's share: 6
            // under a parent of 3 becomes 2. An axis where the parent's scale is zero keeps its
            // local value. Writing `_scale` does not mark the placement stale; the two setters
            // below do.
            _scale[axis] = inherited[axis] != 0 ? scale[axis] / inherited[axis] : _scale[axis];
        }
        SetRotation(rotation);
        SetPosition(position);
    }

    std::vector<Component*> moved;
    ListComponents(moved);
    for (Component* component : moved) {
        component->Notify(&Component::OnParentChanged);
    }
    // Runs the activity hooks only if the new parent changes whether this object is active.
    RefreshActive();
    for (GameObject* changed : {oldParent, newParent}) {
        if (changed) {
            changed->NotifyChildrenChanged();
        }
    }
}

// Roots have no parent and live in the scene tree's list, so callers can treat both cases alike.
// The choice rests on `_parent`, which must be right before the call.
std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    return _parent ? _parent->_children : Global<SceneTree>().Roots;
}

int GameObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (_condemned) {
        return;
    }
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    // The object is itself in the list, so the upper bound is never below zero.
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) {
        return;
    }
    // Rotating shifts the objects in between by one place and keeps their order. In A B C D,
    // moving A to 2 gives B C A D, and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    if (_parent) {
        _parent->NotifyChildrenChanged();
    }
}

void GameObject::SetAsLastSibling() {
    // `SetSiblingIndex` clamps this to the last place.
    SetSiblingIndex(std::numeric_limits<int>::max());
}

std::unique_ptr<GameObject> GameObject::Unlink() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    // Ownership is taken out first, since erasing a filled slot would delete the object in the
    // middle of its own method.
    std::unique_ptr<GameObject> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

void GameObject::Link(std::unique_ptr<GameObject> object, GameObject* parent) {
    // Comes before `Siblings`, which picks the list by the parent.
    object->_parent = parent;
    object->InvalidatePlacement();
    auto& siblings = object->Siblings();
    siblings.push_back(std::move(object));
}

void GameObject::NotifyChildrenChanged() {
    // Goes by index because a hook may attach a component, and the growing vector would invalidate
    // iterators.
    for (size_t i = 0; i < _components.size(); ++i) {
        _components[i]->Notify(&Component::OnChildrenChanged);
    }
}

// Only stores the component and sets its owner; waking it is left to `Attach`.
void GameObject::Adopt(std::unique_ptr<Component> component) {
    component->_node = this;
    if (auto* rect = dynamic_cast<RectTransform*>(component.get())) {
        _rect = rect;
    }
    _components.push_back(std::move(component));
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // The reference outlasts the move below, which leaves `component` null but the object where it
    // was.
    Component& attached = *component;
    Adopt(std::move(component));
    // The object is already on its way out, so the newcomer is destroyed without being woken here.
    if (_condemned) {
        attached.DestroyNow();
        return;
    }
    if (&attached == _rect) {
        _rect->FollowParent(Keep::World);
    }
    attached.Wake();
    attached.RefreshRunning();
}

void GameObject::DestroyChildren() {
    for (const auto& child : _children) {
        child->Destroy();
    }
}

void GameObject::DestroyNow() {
    if (_condemned) {
        return;
    }
    // Marks the whole branch before any hook runs. From here on `SetActive`, `SetParent`,
    // `SetSiblingIndex` and a second `DestroyNow` return at once, so hooks cannot move the branch
    // or destroy it twice.
    Condemn();
    std::vector<Component*> components;
    ListComponents(components);
    for (Component* component : components) {
        component->TakeLeave();
    }
    // This object is then buried and out of its sibling list, so `Unlink` would find nothing to
    // take.
    if (IsDestroyed()) {
        return;  // A hook destroyed an ancestor.
    }
    // Kept because `Unlink` clears `_parent`, and the parent is told only once the child is gone.
    GameObject* const parent = _parent;
    Bury(Unlink());
    if (parent) {
        parent->NotifyChildrenChanged();
    }
}

void GameObject::Condemn() {
    _condemned = true;
    for (const auto& child : _children) {
        child->Condemn();
    }
}

void GameObject::Bury(std::unique_ptr<GameObject> object) {
    auto& graveyard = Global<Graveyard>();
    // The exchange empties the list before the loop, so the object holds no children while they
    // are buried, deepest first.
    for (auto& child : std::exchange(object->_children, {})) {
        Bury(std::move(child));
    }
    for (auto& component : std::exchange(object->_components, {})) {
        // `DestroyNow` has called this for the components it listed; here it also reaches those
        // that were not on that list.
        component->TakeLeave();
        graveyard.Bury(std::move(component));
    }
    // What goes to the graveyard is a bare object, with no links left to its parent, children or
    // components.
    object->_parent = nullptr;
    object->_rect = nullptr;
    object->_active = false;
    graveyard.Bury(std::move(object));
}

}  // namespace Engine
