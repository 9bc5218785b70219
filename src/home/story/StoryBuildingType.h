#pragma once

namespace Game {

/// The places that the home screen can show.
enum class StoryBuildingType { None, Main, Help, Town, MusicHouse, Max };

}  // namespace Game
