/*
 * Fetches assets by key through the singleton's groups and hands out either fresh instances or
 * shared, kept ones. The home prefetch warms the same groups over many frames, so a later request
 * may find its key already loaded. The merge part keeps a canvas and a current view between
 * visits: SetMergeCanvas must come before ShowBuildView if the view is to hang under that canvas,
 * and RecycleMergeCanvas parks the canvas under this component's node.
 */
#include "assets/ResManager.h"

#include "app/data/AppInfo.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/views/BaseView.h"
#include "app/views/PrefabFile.h"
#include "services/remote/FirebaseHelper.h"

namespace Game {
using namespace AddressableRes;

Ref<GameObject> ResManager::PrefabInstantiate(const std::string& key, const Ref<GameObject>& parent) {
    return Instantiate(Instance().PrefabGroup.GetOrWait(key), parent);
}

void ResManager::ReleasePrefab(const std::string& key) {
    // Skipped when the singleton is not valid, so that a late release does not go through
    // Instance().
    if (IsValid()) {
        Instance().PrefabGroup.ReleaseOne(key);
    }
}

Ref<GameObject> ResManager::InstantiateObject(const std::string& key) {
    return Instance().InstantiatesGroup.GetOrWait(key);
}

void ResManager::RecycleInstantiate(const std::string& key) {
    if (IsValid()) {
        Instance().InstantiatesGroup.Recycle(key);
    }
}

void ResManager::RecycleInstantiate(const Ref<GameObject>& instance) {
    Instance().InstantiatesGroup.Recycle(instance);
}

void ResManager::ReleaseInstantiate(const std::string& key) {
    if (IsValid()) {
        Instance().InstantiatesGroup.ReleaseOne(key);
    }
}

void ResManager::PrepareView(AlertType alertType) {
    // The zero value names no alert, so there is nothing to prepare for it.
    if (alertType != AlertType{}) {
        TryPrepareInstantiate(PrefabFile::GetAlertPrefabFile(alertType));
    }
}

Routine ResManager::WaitLoadResources() {
    constexpr float kSecondsBetweenInstances = 0.1f;
    Prefetch prefetch;
    OnListPrefetch.Run(prefetch);
    // Each instance gets a fixed pause rather than a wait for its load, so ten keys take at least
    // about a second.
    for (const std::string& key : prefetch.Instances) {
        InstantiatesGroup.TryPrepare(key);
        co_await Seconds(kSecondsBetweenInstances);
    }
    for (const std::string& key : prefetch.Templates) {
        PrefabGroup.TryPrepare(key);
        // The second condition ends the wait when a load stops without finishing; otherwise one
        // failed key would hold up the ones after it.
        co_await Until([&] { return PrefabGroup.IsLoadFinish(key) || !PrefabGroup.HasPreparing(key); });
        co_await EndOfFrame();
    }
    Log::Info("Async Finish !!!");
}

bool ResManager::IsTurntableOpen() {
    constexpr int kUsualOpenLevel = 21;
    const int openLevel =
        FirebaseHelper::Instance().GetParamByIndex(FirebaseConstant::kConfigKeyVideoAdSpin, 1, kUsualOpenLevel);
    // Either condition is enough: with the default of 21, level 20 stays closed unless an ad
    // success is cached.
    return DataManager::SharedAppInfo().IsAdSuccessCached() || DataManager::CurrentUser().CurrentLevelID() >= openLevel;
}

void ResManager::ReleaseHomePage() {
    for (const char* key : {Home_HomeView, Home_AreasView, Home_OldAreasView, Home_Setting3View, Home_SettingView}) {
        InstantiatesGroup.ReleaseOne(key);
    }
}

void ResManager::ReleaseParkedViews() {
    InstantiatesGroup.ReleaseParked(
        [](const GameObject& instance) { return static_cast<bool>(instance.Get<BaseView>()); });
}

void ResManager::ClearAllGroup() {
    PrefabGroup.ReleaseAll();
    TextAssetGroup.ReleaseAll();
    InstantiatesGroup.ReleaseAll();
    MaterialGroup.ReleaseAll();
}

void ResManager::SetMergeCanvas(const Ref<GameObject>& canvas) {
    Log::Info("SetMergeCanvas: {0}", !canvas);
    MergeCanvasGo = canvas;
    BuildCanvasTF = canvas ? canvas->Find("BuildCanvas") : nullptr;
}

Ref<GameObject> ResManager::ShowBuildView(const std::string& key) {
    const Ref<GameObject> view = InstantiateObject(key);
    if (view) {
        // Without a build canvas the view stays under its current parent, but is still shown.
        if (BuildCanvasTF) {
            view->SetParent(BuildCanvasTF);
        }
        view->SetActive(true);
        CurrentMergeView = view;
    }
    return view;
}

void ResManager::HideBuildView() {
    // The field is emptied as the view is taken, so a second call finds nothing to hide. The
    // instance itself stays in its group.
    if (const Ref<GameObject> view = std::exchange(CurrentMergeView, nullptr)) {
        view->SetActive(false);
    }
}

void ResManager::RecycleMergeView(const Ref<GameObject>& view) {
    InstantiatesGroup.Recycle(view);
    RecycleMergeCanvas();
}

void ResManager::RecycleMergeCanvas() {
    Log::Info("RecycleMergeCanvas!!!");
    if (MergeCanvasGo) {
        MergeCanvasGo->SetParent(Node(), Keep::World);
    }
}

void ResManager::ReleaseMergeCanvas() {
    Log::Info("ReleaseMergeCanvas!!!");
    if (const Ref<GameObject> canvas = std::exchange(MergeCanvasGo, nullptr)) {
        canvas->Destroy();
    }
}

void ResManager::ReleaseMergeScene() {
    for (const char* key : {Merge_TaskView, Merge_TaskUnlockView, Merge_TaskFinishView}) {
        InstantiatesGroup.ReleaseOne(key);
    }
    MergeGameResource.Destory();
}

}  // namespace Game
