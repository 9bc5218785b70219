#pragma once

#include "app/scenes/MainSource.h"
#include "app/scenes/SceneType.h"
#include "framework/scenes/ZDSceneManager.h"

namespace Game {

class GameData;

/// A request for a scene.
struct SceneParam : ZDSceneParam {
    SceneType Type;

    explicit SceneParam(SceneType type) : Type(type) {}

    /// The scene's catalogue key; empty for the types that cannot be asked for.
    std::string SceneName() const;
};

struct SceneParamRoom final : SceneParam {
    MainSource Source;
    /// Opens the home scene in decoration mode.
    bool IsBuild;

    explicit SceneParamRoom(MainSource source, bool isBuild = false)
        : SceneParam(SceneType::Room), Source(source), IsBuild(isBuild) {}
};

struct SceneParamPuzzle final : SceneParam {
    std::shared_ptr<GameData> Data;

    explicit SceneParamPuzzle(std::shared_ptr<GameData> data) : SceneParam(SceneType::Puzzle), Data(std::move(data)) {}
};

struct SceneParamMerge final : SceneParam {
    MainSource Source;

    explicit SceneParamMerge(MainSource source) : SceneParam(SceneType::Merge), Source(source) {}
};

struct SceneParamTreasure final : SceneParam {
    MainSource Source;
    bool ShowWelcome;

    SceneParamTreasure(MainSource source, bool showWelcome)
        : SceneParam(SceneType::TreasureChallenge), Source(source), ShowWelcome(showWelcome) {}
};

}  // namespace Game
