#pragma once

#include <deque>
#include <random>

#include "playtest/Driver.h"

namespace Playtest {

/// Gives the game random taps, drags, back keys, pauses, restarts and jumps of the clock, and now and then a disk that
/// is full or read-only for a while. It throws at the first fault or logged error, or at a soft lock, with the last
/// things that it did.
class Monkey : public Trackable {
public:
    /// A game that no input has changed for so long is locked.
    static constexpr float kSoftLockSeconds = 45;

    Monkey(Driver& driver, uint64_t seed);

    void Play(float minutes);
    int Inputs() const { return _inputs; }
    /// Tries everything that a player could, until the screen changes.
    bool Probe();

private:
    void PlayUntil(double seconds);
    void DoSomething();
    /// Makes the drag that a board guide's hand shows, as a player would; false when no guide asks for one.
    bool FollowTheGuideHand();

    void TapAControl();
    void TapAnywhere();
    void Swipe();
    void DragAnywhere();
    void PressBack();
    void TypeSomething();
    void LeaveForAMoment();
    void JumpTheClock();
    /// Does what an event's plug-in offers, such as opening its popup from its button.
    void PokeAnEvent();
    void TroubleTheDisk();
    void Restart();

    float Roll(float low, float high) { return std::uniform_real_distribution(low, high)(_dice); }
    Vec2 AnyPoint();
    void Remember(std::string deed);
    /// Throws the first error that the game has logged since the last call.
    void ThrowErrors();

    Driver& _driver;
    /// Its own, so that it leaves the game's draws alone.
    std::mt19937_64 _dice;
    std::deque<std::string> _lastDeeds;
    int _inputs = 0;
    bool _isDiskFaulty = false;
};

}  // namespace Playtest
