/*
 * Holds shared durations, delays and frame counts as compile-time constants, so that rules and
 * animations read the same values. The one exception is the super bomb's preparation, which
 * depends on the device's effect setting and is therefore asked for through a function.
 */
#pragma once

#include "assets/Device.h"

/// The timings that the board's rules and its animations have to agree on, in seconds unless they count frames.
namespace Game::AnimationConstant {

constexpr float Speed = 0.5f;
constexpr float TimeElementClear = 0.3f;
constexpr float TimeExchangeElement = 0.1f;
constexpr float TimeExplodeRowColPrepare = 0;
constexpr float TimeExplodeRowColTileDelay = 0.06f;
constexpr float TimeExplodeRowColClearDelay = 0.05f;
constexpr float TimeExplodeRowCol = 0.43f;
// The float operand matters in these fractions, since 3 / 60 in integers would be 0. A column thus
// advances every 0.05 seconds and a row every 0.033.
constexpr float TimeExplodeColTileDelay = 3.f / 60;
constexpr float TimeExplodeRowTileDelay = 2.f / 60;
constexpr float TimeExplodeBombPrepare = 0.1f;
constexpr float TimeExplodeBombClearDelay = 0.1f;
constexpr float TimeExplodeBomb = 0.1f;
constexpr float TimeExplodeSuperBombClearDelay = 0.1f;
constexpr float TimeExplodeSuperBomb = 2.1f;
constexpr float TimeExplodeCrossPrepare = 0.015f;
constexpr float TimeExplodeCrossClearDelay = 0.1f;
constexpr float TimeExplodeCross = 0.43f;
constexpr float TimeExplodeSuperCrossPrepare = 32.f / 60;
constexpr float TimeExplodeSuperCrossClearDelay = 0.03f;
constexpr float TimeExplodeSuperCross = 0.05f;
constexpr float TimeSuperCrossRoundEnd = 0.8f;
constexpr float TimeExplodeSuperRainbowPrepare = 2.03f;
constexpr float TimeExplodeSuperRainbowClearDelay = 0.2f;
constexpr float TimeExplodeSuperRainbow = 2.33f;
constexpr float TimeExplodeSuperDoubleLightBall = 2.33f;
// A frame count has to be divided by the frame rate before it is combined with the times around
// it. At 60 frames a second, 150 frames are 2.5 seconds and 200 are 3.33.
constexpr int DoubleSuperRainbowCollectionFrame = 150;
constexpr int DoubleSuperLightBallVibrateFrame = 200;
constexpr float RainbowEffectLaunchTime = 0.2f;
constexpr float RainbowEffectLightTime = 0.15f;
constexpr float RainbowEffectLightDelay = 0.05f;
constexpr float RainbowEffectExplodeDelay = 0.2f;
constexpr float RainbowEffectExplodeTime = 0.8f;
constexpr float SuperRainbowSecondDelay = 0.3f;
constexpr float CollectGoalAnimtionSpeed = 10;
constexpr float ExplodeDropTime = 1.8f;
constexpr float LightTileDelay = 0.25f;
constexpr float LightDisDelay = 0.26f;
constexpr float LightHideDelay = 0.09f;
constexpr float BonusMovesIntervalDefault = 0.15f;
constexpr float BonusMovesIntervalMin = 0.15f;
constexpr float BonusMovesIntervalDecrease = 0.01f;
constexpr float BonusMovesTrialTime = 0.25f;
constexpr float TimeExplodeCarpetRollPrepare = 0.25f;
constexpr float TimeExplodeCarpetRollDelay = 0.04f;
constexpr float TimeJuicerIdle0Time = 0.2f;

// Gives about 1.27 seconds with low effects and 1.9 otherwise. Code that waits for the preparation
// should call this and not copy either number, or it will run out of step on one kind of device.
inline float GetSuperBombPrepareTime() {
    return Device::IsLowEffect() ? 76.f / 60 : 1.9f;
}

}  // namespace Game::AnimationConstant
