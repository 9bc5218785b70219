#pragma once

#include "framework/Prelude.h"
#include "home/story/StoryBuildingType.h"

namespace Game {

/// Where the task items of one room stand in the world; entry i belongs to task i + 1.
struct BuildConf {
    int CurSceneIndex = 0;
    std::vector<Vec3> BuildPos;

    /// A room's set without positions yet.
    static BuildConf ForRoom(int curSceneIndex) { return BuildConf{.CurSceneIndex = curSceneIndex}; }
    /// Nothing for a text that is no such set.
    static std::optional<BuildConf> FromText(std::string_view text);
    std::string ToText() const;
    void UpdateSceneIndex(int curSceneIndex) { CurSceneIndex = curSceneIndex; }
    void UpdateBuildPos(std::vector<Vec3> buildPos) { BuildPos = std::move(buildPos); }
    Vec3 ReturnBuildPos(int index) const;
};

/// Reads the shipped position texts, and keeps the copies that the position editor saves.
class BuildConfMgr {
public:
    /// Empty when the room has none.
    static std::string LoadFile(StoryBuildingType house, int roomId);
    static std::string LoadFile(int curScene) { return LoadPosFile(curScene); }
    static std::string LoadHelpFile(int curScene) { return LoadHelpPosFile(curScene); }
    static std::string LoadPosFile(int curScene) { return LoadFile(StoryBuildingType::Main, curScene); }
    static std::string LoadHelpPosFile(int curScene) { return LoadFile(StoryBuildingType::Help, curScene); }
    static std::optional<std::string> LoadPersistentFile(StoryBuildingType house, int roomId);
    static std::optional<std::string> LoadPersistentFile(int curScene) {
        return LoadPersistentFile(StoryBuildingType::Main, curScene);
    }
    static std::optional<std::string> LoadHelpPersistentFile(int curScene) {
        return LoadPersistentFile(StoryBuildingType::Help, curScene);
    }
    static void SavePresistentFile(StoryBuildingType house, int roomId, const BuildConf& conf);
    static void SaveConf(StoryBuildingType house, int roomId, const BuildConf& conf) {
        SavePresistentFile(house, roomId, conf);
    }
    /// Creates or truncates the file; false when it cannot be written.
    static bool Write(const std::string& path, std::string_view text);
};

}  // namespace Game
