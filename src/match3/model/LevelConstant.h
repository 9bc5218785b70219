/*
 * Gathers the compile-time numbers of the match-3 rules and declares small lookups over goals and
 * match kinds. Units change from group to group: tile sizes are world units, hint and explosion
 * delays are seconds, electric current and Tesla times are frames. Values from different groups
 * need converting before they are combined. TilePos builds its bounds check and its plane
 * coordinates on the tile numbers here.
 */
#pragma once

#include "match3/model/Vocabulary.h"

namespace Game {

/// Sizes, times and counts of the match-3 rules.
namespace LevelConstant {

constexpr int MaxLevelCount = 1850;
constexpr int MaxTileRowNum = 100;
// Must stay at or below TilePos::kKeysPerRow, or two cells would share a key. With 100 columns and
// 200 keys per row, the last valid cell (99, 99) has key 19899.
constexpr int MaxTileColNum = 100;
constexpr int MaxTileRowNumOneScreen = 11;
constexpr int MaxTileColNumOneScreen = 9;
constexpr int DefaultMoveNum = 30;
constexpr int MaxGoalNum = 4;
constexpr int DefaultTileGeneratorID = 0;

// World units.
constexpr float TileSize = 1.16f;
constexpr float HalfTileSize = TileSize / 2;
// TilePos shifts cell 0 inward from the page edge by this much, in both directions of its
// conversion.
constexpr float TileBorderSize = 0.1f;
constexpr float TileCornerSize = 0.18f;

// Seconds.
constexpr float LastHintTime = 1;
constexpr float HintTime = 4;
constexpr float HintTimeCD = 5;
constexpr float DelayExplodeTime = 0.05f;

constexpr int CrystalBallCapacity = 3;
constexpr int RefrigeratorSodaCount = 10;
constexpr int FireworkBulletCount = 3;
constexpr int DynamiteCount = 8;
constexpr int PotionBottleCount = 4;
constexpr int BearBoxCount = 3;
constexpr int LightBulbCount = 9;
constexpr int RecordBoxCount = 3;
constexpr int BoneCount = 2;
constexpr int CollectBombCount = 10;
constexpr int CollectSuperBombCount = 50;

// Frames.
constexpr int ElectricCurrentMoveTime = 30;
constexpr int ElectricCurrentRotateTime = 20;
constexpr int ElectricCurrentEndClip = 26;
constexpr int TeslaMachineWaitTime = 45;
constexpr int TeslaMachineLineTime = 30;

/// The kind of element that a goal counts; `None` for goals that count covers, products and the like.
ElementType GetElementTypeByGoal(GoalType goal);
ElementColor GetElementColorByGoal(GoalType goal);
bool IsBaseMatch(MatchType type);

}  // namespace LevelConstant

/// How pieces fall, in world units and seconds.
namespace MoveConstant {

constexpr float MoveSpeedStart = 3.3f;
// With tiles of 1.16 units this is about 17 tiles a second, against just under 3 at the starting
// speed.
constexpr float MoveSpeedMax = 19.8f;
constexpr float GravityStart = 33;
constexpr float GravityMax = 39.6f;
constexpr float GravityAcceleration = 132;

}  // namespace MoveConstant

namespace ElementConstant {

constexpr int SuperBombSize = 4;
constexpr const char* LightBulbAtlasName = "LightBulbAtlas";
constexpr const char* BushAtlasName = "BushAtlas";
constexpr const char* SafeAtlasName = "SafeAtlas";
constexpr const char* CroissantAtlasName = "CroissantAtlas";
constexpr const char* RecordBoxAtlasName = "RecordBoxAtlas";
constexpr const char* WallAtlasName = "WallAtlas";
constexpr const char* IceAtlasName = "IceAtlas";
constexpr const char* ElectricCurrentAtlasName = "ElectricCurrentAtlas";
constexpr const char* TargetAtlasName = "TargetAtlas";
constexpr const char* JigsawAtlasName = "JigsawAtlas";

}  // namespace ElementConstant
}  // namespace Game
