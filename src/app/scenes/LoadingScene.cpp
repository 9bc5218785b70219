/*
 * Carries out a change of scene behind a covering screen. `Create` stores the request and puts up
 * a tip, `StartTransition` starts `DoTransition` unless a switch already runs, and `SwitchTo`
 * leaves the old scene, frees textures and loads the new one. `Finish` then either takes up a
 * request that came in meanwhile or drops the cover. `ShowLoading` and `HideLoading` use the same
 * cover without a switch. There is one slot for a waiting request, `_sceneParam`, so a later
 * request replaces one that has not yet begun.
 */
#include "app/scenes/LoadingScene.h"

#include "app/startup/AppLifeCycle.h"
#include "assets/ResManager.h"
#include "assets/atlases/DynamicAtlasMgr.h"
#include "assets/pictures/TexturePoolManager.h"

namespace Game {

namespace {

constexpr std::string_view kSplash = "Splash/Title";
// Tips count from 1, so the keys run from Common/Loading/1 to Common/Loading/6.
constexpr int kTipCount = 6;
constexpr float kPauseSeconds = 1.0f / 30;
constexpr double kShortestLoading = 0.5;
/// Idle page-sized textures kept across a switch; the rest go back to the driver.
constexpr int kPageSize = 1024;
constexpr int kKeptPages = 4;

}  // namespace

void LoadingScene::Awake() {
    _screen = Instantiate("LoadingScene/LoadingScene", ZDPortaitCanvas::Instance());
    _screen->SetActive(false);
}

LoadingScene& LoadingScene::Create(std::shared_ptr<SceneParam> param) {
    LoadingScene& self = Instance();
    self._sceneParam = std::move(param);
    // A hide still waiting from `HideLoading` would otherwise take the cover away in the middle of
    // the switch.
    self._hiding.Stop();
    if (!IsLoadingActive()) {
        self.ShowTip();
    }
    return self;
}

void LoadingScene::SplashLoading() {
    Instance().ShowContent(kSplash);
    // Has to follow `ShowContent`, which clears this flag for whatever it shows.
    Instance()._showsSplash = true;
}

void LoadingScene::ReleaseSplash() {
    if (IsValid()) {
        Instance().ReleaseSplashSprite();
    }
}

// The title's pictures are the largest that the game shows, and nothing after start-up shows them again.
void LoadingScene::ReleaseSplashSprite() {
    Log::Info("ReleaseSplashSprite 11");
    if (!_screen) {
        Log::Info("ReleaseSplashSprite 22");
        return;
    }
    Log::Info("ReleaseSplashSprite 33");
    // Clearing the flag makes a second call do nothing, and a tip that has replaced the title is
    // left alone.
    if (std::exchange(_showsSplash, false) && _content) {
        _content->DestroyNow();
        _content = nullptr;
        Log::Info("ReleaseSplashSprite: {}", kSplash);
    }
}

void LoadingScene::ShowTip() {
    ShowContent(Strings::Format("Common/Loading/{0}", _tipIndex));
}

void LoadingScene::ShowContent(std::string_view key) {
    if (_content) {
        _content->DestroyNow();
    }
    _showsSplash = false;
    _screen->SetActive(true);
    _content = Instantiate(key, _screen);
}

void LoadingScene::ShowLoading(float seconds) {
    LoadingScene& self = Instance();
    self._loadingMinTime = Time::RealNow() + seconds;
    self._hiding.Stop();
    if (!IsLoadingActive()) {
        self.ShowTip();
    }
}

void LoadingScene::HideLoading() {
    // The check on `_hiding` keeps a second call from starting another wait. After
    // `ShowLoading(2)` at 10.0 s, a call at 10.5 s hides the screen at about 12.0 s.
    if (IsLoadingActive() && !IsSceneLoading() && !Instance()._hiding) {
        Instance()._hiding = Instance().StartRoutine(Instance().HideAtMinTime());
    }
}

Routine LoadingScene::HideAtMinTime() {
    co_await Until([this] { return Time::RealNow() >= _loadingMinTime; });
    DismissLoading();
}

void LoadingScene::DismissLoading() {
    // Steps through 1 to 6 and round again: 5 gives 6, and 6 gives 1.
    _tipIndex = _tipIndex % kTipCount + 1;
    // The next screen shows its tip without waiting for it.
    ResManager::TryPrepareInstantiate(Strings::Format("Common/Loading/{0}", _tipIndex));
    _screen->SetActive(false);
    _showsSplash = false;
    if (_content) {
        _content->Destroy();
    }
}

void LoadingScene::StartTransition() {
    // The flag is set and tested in one step. During a switch nothing starts here, because
    // `Finish` looks for the stored request itself.
    if (!std::exchange(_isSceneLoading, true)) {
        StartRoutine(DoTransition());
    }
}

Routine LoadingScene::DoTransition() {
    // Emptying the slot lets `Finish` tell a new request from this one. The request is
    // dereferenced below, so `Create` must have stored one before `StartTransition`.
    const auto param = std::exchange(_sceneParam, nullptr);
    // Read now, since `SwitchTo` overwrites `CurScene`.
    const SceneType source = AppLifeCycle::Instance().CurScene;
    SceneName = param->SceneName();
    co_await SwitchTo(param->Type);
    if (source == SceneType::Splash) {
        // Goes before `Finish`, whose `DismissLoading` clears the flag that this call depends on.
        ReleaseSplashSprite();
    }
    Finish();
}

Routine LoadingScene::SwitchTo(SceneType target) {
    AppLifeCycle& life = AppLifeCycle::Instance();
    DynamicAtlasMgr& atlases = DynamicAtlasMgr::Instance();
    const SceneType source = life.CurScene;
    Log::Guard("ReadyExitScene", [&] { life.ReadyExitScene(); });
    co_await EndOfFrame();
    co_await RunOnScene(&ZDSceneBase::ReleaseResources);
    co_await RealSeconds(kPauseSeconds);

    // Timed from after the old scene's release, so neither the logged duration nor the shortest
    // stay includes it.
    const double startTime = Time::RealNow();
    // Not earlier, because `ReadyExitScene` picks its cleanup by the old value.
    life.CurScene = target;
    if (source != SceneType::Splash) {
        // An empty scene in between keeps the two scenes' pictures from being in memory together.
        co_await World::LoadScene("Home/LoadingScene");
        atlases.DestroyAtlas(DynamicAtlasType::Game);
        atlases.DestroyAtlas(DynamicAtlasType::P5121024);
    }
    if (TexturePool* pages = TexturePoolManager::Instance().GetTexturePool(kPageSize, kPageSize)) {
        pages->OnDestroy(kKeptPages);
    }
    atlases.StartDelayApple();
    if (Catalogue::Contains(SceneName)) {
        co_await World::LoadScene(SceneName);
    }
    co_await EndOfFrame();
    co_await RunOnScene(&ZDSceneBase::InitResources);

    Log::Info("====== LoadingScene loadingDuration {} s", Time::RealNow() - startTime);
    // A load of 0.2 s waits 0.3 s more here, and one of 0.8 s does not wait.
    co_await Until([&] { return Time::RealNow() >= startTime + kShortestLoading; });
    atlases.AppleChangeAtlas();
    co_await EndOfFrame();
    co_await RealSeconds(kPauseSeconds);
    atlases.TryApplyCommonAtlas();
}

// A step that fails must not leave the player behind the loading screen for good.
Routine LoadingScene::RunOnScene(Routine (ZDSceneBase::*step)()) {
    // The await stays inside the `try`, so that an exception from any part of the step is logged
    // and the switch goes on. Where no scene is found, the step is skipped.
    try {
        if (const auto scene = World::FindFirst<ZDSceneBase>()) {
            co_await (*scene.*step)();
        }
    } catch (const std::exception& exception) {
        Log::Exception(exception, SceneName);
    }
}

void LoadingScene::Finish() {
    HandOverToScene();
    // `_isSceneLoading` stays true and the cover stays up between the two switches, so
    // `HideLoading` cannot uncover the scene in between.
    if (_sceneParam) {
        StartRoutine(DoTransition());
    } else {
        _isSceneLoading = false;
        DismissLoading();
    }
}

}  // namespace Game
