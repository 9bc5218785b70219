// Buying inside a level: boosters, lives and packs, and where what was bought flies.

#include "match3/scene/GameScene.h"
#include "app/views/AlertManager.h"
#include "economy/presentation/bars/TopBar.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/purchases/OfferRegistry.h"
#include "economy/shop/BuyFlows.h"
#include "economy/shop/BuyPropConfig.h"
#include "economy/shop/SellingView.h"
#include "engine/scene/RectTransform.h"
#include "match3/model/board/GameData.h"
#include "match3/scene/LevelHooks.h"
#include "match3/scene/LevelLooks.h"
#include "match3/scene/panels/GameLeftUI.h"
#include "match3/scene/panels/GameRightUI.h"

namespace Game {

// Sells a booster during play. Afterwards its cost is added to the level's used coins and the
// button is clicked for the player, so the booster is selected without another tap.
void GameScene::ShowBuyBoosterAlert(PropID booster) {
    const Action<> useAtOnce = Bind(this, [this, booster] {
        _gameData->EventLevel.AddUsedCoins(BuyPropConfig::GetPropCost(booster));
        _gameRightUI->OnBoosterClicked(booster);
    });
    BuyFlows::ShowBuyBooster(_gameData->Difficulty(), booster, {TAPayScene::BuyGameBooster, *_gameData}, useAtOnce, {});
}

// Sells a booster for the next try, from the fail popup. Difficulty comes from the retry but the
// payment context from the lost level, and the last callback opens the fail popup again.
void GameScene::ShowBuyBoosterAlert(MainSource mainSource, const GameData& retry, PropID booster) {
    BuyFlows::ShowBuyBooster(retry.Difficulty(), booster, {TAPayScene::BuyPreBooster, *_gameData}, {},
                             Bind(this, [this, mainSource] { ShowGameFailAlert(mainSource); }));
}

void GameScene::OnShowBuyLifeView(MainSource mainSource, const std::shared_ptr<GameData>& retry) {
    // Closing the life purchase returns to the fail popup with the same retry data, so the player
    // can try again or leave.
    BuyFlows::OpenBuyLife({PaySceneOf(*retry, TAPayScene::OutOfLives, TAPayScene::TCOutOfLives), *retry},
                          Bind(this, [this, mainSource, retry] { OnShowFailView(mainSource, retry); }));
}

void GameScene::OpenBuyWinterSale(TAPayScene payScene, const Action<>& callBack) {
    OpenGiftPack(AlertType::WinterSaleView, payScene, callBack);
}

void GameScene::OpenBuyChristmas24Sale(TAPayScene payScene, const Action<>& callBack) {
    OpenGiftPack(AlertType::Christmas24GiftView, payScene, callBack);
}

// Opens a gift pack with the current level as its payment context. callBack runs when the popup is
// dismissed, whether or not something was bought, and may be empty.
void GameScene::OpenGiftPack(AlertType popup, TAPayScene payScene, const Action<>& callBack) {
    const auto view = AlertManager::Instance().PopView<SellingView>(popup);
    if (!view) {
        return;
    }
    view->Init({payScene, *GameData::ForCurrentLevel()});
    view->OnPurchaseCompleted += Bind(view, [](const IAPTransactionPtr& transaction) {
        // Nothing in the level waits for this purchase, so the continuation is empty.
        BuyFlows::PurchaseCompleted(transaction, SelfContained([] {}));
    });
    if (callBack) {
        view->OnAlertDidDismiss += SelfContained([callBack](BaseView*) { callBack(); });
    }
}

// Lets purchases made inside the level use its own panels: targets are raised before the goods fly
// and lowered afterwards, and the level learns what was bought.
void GameScene::SetPurchaseStage() {
    BuyFlows::SetStage({.BeforeFlight = Bind(this, &GameScene::RaiseFlightTargets),
                        .AfterFlight = Bind(this, &GameScene::LowerFlightTargets),
                        .OnPresenting = Bind(this, &GameScene::PurchaseCompleted)});
}

void GameScene::PurchaseCompleted(const IAPTransaction& transaction) {
    const Offer* offer = OfferRegistry::Instance().Of(transaction.ProductID);
    // A product without an offer gives false, as does one that grants no continue;
    // ContinueAfterPurchase then shows the play-on offer again.
    _purchasePlayOn = offer && offer->GrantsContinue;
    LevelHooks::Instance().OnPurchased.Run(transaction);
}

// The order of the calls makes the layers: the mask covers the level, the right panel goes above
// it to receive boosters, and the reward panel ends up on top.
void GameScene::RaiseFlightTargets(const PropClassify& goods) {
    constexpr Vec3 kBelowTheOtherGoods{0, -420, 0};
    const Ref<GameObject> rewardPanel = _gameUIContainer->Child("RewardPanel");
    BlackMask()->SetActive(true);
    BlackMask()->SetAsLastSibling();
    if (_gameRightUI) {
        // The panel's lookup is registered for the flight and removed again in LowerFlightTargets.
        _gameRightUI->Node().SetAsLastSibling();
        RewardsEffect::Instance().AddGetPropFlyTF(Bind(_gameRightUI, &GameRightUI::GetPropFlyTF));
    }
    rewardPanel->SetAsLastSibling();
    RewardsEffect::Instance().SetRoot(rewardPanel);
    RewardsEffect::Instance().PrepareUI(goods);
    RewardsEffect::Instance().FlyCoinStartPos = kBelowTheOtherGoods;
    PlaceCoinBarBelowGoals();
}

// Undoes RaiseFlightTargets, except for the sibling order, which stays as it was left.
void GameScene::LowerFlightTargets(const PropClassify& goods) {
    BlackMask()->SetActive(false);
    RewardsEffect::Instance().HiddenUI(goods);
    RewardsEffect::Instance().ClearGetPropFlyTF();
    ReturnCoinBar();
}

// Centres the coin bar under the goals. It does nothing when the bar, its parent or the goals
// panel is missing.
void GameScene::PlaceCoinBarBelowGoals() {
    constexpr float kGap = 16;
    const Ref<TopBar> bar = RewardsEffect::Instance().CoinTopBar();
    const Ref<RectTransform> goals = _gameLeftUI ? _gameLeftUI->Child<RectTransform>("GoalsPanel") : nullptr;
    if (!bar || !goals || !bar->Node().Parent()) {
        return;
    }
    GameObject& node = bar->Node();
    // The home position is kept from the first call. A second call before ReturnCoinBar would
    // otherwise record the lowered place as home.
    if (!_coinBarHome) {
        _coinBarHome = node.LocalPosition();
    }
    // The panel's lower edge is converted from world space because the bar is placed in its
    // parent's space. With the edge at 100 and a bar 80 high, y becomes 100 - 16 - 40 = 44.
    const float goalsBottom = node.Parent()->ToLocal(goals->WorldRect().min).y;
    const float halfBar = bar->Get<RectTransform>()->Height() / 2;
    node.SetLocalPosition(Vec2(0, goalsBottom - kGap - halfBar));
}

// Emptying the stored home lets the next purchase record it anew. If the bar was never moved,
// nothing happens.
void GameScene::ReturnCoinBar() {
    if (const Ref<TopBar> bar = RewardsEffect::Instance().CoinTopBar(); bar && _coinBarHome) {
        bar->Node().SetLocalPosition(*std::exchange(_coinBarHome, std::nullopt));
    }
}

}  // namespace Game
