#pragma once

#include "app/scenes/SceneParam.h"
#include "framework/runtime/Singleton.h"
#include "framework/scenes/ZDSceneBase.h"
#include "framework/scenes/ZDTransitionBase.h"

namespace Game {

/// The screen that covers every change of scene, showing the title at start-up and a tip afterwards.
class LoadingScene final : public ZDTransitionBase, public PersistentSingleton<LoadingScene> {
public:
    /// Covers the screen, ready for `StartTransition`.
    static LoadingScene& Create(std::shared_ptr<SceneParam> param);
    /// Shows the title until the first switch has ended.
    static void SplashLoading();
    /// Gives the title back, when it still shows.
    static void ReleaseSplash();

    /// Covers the present scene for at least so many real seconds.
    static void ShowLoading(float seconds);
    /// Does nothing during a switch, which hides the screen itself.
    static void HideLoading();

    static bool IsLoadingActive() { return IsValid() && Instance()._screen->IsActiveSelf(); }
    static bool IsSceneLoading() { return IsValid() && Instance()._isSceneLoading; }

    /// A switch asked for before the running one has ended follows it.
    void StartTransition() override;

private:
    void Awake() override;
    Routine DoTransition() override;
    void Finish() override;

    Routine SwitchTo(SceneType target);
    Routine RunOnScene(Routine (ZDSceneBase::*step)());
    Routine HideAtMinTime();
    void ShowTip();
    void ReleaseSplashSprite();
    void ShowContent(std::string_view key);
    void DismissLoading();

    std::shared_ptr<SceneParam> _sceneParam;
    Ref<GameObject> _screen;
    /// The title or the tip.
    Ref<GameObject> _content;
    bool _showsSplash = false;
    RoutineHandle _hiding;
    int _tipIndex = 1;
    bool _isSceneLoading = false;
    double _loadingMinTime = 0;
};

}  // namespace Game
