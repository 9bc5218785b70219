/*
 * Parks an accepted request before starting the loading scene's transition, so that later requests
 * find it waiting.
 */
#include "app/scenes/GameSceneManager.h"

#include "app/scenes/LoadingScene.h"

namespace Game {

void GameSceneManager::LoadScene(std::shared_ptr<SceneParam> param) {
    if (param && !CachedParamObject()) {
        Park(param);
        LoadingScene::Create(std::move(param)).StartTransition();
    }
}

}  // namespace Game
