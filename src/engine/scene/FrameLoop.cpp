/*
 * Runs one frame as a fixed sequence of component hooks, engine systems and routines. A component
 * that has not started waits in `_starting`; `StartNewComponents` marks it, enlists it for the
 * frame hooks it wants, and calls its `Start`. `RunHook` then calls the listeners of one hook and
 * drops those that no longer run. `Step` starts new components at several points, so that those
 * enabled in one stage can join the hooks of the next.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Graveyard.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneTree.h"

namespace Engine {

void FrameLoop::Step(float realSeconds) {
    constexpr int kFramesBetweenSweeps = 30;
    auto& routines = Global<RoutineScheduler>();
    auto& graveyard = Global<Graveyard>();

    Time::Advance(realSeconds);
    Global<SceneTree>().ServeRequest();
    StartNewComponents();
    RunSystems(FramePhase::Input);
    Catalogue::CompleteLoads();
    StartNewComponents();
    RunFixedSteps();

    RunHook(Component::kUpdate, &Component::Update);
    RunSystems(FramePhase::Tweens);
    routines.Resume(RoutineWait::Kind::Frame);
    StartNewComponents();
    RunSystems(FramePhase::Animation);
    RunHook(Component::kLateUpdate, &Component::LateUpdate);
    StartNewComponents();
    graveyard.DestroyDue();

    RunSystems(FramePhase::Layout);
    RunSystems(FramePhase::Render);
    routines.Resume(RoutineWait::Kind::EndOfFrame);

    routines.DropFinished();
    if (Time::Frame() % kFramesBetweenSweeps == 0) {
        graveyard.FreeUnreferenced();
    }
}

void FrameLoop::AddSystem(FramePhase phase, Action<> system) {
    _systems[static_cast<int>(phase)].push_back(std::move(system));
}

void FrameLoop::Enlist(Component& component) {
    if (!component._started) {
        _starting.emplace_back(component);
        return;
    }
    for (int hook = 0; hook < Component::kFrameHookCount; ++hook) {
        // The flag keeps a component from being listed twice, and so called twice a frame, when it
        // is disabled and enabled again before `RunHook` has dropped it.
        if (component._wantsHook[hook] && !std::exchange(component._listedForHook[hook], true)) {
            _listeners[hook].emplace_back(component);
        }
    }
}

void FrameLoop::Pause(bool paused) {
    for (const Ref<Component>& component : World::FindAll<Component>()) {
        Log::Guard("OnApplicationPause", [&] { component->OnApplicationPause(paused); });
    }
}

void FrameLoop::Quit() {
    for (const Ref<Component>& component : World::FindAll<Component>()) {
        component->Notify(&Component::OnApplicationQuit);
    }
}

void FrameLoop::RunSystems(FramePhase phase) {
    const std::vector<Action<>>& systems = _systems[static_cast<int>(phase)];
    for (size_t i = 0; i < systems.size(); ++i) {
        Log::Guard("an engine system", systems[i]);
    }
}

void FrameLoop::StartNewComponents() {
    // The size is read on every turn, since a `Start` may enable further components, which then
    // start in this same pass.
    for (size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i].Get();
        // `_started` is set before `Enlist`, which would otherwise put the component back on the
        // waiting list. It also makes a component that is listed twice start once.
        if (component && component->_running && !std::exchange(component->_started, true)) {
            Enlist(*component);
            component->Call(&Component::Start);
        }
    }
    _starting.clear();
}

void FrameLoop::RunFixedSteps() {
    // Time left over is carried to the next frame. If a step were 0.02 s, a frame of 0.05 s would
    // run two steps and leave 0.01 s; a short frame may run none.
    for (_fixedStepDebt += Time::Delta(); _fixedStepDebt >= Time::kFixedStep; _fixedStepDebt -= Time::kFixedStep) {
        RunHook(Component::kFixedUpdate, &Component::FixedUpdate);
        RunSystems(FramePhase::Physics);
        Global<RoutineScheduler>().Resume(RoutineWait::Kind::FixedStep);
    }
}

void FrameLoop::RunHook(Component::FrameHook hook, void (Component::*call)()) {
    std::vector<Ref<Component>>& listeners = _listeners[hook];
    // The count is taken beforehand, so listeners added by a hook wait for the next run. Indices
    // stay good when the list grows, where iterators would not.
    for (size_t i = 0, count = listeners.size(); i < count; ++i) {
        Component* component = listeners[i].Get();
        if (component && component->_running && component->_wantsHook[hook]) {
            component->Call(call);
        } else if (component) {
            // Clearing the flag lets `Enlist` add the component again later. The slot is only
            // emptied here, since erasing it would shift the listeners still to be called.
            component->_listedForHook[hook] = false;
            listeners[i] = nullptr;
        }
    }
    std::erase_if(listeners, [](const Ref<Component>& listener) { return !listener; });
}

}  // namespace Engine
