#pragma once

#include "home/rooms/data/RoomConstant.h"

namespace Game {

/// One picture of a skin, which can jump, swell, drop, swing or grow into the room.
class BuildAnimationItem final : public Component {
public:
    /// Answers how long to wait for it: 0 for the kinds that are not played here.
    float PlayBuildAnimation(SkinBuildType kind, float buildDelay);
};

/// Brings in all the pictures of a skin together.
class BuildAnimationController final : public Component {
public:
    float PlayBuildShow(SkinBuildType kind, float buildDelay = 0) const;
};

}  // namespace Game
