/*
 * Plugs start-up, saving and link clearing into the framework's hooks, and gives the atlas manager
 * two questions to ask about the game. It has to run before `SplashScene::LoadGame` runs
 * `OnStartServices`, or the hook added here misses that run.
 */
#include "app/startup/RegisterApp.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/startup/AppLifeCycle.h"
#include "app/startup/InAppEventManager.h"
#include "app/startup/SplashScene.h"
#include "app/util/Cache.h"
#include "assets/atlases/DynamicAtlasMgr.h"
#include "economy/wallet/LivesData.h"
#include "framework/scenes/ZDSceneManager.h"
#include "framework/time/ZDDate.h"
#include "services/remote/FirebaseManager.h"

namespace Game {

namespace {

void SaveOnSuspend() {
    // Stamped before the save, so that the written record holds this time.
    DataManager::CurrentUser().GetLivesData().LastPlayingTime = ZDDate::Timestamp();
    DataManager::SaveDataManager();
}

}  // namespace

void RegisterApp() {
    constexpr int kLast = 1000;
    RegisterComponents<SplashScene>();
    ZDSceneManager::OnSuspend().Add(&SaveOnSuspend);
    AppLifeCycle::Instance().OnStartServices.Add(0, &FirebaseManager::Init);
    AppLifeCycle::Instance().OnReadyExitRoom.Add(kLast, [] { InAppEventManager::Instance().ClearEvent(); });
    // Both functions look the state up when called, so their answers follow each change of scene.
    DynamicAtlasMgr::Instance().IsHelpGame = [] { return Cache::Instance().IsHelpGame; };
    DynamicAtlasMgr::Instance().IsHomeScene = [] { return AppLifeCycle::Instance().CurScene == SceneType::Room; };
}

}  // namespace Game
