/*
 * Makes the level's parts known to shared registries: component types for the scene, its panels
 * and popups, two classes for the board family, the cleanup of effect pools on leaving, and the
 * win streak's stake. It only registers; nothing is shown or pooled here.
 */
#include "match3/scene/LevelScene.h"

#include "app/startup/AppLifeCycle.h"
#include "match3/popups/Banners.h"
#include "match3/popups/BoosterView.h"
#include "match3/popups/DetainmentTip.h"
#include "match3/popups/ExtraMovesViews.h"
#include "match3/popups/GameSuccessView.h"
#include "match3/popups/HelpWinStreak.h"
#include "match3/popups/LevelCoinsView.h"
#include "match3/popups/LevelFailView.h"
#include "match3/popups/PasueView.h"
#include "match3/popups/PlayOnView.h"
#include "match3/popups/QuitLevelView.h"
#include "match3/scene/guides/ElementGuideView.h"
#include "match3/scene/intro/HelpGameScene.h"
#include "match3/scene/intro/HelpGameSelectUI.h"
#include "match3/scene/panels/BoosterButton.h"
#include "match3/scene/panels/GameLeftUI.h"
#include "match3/scene/panels/GameRightUI.h"
#include "match3/scene/panels/GoalsNode.h"
#include "match3/scene/panels/SkipBonusMoves.h"
#include "match3/scene/panels/UseBoosterLayer.h"
#include "match3/view/boosters/BoardBoosters.h"
#include "match3/view/boosters/GiftedEffects.h"
#include "match3/view/effects/NodePoolManager.h"

namespace Game {

void RegisterLevelScene() {
    RegisterComponents<GameScene, HelpGameScene, HelpGameSelectUI, ElementGuideView>();
    RegisterComponents<GameLeftUI, GoalNode, GoalsNode, GameGoalsNode, GameRightUI, BoosterButton, GameSettings,
                       SkipBonusMoves, UseBoosterLayer, UseBoosterUI>();
    RegisterComponents<LevelView, HelpWinStreak, BoosterView, LevelFailView, LevelCoinsView, LevelCoinsFailView,
                       LevelCompleteView, GameSuccessView, OutMoveView, PlayOnView, ExtraMovesViews, DetainmentTip,
                       PasueView, QuitLevelView>();

    BoardFamily::Register<BoardBoosters>();
    BoardFamily::Register<GiftedEffects>();
    // This is the counterpart of LevelPools::Prepare for a page, which fills pools through
    // PrepareGamePool. The manager is looked up when the hook runs, not at registration.
    AppLifeCycle::Instance().OnExitGameScene.Add(0, [] { NodePoolManager::Instance().DestroyGamePool(); });

    // The stake is handed over as a function and not called here; the named order goes with it as
    // its key.
    Global<Stakes>().Resident.Add(Stakes::kWinStreakOrder, &DetainmentTip::WinStreakStake);
}

}  // namespace Game
