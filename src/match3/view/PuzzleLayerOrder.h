/*
 * Gives the view code one shared set of sorting layer names and order numbers, so that what is
 * drawn over what is settled in one place. An order number counts only against others in the same
 * layer.
 */
#pragma once

/// The sorting layers of the board, and the orders of the containers in them.
namespace Game::PuzzleLayerOrder {

constexpr const char* Default = "Default";
constexpr const char* Background = "Background";
constexpr const char* BuildingLayer = "BuildingLayer";
constexpr const char* TilePageLayer = "TilePageLayer";
constexpr const char* TileLayer = "TileLayer";
constexpr const char* ElementLayer = "ElementLayer";
constexpr const char* CoverLayer = "CoverLayer";
constexpr const char* AnimationLayer = "AnimationLayer";
constexpr const char* GameUI = "GameUI";
constexpr const char* GameAlert = "GameAlert";
constexpr const char* TopLayer = "TopLayer";

namespace TileLayerOrder {
// The gaps leave room for new entries between neighbours, though `TileAnimation` and `TilePortal`
// are adjacent at 1000 and 1001.
constexpr int TileBGNode = 0;
constexpr int TileBGBorder = 1;
constexpr int TileLine = 2;
constexpr int Conveyor = 100;
constexpr int TileStash = 300;
constexpr int TileCover = 400;
constexpr int CarpetAnimation = 410;
constexpr int JamAnimation = 420;
constexpr int TileAnimation = 1000;
constexpr int TilePortal = 1001;
}  // namespace TileLayerOrder

namespace ElementLayerOrder {
constexpr int Element = 0;
}

namespace CoverLayerOrder {
// `TileExit` has the same 400 as `TileCover`, but they do not compete, because they belong to
// different layers.
constexpr int TileExit = 400;
constexpr int Wall = 500;
constexpr int Portal = 600;
constexpr int Curtain = 610;
constexpr int TopCover = 700;
constexpr int Scarf = 800;
constexpr int Jigsaw = 900;
constexpr int Generator = 1000;
}  // namespace CoverLayerOrder

}  // namespace Game::PuzzleLayerOrder
