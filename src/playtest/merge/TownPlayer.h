#pragma once

#include "playtest/Driver.h"

namespace Playtest {

/// A finger on the town's map.
class TownPlayer {
public:
    explicit TownPlayer(Driver& driver) : _driver(driver) {}

    // Setting the stage, which takes effect when the town is next entered.
    /// Opens the buildings up to this one, at the merge level that goes with it.
    static void Reach(int buildId);
    /// Records a building's first tasks as done, without their price or pay.
    static void Build(int buildId, int tasks);

    /// Goes there by its tab.
    void Enter();
    /// Puts the camera on a building.
    void LookAt(int buildId);
    /// Looks at a building, taps it, and waits for its view.
    void Visit(int buildId);
    /// Looks at a building and taps it, and goes on while the camera still glides to its view.
    void TapOn(int buildId);

    /// Two fingers, level with each other about the middle of the screen, go from one gap in pixels to another.
    void Pinch(float from, float to);

    /// Where on the screen the middle of a building is.
    static Vec2 PointOf(int buildId);

private:
    Driver& _driver;
};

}  // namespace Playtest
