#include "home/scene/RegisterHome.h"

#include "app/startup/AppLifeCycle.h"
#include "assets/sound/SoundManager.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "home/guides/GuideMainView.h"
#include "home/hotbuttons/LRNodeAdaptive.h"
#include "home/scene/HomePage.h"
#include "home/scene/MainScene.h"
#include "home/screen/BottomSwitch.h"
#include "home/screen/HomePopups.h"
#include "home/screen/HomeView.h"
#include "home/screen/LevelButton.h"
#include "home/screen/LifeBar.h"
#include "home/screen/MainView.h"
#include "home/screen/TouchMove.h"
#include "home/settings/AboutUsView.h"
#include "home/settings/LanguageView.h"
#include "home/settings/NameView.h"
#include "home/settings/OnOffBar.h"
#include "home/settings/QuitGameView.h"
#include "home/settings/SettingView.h"
#include "home/tasks/HomeTasks.h"

namespace Game {

void RegisterHome() {
    RegisterComponents<MainScene, HomePage, MainView, BottomSwitch, HomeView, LevelButton, LifeBar, LRNodeAdaptive>();
    RegisterComponents<TouchMove, GuideMainView, ComingSoonView, HelpStarView, HelpMagicStickView, HelpCashView>();
    RegisterComponents<SettingView, OnOffBar, NameView, LanguageView, AboutUsView, QuitGameView>();
    RegisterHomeTasks();

    AppLifeCycle& life = AppLifeCycle::Instance();
    life.OnReadyExitRoom.Add(0, &SoundManager::StopBackground);
    for (OrderedHooks<>* exit : {&life.OnReadyExitRoom, &life.OnReadyExitTown, &life.OnReadyExitGame}) {
        exit->Add(0, &RewardsEffect::RecycleIfAny);
    }
}

}  // namespace Game
