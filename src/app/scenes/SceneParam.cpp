/*
 * Turns a request's scene type into the catalogue key to load, with `Room` and `TreasureChallenge`
 * sharing the home scene.
 */
#include "app/scenes/SceneParam.h"

namespace Game {

std::string SceneParam::SceneName() const {
    switch (Type) {
        case SceneType::Room:
        case SceneType::TreasureChallenge: return "Home/HomeScene";
        case SceneType::Puzzle: return "Game/GameScene";
        case SceneType::Merge: return "Game/MergeGame";
        case SceneType::HelpStart: return "Game/HelpGameScene";
        default: return "";
    }
}

}  // namespace Game
