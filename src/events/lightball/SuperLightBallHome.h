#pragma once

#include "framework/Prelude.h"

namespace Game {

/// The ball's flight on the home screen: one ball pops up beside the ball's button and jumps into it. The home screen
/// keeps it for the event, but no step of the return from a level plays it, and the screen's columns hold no button of
/// the ball: it flies only where such a button stands.
class SuperLightBallHome {
public:
    /// The ball's button, or nothing.
    static Ref<GameObject> SuperLightBallTF();
    /// Beside the button, on its right.
    static Vec3 GetSuperLightBallPostion();
    /// Calls back as the ball lands, or at once without a button; in the treasure room, whose own flow goes on from
    /// there, not at all.
    static void ShowSuperLightBallIconAni(const Action<>& callBack);
};

}  // namespace Game
