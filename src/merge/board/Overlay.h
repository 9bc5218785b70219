#pragma once

#include "framework/Prelude.h"

namespace Game {

/// A decoration of a cell or an item, made from its template when it is first shown.
class Overlay {
public:
    /// The name is that of a template among the merge effects.
    explicit Overlay(std::string_view name) : _name(name) {}

    /// For effects that remove themselves.
    static Ref<GameObject> Spawn(std::string_view name, const Ref<GameObject>& parent) {
        return Instantiate(fmt::format("Merge/Effects/{}", name), parent);
    }

    GameObject& Show(const Ref<GameObject>& parent) {
        if (!_object) {
            _object = Spawn(_name, parent);
        } else if (_object->Parent() != parent.Get()) {
            _object->SetParent(parent);
        }
        _object->SetActive(true);
        return *_object;
    }

    /// Does nothing while there is no object.
    void SetVisible(bool visible) const {
        if (_object) {
            _object->SetActive(visible);
        }
    }

    /// Destroys the object; true if there was one.
    bool Remove() {
        const Ref<GameObject> object = Release();
        if (object) {
            object->Destroy();
        }
        return static_cast<bool>(object);
    }

    /// Hands the object over, so that it can play itself out.
    Ref<GameObject> Release() { return std::exchange(_object, nullptr); }

    /// Switches to another template for the next showing.
    void Change(std::string_view name) {
        if (name != _name) {
            Remove();
            _name = name;
        }
    }

    bool IsShown() const { return _object && _object->IsActiveSelf(); }
    explicit operator bool() const { return static_cast<bool>(_object); }
    GameObject* operator->() const { return &*_object; }

private:
    std::string _name;
    Ref<GameObject> _object;
};

}  // namespace Game
