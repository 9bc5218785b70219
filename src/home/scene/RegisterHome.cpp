/*
 * Connects the home scene to the services around it: registers its components and tasks, gives the
 * resource manager a list of prefabs to load ahead, and attaches clean-up to the app's life-cycle
 * hooks. RegisterHome shows nothing itself; the functions it stores run later, when their owners
 * call them. ListPrefetch therefore reads the current user when the list is asked for, not at
 * registration.
 */
#include "home/scene/RegisterHome.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/startup/AppLifeCycle.h"
#include "app/views/PrefabFile.h"
#include "assets/AddressableRes.h"
#include "assets/ResManager.h"
#include "assets/sound/SoundManager.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/purchases/PayData.h"
#include "framework/widgets/WidgetHooks.h"
#include "home/guides/GuideMainData.h"
#include "home/guides/GuideMainView.h"
#include "home/guides/UIMgr.h"
#include "home/hotbuttons/LRNodeAdaptive.h"
#include "home/scene/HomePage.h"
#include "home/scene/MainScene.h"
#include "home/screen/BottomSwitch.h"
#include "home/screen/ContinuePrompt.h"
#include "home/screen/HomePopups.h"
#include "home/screen/HomeView.h"
#include "home/screen/LevelButton.h"
#include "home/screen/LifeBar.h"
#include "home/screen/LifePanel.h"
#include "home/screen/MainView.h"
#include "home/screen/TouchMove.h"
#include "home/screen/UIMaskChange.h"
#include "home/settings/AboutUsView.h"
#include "home/settings/LanguageView.h"
#include "home/settings/NameView.h"
#include "home/settings/OnOffBar.h"
#include "home/settings/QuitGameView.h"
#include "home/settings/SettingView.h"
#include "home/tasks/HomeTasks.h"
#include "match3/model/board/GameData.h"
#include "match3/popups/LevelView.h"
#include "match3/view/effects/AnimationPools.h"

namespace Game {

namespace {

/// What a player is likely to open next from the home screen. The live events and offers add their own.
void ListPrefetch(ResManager::Prefetch& prefetch) {
    const UserData& user = DataManager::CurrentUser();
    prefetch.Instances.emplace_back(AddressableRes::PropWebpResKey);
    std::vector<AlertType> popups{AlertType::BuyLifeView, AlertType::BuildView, AlertType::ShopView};
    // The current level's data is dereferenced only while a level is left to play, so this test
    // has to stay in front of it. The level popup goes to the head of the list, before the three
    // fixed ones.
    if (!user.IsPassedAllLevels()) {
        popups.insert(popups.begin(), LevelView::TypeFor(*GameData::ForCurrentLevel()));
    }
    // Both conditions must hold: from level 2 on, the plot popup is left out even if its guide is
    // still there.
    if (GuideMainData::HasGuide(GuideID::PlotOpen) && user.CurrentLevelID() == 1) {
        popups.push_back(AlertType::PlotOpenView);
    }
    for (const AlertType popup : popups) {
        prefetch.Instances.push_back(PrefabFile::GetAlertPrefabFile(popup));
    }
    prefetch.Instances.emplace_back("Common/Loading/PlotLoading");
    prefetch.Templates.emplace_back("Alert/MainScene/AreasView");
    prefetch.Templates.push_back(AnimationRes::GetAnimationPrefabFile(AnimationType::LoadingTip_1));
    // The shop's rows, in the order the shop lists them.
    prefetch.Templates.insert(prefetch.Templates.end(),
                              {"ShopItems/BuyGoldItem", "ShopItems/PrinceTreasure", "ShopItems/SpecialOffer"});
    // A paying player gets no such row. The place of this step matters: it keeps the row between
    // the three above and the last one.
    if (!user.GetPayData().IsPaid()) {
        prefetch.Templates.emplace_back("ShopItems/RemoveAbs");
    }
    prefetch.Templates.emplace_back("ShopItems/AdFreeGold");
}

}  // namespace

void RegisterHome() {
    // Tested at each call, so the answer follows whether a MainView exists at that moment.
    WidgetHooks::Instance().HasHomePager = [] { return static_cast<bool>(MainView::Instance()); };
    RegisterComponents<MainScene, HomePage, MainView, BottomSwitch, HomeView, LevelButton, LifeBar, LRNodeAdaptive,
                       LeftNodeAdaptive>();
    RegisterComponents<TouchMove, GuideMainView, UIMgr, ComingSoonView, HelpStarView, HelpMagicStickView,
                       HelpCashView>();
    RegisterComponents<SettingView, OnOffBar, NameView, LanguageView, AboutUsView, QuitGameView>();
    RegisterComponents<ContinuePrompt, LifePanel, RightNodeAdaptive, UIMaskChange>();
    RegisterHomeTasks();
    ResManager::Instance().OnListPrefetch.Add(0, &ListPrefetch);

    AppLifeCycle& life = AppLifeCycle::Instance();
    // The music stop hangs on the room's exit alone, while the recycling of rewards hangs on four
    // hooks: this scene change and the three exits in the loop.
    life.OnReadyExitRoom.Add(0, &SoundManager::StopBackground);
    life.OnLeavingScene.Add(0, &RewardsEffect::RecycleIfAny);
    // The list holds pointers because a braced list of the hooks themselves would hold copies, and
    // additions to those would be lost.
    for (OrderedHooks<>* exit : {&life.OnReadyExitRoom, &life.OnReadyExitTown, &life.OnReadyExitGame}) {
        exit->Add(0, &RewardsEffect::RecycleIfAny);
    }
}

}  // namespace Game
