/*
 * Runs the hooks and cleanups that surround a change of scene. `ReadyExitScene` chooses the
 * cleanup by `CurScene`, so it must be called while that still names the scene being left.
 * `EnterGameScene` and `ExitGameScene` frame a level, loading its closing views ahead and
 * resetting its atlas.
 */
#include "app/startup/AppLifeCycle.h"

#include "app/data/DataManager.h"
#include "app/data/RuntimeData.h"
#include "app/util/Cache.h"
#include "app/views/AlertType.h"
#include "assets/ResManager.h"
#include "assets/atlases/DynamicAtlasMgr.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "framework/scenes/ZDSceneManager.h"

namespace Game {

void AppLifeCycle::Initialized() {
    Log::SetEnabled(false);
}

void AppLifeCycle::FirstEnterMainScene() {
    // The count is still 0 on the first entry only, so the camera's size is stored then and not on
    // later ones. The increment has to stay below this test.
    if (const auto camera = Camera::Main(); camera && !IsFirstStartInit()) {
        Cache::Instance().CaramDefaultSize = camera->OrthographicSize;
    }
    ++EnterHomePageCount;
}

void AppLifeCycle::ReadyExitScene() {
    OnLeavingScene.Run();
    Tween::KillAll();
    if (CurScene == SceneType::Room) {
        ReadyExitRoom();
    } else if (CurScene == SceneType::Puzzle) {
        ReadyExitGame();
    } else if (CurScene == SceneType::Merge) {
        ReadyExitMerge();
    }
}

void AppLifeCycle::ReadyExitRoom() {
    // `EnterTestMain` comes here directly and needs these two steps. By way of `ReadyExitScene`
    // they run twice, so a hook in `OnLeavingScene` must bear a second call.
    OnLeavingScene.Run();
    Tween::KillAll();
    OnReadyExitRoom.Run();
}

void AppLifeCycle::ReadyExitTown() {
    OnLeavingScene.Run();
    Tween::KillAll();
    OnReadyExitTown.Run();
}

void AppLifeCycle::ReadyExitMerge() {
    DataManager::Instance().GetRuntimeData().UpdateDisPlayBuildCoins();
}

void AppLifeCycle::EnterTestMain() {
    constexpr const char* kTestScene = "Tools/TestMain";
    if (CurScene == SceneType::Room) {
        ReadyExitRoom();
    }
    ZDSceneManager::LoadScene(kTestScene, nullptr);
    CurScene = SceneType::TestEditor;
}

void AppLifeCycle::EnterGameScene() {
    for (const auto& preload : OnEnterGameScene) {
        // Hooks after the first to answer true are not called, so none can count on running at
        // each entry.
        if (preload()) {
            return;
        }
    }
    ResManager& resources = ResManager::Instance();
    resources.TextAssetGroup.TryPrepare("CommonWebp/bg_026.bytes");
    resources.TextAssetGroup.TryPrepare("CommonWebp/magicwand_icon01.bytes");
    ResManager::PrepareView(AlertType::GameSuccess);
    ResManager::PrepareView(AlertType::LevelSuccess);
}

void AppLifeCycle::ExitGameScene() {
    Tween::KillAll();
    // These hooks run with the tweens already gone, but before the game atlas is reset.
    OnExitGameScene.Run();
    DynamicAtlasMgr::Instance().ResetGameAtlas();
}

}  // namespace Game
