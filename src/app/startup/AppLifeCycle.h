#pragma once

#include <functional>

#include "app/scenes/SceneType.h"
#include "framework/runtime/OrderedHooks.h"
#include "framework/runtime/Singleton.h"

namespace Game {

/// Knows which scene is current, and runs what features have plugged into start-up and into the changes of scene.
class AppLifeCycle : public Singleton<AppLifeCycle> {
public:
    SceneType CurScene = SceneType::None;
    int EnterHomePageCount = 0;

    // Start-up, in this order.
    /// The records are loaded and settled: purchases.
    OrderedHooks<> OnDataReady;
    /// The language is set and the server's time asked for: remote configuration and analytics.
    OrderedHooks<> OnStartServices;

    // Leaving a scene.
    /// First of all, while its tweens still run: what is under way finishes at once.
    OrderedHooks<> OnLeavingScene;
    OrderedHooks<> OnReadyExitRoom;
    OrderedHooks<> OnReadyExitTown;
    OrderedHooks<> OnReadyExitGame;
    OrderedHooks<> OnExitGameScene;
    /// Entering a level: a feature whose levels end in views of their own loads those ahead and answers true; the
    /// first to answer wins. Otherwise the ordinary win's pictures and views are loaded ahead.
    Ordered<std::function<bool()>> OnEnterGameScene;

    void Initialized();
    bool IsFirstStartInit() const { return EnterHomePageCount > 0; }
    /// The home scene calls this whenever it loads.
    void FirstEnterMainScene();

    /// Cleans up for leaving whichever scene is current.
    void ReadyExitScene();
    void ReadyExitRoom();
    void ReadyExitTown();
    void ReadyExitGame() { OnReadyExitGame.Run(); }
    void ReadyExitMerge();

    /// Leaves for the developer's test scene, which a build with the tools has, directly and without the loading
    /// screen.
    void EnterTestMain();

    // The level scene calls these as it loads and unloads.
    void EnterGameScene();
    void ExitGameScene();
};

}  // namespace Game
