#include "app/startup/AppLifeCycle.h"

#include "app/data/DataManager.h"
#include "app/data/RuntimeData.h"
#include "app/util/Cache.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace Game {

void AppLifeCycle::Initialized() {
    Log::SetEnabled(false);
    OnInitialized.Run();
}

void AppLifeCycle::FirstEnterMainScene() {
    if (const auto camera = Camera::Main(); camera && !IsFirstStartInit()) {
        Cache::Instance().CaramDefaultSize = camera->OrthographicSize;
    }
    ++EnterHomePageCount;
}

void AppLifeCycle::ReadyExitScene() {
    Tween::KillAll();
    OnReadyExitScene.Run();
    if (CurScene == SceneType::Room) {
        ReadyExitRoom();
    } else if (CurScene == SceneType::Puzzle) {
        ReadyExitGame();
    } else if (CurScene == SceneType::Merge) {
        ReadyExitMerge();
    }
}

void AppLifeCycle::ReadyExitRoom() {
    Tween::KillAll();
    OnReadyExitRoom.Run();
}

void AppLifeCycle::ReadyExitTown() {
    Tween::KillAll();
    OnReadyExitTown.Run();
}

void AppLifeCycle::ReadyExitMerge() {
    DataManager::Instance().GetRuntimeData().UpdateDisPlayBuildCoins();
}

void AppLifeCycle::ExitGameScene() {
    Tween::KillAll();
    OnExitGameScene.Run();
}

}  // namespace Game
