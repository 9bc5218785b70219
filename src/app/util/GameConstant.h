/*
 * Holds compile-time sizes, page indexes and the length of a frame, shared so that the code using
 * them agrees.
 */
#pragma once

#include "framework/Prelude.h"

namespace Game {

/// Fixed sizes, and the pages of the home screen.
struct GameConstant {
    // Turns a count of frames into seconds: 30 frames are half a second.
    static constexpr float FrameTime = 1.0f / 60;
    // Half of `AppConfig::DevHeight`: 19.2 / 2 = 9.6.
    static constexpr float CaramDefaultSize = 9.6f;

    static constexpr int AreaViewIndex = 0;
    static constexpr int HelpViewIndex = 1;
    // Shares its value with `HelpViewIndex`, so the index alone cannot tell these two pages apart.
    static constexpr int ShopViewIndex = 1;
    static constexpr int HomeViewIndex = 2;
    static constexpr int TownViewIndex = 3;
    static constexpr int SettingViewIndex = 4;

    static constexpr Vec2 MaxAtlasSize{2048, 2048};
    static constexpr Vec2 GiftBgSize{1080, 1820};
    static constexpr Vec2 MatchViewBgSize{562, 569};
    static constexpr Vec2 PiggySize{519, 465};
    static constexpr Vec2 ViewSize{1080, 1950};
};

/// The scenes' design sizes, in world units.
struct AppConfig {
    static constexpr float DevWidth = 10.8f;
    static constexpr float DevHeight = 19.2f;
    static constexpr float MergeDevWidth = 10.8f;
    static constexpr float MergeDevHeight = 21.6f;
};

}  // namespace Game
