#pragma once

#include <cstdint>
#include <utility>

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

/// One lock on all input, held by a sequence and given back by it, or when it is cut short and goes.
class TouchHold final {
public:
    /// Takes the lock.
    static TouchHold Take() {
        TouchHold hold;
        hold.Retake();
        return hold;
    }

    TouchHold() = default;
    TouchHold(TouchHold&& other) noexcept : _isHeld(std::exchange(other._isHeld, false)) {}
    TouchHold& operator=(TouchHold&& other) noexcept {
        if (this != &other) {
            Release();
            _isHeld = std::exchange(other._isHeld, false);
        }
        return *this;
    }
    TouchHold(const TouchHold&) = delete;
    TouchHold& operator=(const TouchHold&) = delete;
    ~TouchHold() { Release(); }

    bool IsHeld() const { return _isHeld; }
    void Retake() {
        if (!std::exchange(_isHeld, true)) {
            EventSystemHelper::SetTouchEnable(false);
        }
    }
    void Release() {
        if (std::exchange(_isHeld, false)) {
            EventSystemHelper::SetTouchEnable(true);
        }
    }

private:
    bool _isHeld = false;
};

}  // namespace Game
