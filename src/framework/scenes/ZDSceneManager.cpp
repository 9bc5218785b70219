/*
 * Starts scene changes, through a transition or directly, with any given parameter parked
 * beforehand.
 */
#include "framework/scenes/ZDSceneManager.h"

#include "framework/scenes/ZDTransitionFade.h"

namespace Zendal3D {

void ZDSceneManager::LoadScene(std::string sceneName) {
    constexpr float kFadeSeconds = 0.5f;
    ZDTransitionFade::Create(std::move(sceneName), kFadeSeconds, Color::Black())->StartTransition();
}

void ZDSceneManager::LoadScene(const Ref<ZDTransitionBase>& transition, SceneParamPtr param) {
    // Without a transition nothing is parked, so no parameter is left lying for a later scene.
    if (transition) {
        Park(std::move(param));
        transition->StartTransition();
    }
}

void ZDSceneManager::LoadScene(std::string sceneName, SceneParamPtr param) {
    // The parameter must be in place before the new controller's Awake reads it.
    Park(std::move(param));
    World::LoadScene(std::move(sceneName));
}

}  // namespace Zendal3D
