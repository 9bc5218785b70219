/*
 * Hands the parked parameter to the scene, and turns pause and quit into OnSuspend.
 */
#include "framework/scenes/ZDSceneBase.h"

namespace Zendal3D {

void ZDSceneBase::Awake() {
    const SceneParamPtr param = ZDSceneManager::CachedParamObject();
    // Clearing first lets AwakeWithData park a parameter for a further scene change without losing
    // it.
    ZDSceneManager::ClearCachedParamObject();
    AwakeWithData(param);
}

void ZDSceneBase::OnApplicationPause(bool paused) {
    if (paused) {
        ZDSceneManager::OnSuspend().Run();
    }
}

void ZDSceneBase::OnApplicationQuit() {
    ZDSceneManager::OnSuspend().Run();
}

}  // namespace Zendal3D
