#pragma once

#include "framework/Prelude.h"

namespace Game {

class GameData;
class PlayOnMoreAdData;
class VideoAdData;
enum class TAVideoAdScene : int;

/// The rewarded videos around a level, whose counters differ between main and treasure levels.
namespace LevelVideos {

/// Starts loading one, if the player is offered videos and none is at hand.
void TryPrepareVideo();
bool IsReady();

VideoAdData& PlayOnCounter(const GameData& level);
PlayOnMoreAdData& ExtraMovesCounter(const GameData& level);
/// Whether the continue's video pays at once, or opens the series of three.
bool IsOncePlayOn(const GameData& level);

/// Tells the play record that a video covers the level, so that being killed behind it is forgiven.
void MarkPlaying(bool playing);
void ReportCompleted(const GameData& level, TAVideoAdScene scene, int watchedToday);

}  // namespace LevelVideos
}  // namespace Game
