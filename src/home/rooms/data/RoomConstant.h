#pragma once

#include "framework/Prelude.h"

namespace Game {

NAMED_ENUM(SkinBuildType, None = 0, Jump, Scale, Drop, Swing, Grow, Brush, FadeIn, Custom, OldNodeAni, OldAndNewAni);

/// The ids that mean the same in every room.
struct StoryConstant {
    static constexpr int MaxBuildingID = 4;
    static constexpr int DefaultSkinID = 0;
    /// The node that only a room's opening shows.
    static constexpr int BackgroundSlotID = 100;
    /// The clutter that is cleared before anything is built.
    static constexpr int ShabbySlotID = 101;
    static constexpr int BeginningPlotID = 0;
};

/// The measures that all rooms share.
struct RoomConstant {
    static constexpr Vec2 RoomSize{14.4f, 26};
    static constexpr int RoomSkinNum = 3;
    static constexpr int ActivityRoomBegin = 10000;
};

}  // namespace Game
