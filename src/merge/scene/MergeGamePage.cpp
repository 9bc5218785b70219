/*
 * Connects the merge scene's top bar to the rest of the game. Start tells the reward effects where
 * to fly, gives the purchase flows their steps before and after a flight, and wires the bars'
 * buttons and the listeners, which OnDestroy takes off again. When a reward flies, its prop id is
 * turned into a counter's icon, the reward box or the home button. Energy, coins and the merge
 * shop each have their own way into a store from here.
 */
#include "merge/scene/MergeGamePage.h"

#include "app/data/AppInfo.h"
#include "app/data/DataManager.h"
#include "app/scenes/GameSceneManager.h"
#include "app/views/AlertManager.h"
#include "economy/presentation/bars/EnergyBar.h"
#include "economy/presentation/bars/TopBar.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/shop/BuyFlows.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "merge/board/BoardFeedback.h"
#include "merge/energy/EnergyAssistButton.h"
#include "merge/energy/EnergyStore.h"
#include "merge/guides/MergeGuides.h"
#include "merge/orderbar/OrderLayer.h"
#include "merge/scene/MergeScene.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeEvents.h"
#include "merge/state/MergeHelper.h"
#include "merge/state/MergeHooks.h"
#include "services/ads/AdData.h"
#include "services/ads/AdManager.h"

namespace Game {
namespace {

void OnClick(const Ref<GameObject>& button, Action<> action) {
    button->Child<ZDButton>(".")->OnClickedEvent += std::move(action);
}

}  // namespace

void MergeGamePage::Start() {
    RewardsEffect& rewards = RewardsEffect::Instance();
    rewards.SetRoot(Child("../../OverGameUI"));
    rewards.AddGetPropFlyTF(Bind(this, &MergeGamePage::GetPropFlyTF));
    rewards.SetCoinTopBar(GoldBarTF()->Child<TopBar>("."));
    rewards.SetEnergyTopBar(MergeEnergyBarTF()->Child<EnergyBar>("."));
    EffectMgr::Instance().SetHomeViewTF(Node());
    // The step before the flight sets its targets, and the one after it tells the reward box to
    // redraw.
    BuyFlows::SetStage(
        {.BeforeFlight = Bind(this, [this] { PrepareForPurchase(); }), .AfterFlight = [](const PropClassify&) {
             ZDEventCenter::Instance().PostEvent(MergeEvents::kSplashTopRewards);
         }});

    OnClick(GoldBarTF(), Bind(this, &MergeGamePage::OpenParlowShop));
    OnClick(BuildGoldBarTF(), [] { AlertManager::Instance().PopView(AlertType::HelpCashView); });
    OnClick(MergeEnergyBarTF(), Bind(this, &MergeGamePage::OpenBuyEnergyView));
    OnClick(MergeShopBarTF(), Bind(this, &MergeGamePage::OnClickMergeShopBtn));
    GetEnergyAssistButton()->Init();

    AdManager::Instance().AddListener(AdListenerType::VideoDidCache, Bind(this, &MergeGamePage::OnAdsCacheVideoOK));
    ZDEventCenter::Instance().AddListener(MergeEvents::kSplashShopRedPoint,
                                          Bind(this, &MergeGamePage::SplashShopRedPoint));
    // Sets the mark once by hand, since the listener acts only on later events.
    SplashShopRedPoint();
}

void MergeGamePage::OnDestroy() {
    // The ad listener is removed with the same type and method it was added with in Start, so the
    // two lines must change together. The event center removes by owner.
    AdManager::Instance().RemoveListener(AdListenerType::VideoDidCache, Bind(this, &MergeGamePage::OnAdsCacheVideoOK));
    ZDEventCenter::Instance().RemoveListeners(*this);
    ZDNode::OnDestroy();
}

void MergeGamePage::OnAdsCacheVideoOK() {
    // The flag is set and saved the first time only, while the buttons are told of every cached
    // video.
    if (AppInfo& info = DataManager::SharedAppInfo(); !info.IsAdSuccessCached()) {
        info.SetIsAdSuccessCached(true);
        DataManager::SaveAppData();
    }
    ZDEventCenter::Instance().PostEvent("Update_AdsBtn_State");
}

Ref<EnergyAssistButton> MergeGamePage::GetEnergyAssistButton() const {
    return Child<EnergyAssistButton>("TopNode/MergeTopNode/EnergyAssist");
}

Ref<GameObject> MergeGamePage::GetMergeFlyEndTF(int chessId) const {
    // The id is tried as a prop first. Only coins, building coins and energy have a counter;
    // anything else goes to the order layer's reward box.
    const Ref<GameObject> counter = CounterIconOf(static_cast<PropID>(chessId));
    return counter ? counter : MergeScene::Current()->GetOrderLayer()->GetTopRewardTF();
}

/// Lives have no counter here, so they fly towards home.
void MergeGamePage::PrepareForPurchase() const {
    RewardsEffect& rewards = BoardFeedback::Flights();
    rewards.SetCoinTopBar(GoldBarTF()->Child<TopBar>("."));
    // The end is handed over as a position read at this moment, not as the icon, so it is taken
    // afresh before a purchase flight.
    rewards.SetFlyCoinEndPos(GoldBarIcon()->Position());
    rewards.SetLifeTopBar(Child("MergeBottomLayer/ReturnHome"));
}

bool MergeGamePage::IsShowShopRedPoint() {
    // A waiting gift is not enough: the mark stays off until the merge shop is open to the player.
    return AdData::Current().MergeShopDailyGiftAdData.CanWatchVideoAd() &&
           MergeData::Current().CouldShowShopRedPoint() && MergeHelper::IsOpenMergeShop();
}

void MergeGamePage::SplashShopRedPoint() const {
    MergeShopBarTF()->Child("RedPoint")->SetActive(IsShowShopRedPoint());
}

Ref<GameObject> MergeGamePage::CounterIconOf(PropID prop) const {
    switch (prop) {
        case PropID::Gold: return GoldBarIcon();
        case PropID::BuildGold: return BuildGoldBarIcon();
        case PropID::MergeEnergy: return MergeEnergyBarIcon();
        default: return nullptr;
    }
}

Ref<GameObject> MergeGamePage::GetPropFlyTF(PropID prop) const {
    // Props that exist as a board item stay in this scene, as do the dessert shovel and the card
    // packs. The range test relies on CardPack_1 to CardPack_5 being consecutive values. The rest
    // fly to the home button.
    const bool staysHere = PropFactory::GetChessIdByPropId(prop) != 0 || prop == PropID::Merge_DessertShovel ||
                           (prop >= PropID::CardPack_1 && prop <= PropID::CardPack_5);
    return staysHere ? RewardsEffect::Instance().RewardEffectGetPropFlyTF(prop) : Child("MergeBottomLayer/ReturnHome");
}

Vec3 MergeGamePage::GetPropFlyLocalPositon(PropID) const {
    const Ref<GameObject> home = Child("MergeBottomLayer/ReturnHome");
    return home ? Node().ToLocal(home->Position()) : Vec3();
}

void MergeGamePage::PopBuyEnergyView() {
    // The energy store opens directly only when the hook makes no offer. Otherwise the hook has
    // the store's opening in hand as a callback.
    if (!MergeHooks::Instance().OfferEnergy(Bind(this, &MergeGamePage::OpenBuyEnergyView))) {
        OpenBuyEnergyView();
    }
}

void MergeGamePage::OpenBuyEnergyView() {
    // Handed to the store as the way to the room scene; nothing is loaded unless the store calls
    // it.
    const auto goHome = [] { GameSceneManager::LoadScene(SceneParamRoom(MainSource::MergeBackHome)); };
    EnergyStore{TAPayScene::MerGameEnergyStore, MergeEnergyBarTF()->Child<EnergyBar>("."), goHome}.Open();
}

void MergeGamePage::OpenParlowShop() {
    BuyFlows::OpenShop(TAPayScene::MerGameEnergyStore);
}

void MergeGamePage::OnClickMergeShopBtn() {
    // The tap alone finishes this guide step, whether or not anything is bought afterwards.
    MergeGuides::FinishStepOf({GuideID::MergeShop});
    BuyFlows::OpenShop(TAPayScene::MerGameEnergyStore, {}, ShopType::Merge);
}

}  // namespace Game
