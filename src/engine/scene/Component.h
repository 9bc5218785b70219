#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace Engine {

class Fields;

/// A behaviour attached to an object. An exception that leaves a hook is logged, and the game goes on.
class Component : public SceneObject {
public:
    /// The object that this belongs to. Not yet there in the constructor.
    GameObject& Node() const { return *_node; }
    /// The class name and the object's path, for messages.
    std::string Describe() const;

    bool IsEnabled() const { return _enabled; }
    /// Switches the frame hooks on or off, through `OnEnable` and `OnDisable`. Routines run on.
    void Enable(bool enabled);
    bool IsActiveAndEnabled() const { return _running; }
    /// Removes just this component; `Node().Destroy()` removes the object.
    void DestroyNow() final;

    template <class T = GameObject>
    Ref<T> Find(std::string_view path) const {
        return Node().Find<T>(path);
    }
    template <class T = GameObject>
    Ref<T> Child(std::string_view path) const {
        return Node().Child<T>(path);
    }
    template <class T>
    Ref<T> Get() const {
        return Node().Get<T>();
    }

    /// Runs the first step at once. Routines end when the object is deactivated, and an inactive one starts none.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Names the fields that templates set, clips animate and cloning copies, and the methods that they call:
    /// `fields("speed", _speed); fields.Method("OnHit", Bind(this, &Crate::OnHit));`. Call the base class first.
    virtual void Expose(Fields& fields) {}
    /// A clip has written exposed fields directly.
    virtual void OnFieldsChanged() {}
    /// The renderer calls these as the object comes into a camera's view and leaves it.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

protected:
    /// Once, as the object is first active, inside the call that makes it so. Fields are set, and children are awake.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update, and never inside the creating call.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that has been awake. The tree is still whole.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}
    /// The object's rectangle has a new size or pivot.
    virtual void OnRectChanged() {}
    /// The object or one of its ancestors has a new parent.
    virtual void OnParentChanged() {}
    /// A child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}

private:
    friend class Assembly;
    friend class FrameLoop;
    friend class GameObject;
    friend class RectTransform;

    enum FrameHook : uint8_t { kUpdate, kLateUpdate, kFixedUpdate, kFrameHookCount };

    // Override these freely. They are private so that no override calls them: by running, they tell the frame loop
    // that this class has no use for the hook, and most components then cost nothing in a frame.
    virtual void Update() { _wantsHook[kUpdate] = false; }
    virtual void LateUpdate() { _wantsHook[kLateUpdate] = false; }
    virtual void FixedUpdate() { _wantsHook[kFixedUpdate] = false; }

    void Call(void (Component::*hook)());
    /// Calls a hook if the component is awake and not destroyed.
    void Notify(void (Component::*hook)());
    void Wake();
    void RefreshRunning();
    void TakeLeave();

    Ref<GameObject> _node;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _leaving = false;
    bool _hasRoutines = false;
    bool _wantsHook[kFrameHookCount] = {true, true, true};
    bool _listedForHook[kFrameHookCount] = {};
};

}  // namespace Engine
