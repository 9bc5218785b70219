#pragma once

#include "home/rooms/data/RoomConstant.h"

namespace Game {

/// One picture of a skin, which can jump, swell, drop, swing or grow into the room.
class BuildAnimationItem final : public Component {
public:
    // How long the build waits for each kind; the last steps settle meanwhile.
    static constexpr float BuildAnimationDuration_Jump = 0.8f;
    static constexpr float BuildAnimationDuration_Scale = 0.52f;
    static constexpr float BuildAnimationDuration_Drop = 0.55f;
    static constexpr float BuildAnimationDuration_Swing = 0.9f;
    static constexpr float BuildAnimationDuration_Grow = 0.66f;

    /// Answers how long to wait for it: 0 for the kinds that are not played here.
    float PlayBuildAnimation(SkinBuildType kind, float buildDelay);
};

/// Brings in all the pictures of a skin together.
class BuildAnimationController final : public Component {
public:
    float PlayBuildShow(SkinBuildType kind, float buildDelay = 0) const;
};

}  // namespace Game
