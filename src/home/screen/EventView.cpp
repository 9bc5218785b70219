/*
 * Switches the page between its locked and its open layout, and sends its buttons' taps on to the
 * home view or the shops. Start binds the buttons of both layouts once, then JudgeShowMergeScene
 * shows the nodes that suit the state of the merge game. That choice binds nothing, so it can be
 * made again when the state changes.
 */
#include "home/screen/EventView.h"

#include "economy/presentation/bars/EnergyBar.h"
#include "economy/presentation/bars/TopBar.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/shop/BuyFlows.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/guides/GuideMainData.h"
#include "home/scene/MainScene.h"
#include "home/screen/HomeView.h"
#include "merge/energy/EnergyStore.h"
#include "merge/state/MergeHelper.h"

namespace Game {
namespace {

constexpr std::string_view kGoldBar = "MergeTopNode/TopGold";
constexpr std::string_view kEnergyBar = "MergeTopNode/TopMergeEnergy";

}  // namespace

void EventView::Start() {
    const Ref<ZDLocalizedText> notice = Child<ZDLocalizedText>("OpenMerge/UnlockText");
    notice->Param1 = std::to_string(MergeHelper::GetUnLockLevel());
    notice->SetLocalizedKey("Town.Levelunlock");
    BindButton("OpenMerge/PlayBtn", &EventView::OnClickPlayGame);
    BindButton(kGoldBar, &EventView::OnClickGoldBar);
    BindButton(kEnergyBar, &EventView::OnClickMergeEnergyBar);
    BindButton("BottomNode/MergeBtn", &EventView::OnClickMergeGameBtn);
    JudgeShowMergeScene();
}

void EventView::BindButton(std::string_view path, void (EventView::*action)()) {
    ButtonManager::AddListener(Child<ZDButton>(path), Bind(this, [this, action] {
                                   // Asked at each tap and not when binding, so one binding serves
                                   // for good, and a tap during a guide, a reward effect or a busy
                                   // place is dropped.
                                   if (!IsButtonForbid()) {
                                       (this->*action)();
                                   }
                               }));
}

void EventView::JudgeShowMergeScene() {
    const bool isOpen = MergeHelper::IsOpenMergeGame();
    Child("OpenMerge")->SetActive(!isOpen);
    Child("MergeTopNode")->SetActive(isOpen);
    Child("BottomNode")->SetActive(isOpen);
    if (isOpen) {
        // The shared reward layer is pointed here only when the bars are shown; a locked page
        // leaves its targets as they were.
        InitRewardPlayInfo();
    }
}

void EventView::InitRewardPlayInfo() {
    RewardsEffect& layer = RewardsEffect::Instance();
    layer.SetRoot(Node());
    layer.SetCoinTopBar(Child<TopBar>(kGoldBar));
    // The icon's position is read at this moment, so a bar that moves later needs another call.
    layer.SetFlyCoinEndPos(Child(kGoldBar)->Child("Icon")->Position());
    layer.SetEnergyTopBar(Child<EnergyBar>(kEnergyBar));
}

bool EventView::IsButtonForbid() {
    return GuideMainData::Instance().HasMergeGuide() || RewardsEffect::IsBusy() || MainScene::IsPlaceBusy();
}

void EventView::OnClickPlayGame() {
    HomeView::Instance()->OnStartGame();
}

void EventView::OnClickGoldBar() {
    BuyFlows::OpenShop(TAPayScene::MainCoinStore, {}, ShopType::Merge);
}

void EventView::OnClickMergeEnergyBar() {
    EnergyStore{TAPayScene::MergeMainEnergyStore, Child<EnergyBar>(kEnergyBar),
                Bind(this,
                     [this] {
                         // Goes straight to the action, so IsButtonForbid is not asked again; it
                         // was asked for the tap that opened the store.
                         Log::Info("PlayGameEvent Invoke!!!!");
                         OnClickPlayGame();
                     })}
        .Open();
}

void EventView::OnClickMergeGameBtn() {
    HomeView::Instance()->EnterMergeGame();
}

}  // namespace Game
