/*
 * Registers the test scene's component types and gives home's developer entry a function that puts
 * a button on the home view. Registration builds no screen: the entry gets only a pointer to the
 * function, and the button is made when that function is called with a view. A click on the button
 * enters the test main scene.
 */
#include "tools/testscene/RegisterTestScene.h"

#include "app/startup/AppLifeCycle.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "home/screen/DeveloperEntry.h"
#include "tools/simulator/MergeGameTestHelper.h"
#include "tools/testscene/GMAlert.h"
#include "tools/testscene/MainMenuLayer.h"
#include "tools/testscene/MergeGuideGmLayer.h"
#include "tools/testscene/MergeTestLayer.h"
#include "tools/testscene/MergeUIMgr.h"
#include "tools/testscene/ObjectPoolTest.h"
#include "tools/testscene/PiggyBankTestLayer.h"
#include "tools/testscene/QuestTestLayer.h"
#include "tools/testscene/ResoulutionMgr.h"
#include "tools/testscene/SystemTestLayer.h"
#include "tools/testscene/TestAdsLayer.h"
#include "tools/testscene/TestAlertLayer.h"
#include "tools/testscene/TestEditButton.h"
#include "tools/testscene/TestExplode.h"
#include "tools/testscene/TestGuideLayer.h"
#include "tools/testscene/TestHelpOpenLayer.h"
#include "tools/testscene/TestLayerBase.h"
#include "tools/testscene/TestMainScene.h"
#include "tools/testscene/TestPlotLayer.h"
#include "tools/testscene/TestRoomLayer.h"
#include "tools/testscene/TestSmallEvents.h"
#include "tools/testscene/TestTime.h"
#include "tools/testscene/TestViewRemote.h"
#include "tools/testscene/TestWeeklyMission.h"
#include "tools/testscene/TownTest.h"

namespace Game::Tests {
namespace {

// The path of the button's template, which must hold a ZDButton.
constexpr const char* kButtonTemplate = "Tools/TestMainBtn";

void PlaceDeveloperButton(const Ref<GameObject>& homeView) {
    const Ref<ZDButton> button = Instantiate<ZDButton>(kButtonTemplate, homeView);
    // When no button comes out of the template, home simply goes without it and no listener is
    // added.
    if (!button) {
        return;
    }
    button->Node().SetName("TestMainBtn");
    // This is a free function with no component of its own, so the listener is bound to the button
    // itself.
    ButtonManager::AddListener(button, Bind(button, [] { Game::AppLifeCycle::Instance().EnterTestMain(); }));
}

}  // namespace

// A new component of the test scene needs its type in one of these lists. The helper types of a
// layer, such as its buttons and info rows, are listed beside it as types of their own.
void RegisterTestScene() {
    RegisterComponents<TestMainScene, MainMenuLayer, SystemTestLayer, MergeGameTestHelper, TestTime>();
    RegisterComponents<TestAdsLayer, TestViewRemote, TestAlertLayer, TestAlertButton, TestEditButton>();
    RegisterComponents<MergeTestLayer, MergeUIMgr, MergeGuideGmLayer, TownTest, TestLayerBase>();
    RegisterComponents<PiggyBankTestLayer, QuestTestLayer, TreasureTestLayer, TestWeeklyMission,
                       TestWeeklyMissionInfo>();
    RegisterComponents<TestAirDrop, TestHairy, TestInfiniteGift, TestSuperLightBall>();
    RegisterComponents<TestPlotLayer, TestPlotButton, TestHelpOpenLayer, TestHelpOpenButton, TestGuideLayer,
                       TestGuideButton>();
    RegisterComponents<ResoulutionMgr, ResolutionBtn, ButtonMgr, ObjectPoolTest, TestExplode>();
    RegisterComponents<GMAlert, GmPlayInfo, GmViewInfo, TestInfoLayer, TestSplash, TestRoomLayer, TestRoom>();
    Game::DeveloperEntry::Set(&PlaceDeveloperButton);
}

}  // namespace Game::Tests
