#pragma once

#include "framework/Prelude.h"
#include "home/story/StoryBuildingType.h"

namespace Game {

/// Where the task items of one room stand in the world; entry i belongs to task i + 1.
struct BuildConf {
    int CurSceneIndex = 0;
    std::vector<Vec3> BuildPos;

    /// Nothing for a text that is no such set.
    static std::optional<BuildConf> FromText(std::string_view text);
    std::string ToText() const;
    Vec3 ReturnBuildPos(int index) const;
};

/// Reads the shipped position texts, and keeps the copies that the position editor saves.
class BuildConfMgr {
public:
    /// Empty when the room has none.
    static std::string LoadFile(StoryBuildingType house, int roomId);
    static std::optional<std::string> LoadPersistentFile(StoryBuildingType house, int roomId);
    static void SavePresistentFile(StoryBuildingType house, int roomId, const BuildConf& conf);
};

}  // namespace Game
