#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace Engine {

/// Runs a frame: the components' hooks, in the order in which they were enabled, with the engine's systems between.
class FrameLoop {
public:
    void Step(float realSeconds);
    void AddSystem(FramePhase phase, Action<> system);
    /// Takes note of a component that has just been enabled.
    void Enlist(Component& component);

    static void Pause(bool paused);
    static void Quit();

private:
    void RunSystems(FramePhase phase);
    void StartNewComponents();
    void RunFixedSteps();
    void RunHook(Component::FrameHook hook, void (Component::*call)());

    std::vector<Action<>> _systems[static_cast<int>(FramePhase::Count)];
    std::vector<Ref<Component>> _starting;
    std::vector<Ref<Component>> _listeners[Component::kFrameHookCount];
    float _fixedStepDebt = 0;
};

}  // namespace Engine
