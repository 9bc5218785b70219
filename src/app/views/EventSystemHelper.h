#pragma once

#include <cstdint>

#include "framework/Prelude.h"

namespace Game {

/// Locks and unlocks all input of the scene. Locks nest, and a watchdog breaks one that is held past its deadline,
/// so that a forgotten unlock cannot freeze the game.
class EventSystemHelper final : public Component {
public:
    /// That of the current scene, once it has started. Without one, locks and unlocks are ignored.
    static Ref<EventSystemHelper> Instance();

    /// False locks for at most the whole seconds of `timeout`; true takes one lock back.
    static void SetTouchEnable(bool enabled, float timeout = 30);
    /// Locks for so many milliseconds. Called again it moves the deadline, and still holds only one lock.
    static void TryStopTouchEnable(int64_t timeout = 10000);

    void StopEventSystem(int64_t timeout);
    void TryStopEventSystem(int64_t timeout);
    void ResumeEventSystem();
    bool IsEventSystemEnable() const;
    void SetEventSystemEnable(bool enabled);
    /// Whether the deadline has passed.
    bool ForceResume() const;

protected:
    void Start() override;

private:
    void Unlock();
    Routine DelayResume();

    int _ref = 0;
    Ref<Component> _eventSystem;
    /// In milliseconds of the time the game has run; 0 for none.
    int64_t _forceResumeTime = 0;
    RoutineHandle _delayResume;
};

}  // namespace Game
