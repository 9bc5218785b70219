/*
 * Sells one booster for coins: Init fills the popup for a booster and remembers its id, and a
 * press on the buy button compares the coins in the bag with that booster's price. The outcome is
 * an event for the opener, which is run before the view closes because the dismissal empties both
 * events.
 */
#include "economy/shop/popups/BuyPropView.h"

#include "app/data/DataManager.h"
#include "app/util/Cache.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/shop/BuyFlows.h"
#include "economy/shop/BuyPropConfig.h"
#include "economy/wallet/BagData.h"
#include "engine/ui/Image.h"
#include "framework/widgets/text/ZDLocalizedText.h"

namespace Game {

namespace {

/// The mark by which the level's start view selects the booster again.
int SelectionMark(PropID booster) {
    // Each booster has a hex digit of its own, so the marks can be added up and still be told
    // apart: Rainbow and RowCol together make 0x101. Other props add 0.
    switch (booster) {
        case PropID::Rainbow: return 0x001;
        case PropID::Bomb: return 0x010;
        case PropID::RowCol: return 0x100;
        default: return 0;
    }
}

}  // namespace

void BuyPropView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/BuyBtn", Bind(this, &BuyPropView::OnBuyClicked));
    BindButton("Top/TopNode/TopGold", Bind(this, &BuyPropView::OnClickGoldBar));
}

void BuyPropView::Init(PropID propId, int num) {
    _propId = propId;
    Child<Image>("Container/PropImg")->SetSprite(PropFactory::GetPropWebpSprite(propId));
    Child<Text>("Container/NumText")->SetText(fmt::format("x{}", num));
    Child<ZDLocalizedText>("Container/Text")
        ->SetLocalized(BuyPropConfig::GetLanuageByBuyProp(propId), LocalizedFileTag::Prop);
    Child<ZDLocalizedText>("Container/Title")
        ->SetLocalized(BuyPropConfig::GetBuyPropName(propId), LocalizedFileTag::Prop);
    Child<Text>("Container/BuyBtn/BtnText")->SetText(std::to_string(BuyPropConfig::GetPropCost(propId)));
}

// The view is closing from here on, so a second press does nothing.
void BuyPropView::OnBuyClicked() {
    if (DataManager::GetBagData().IsEnough(PropID::Gold, BuyPropConfig::GetPropCost(_propId))) {
        OnBuyPropAction.Run();
        // The booster just bought is marked for selection after the opener has handled the
        // purchase.
        Cache::Instance().LevelSelectBooster += SelectionMark(_propId);
    } else {
        OnOpenShopAction.Run();
    }
    OnCloseClicked();
}

void BuyPropView::OnClickGoldBar() {
    OnOpenShopAction.Run();
    _popupStyle = PopupStyle::None;
    // Calls the base directly, past this class's own override, so in a level the gold bar is not
    // moved out on the way to the shop.
    BaseView::PlayDismissAnimaton();
}

void BuyPropView::PlayPopupAnimation() {
    // OnClickGoldBar leaves the style at None, so it is set anew for each showing.
    _popupStyle = PopupStyle::Bounce;
    if (BuyFlows::IsInLevel()) {
        PlaceTopBarsUnderPopup();
        TopGoldMoveIn();
    } else {
        ShowGoldTopBar();
    }
    BaseView::PlayPopupAnimation();
}

void BuyPropView::PlayDismissAnimaton() {
    if (BuyFlows::IsInLevel() && !IsAnimating()) {
        TopGoldMoveOut();
    }
    BaseView::PlayDismissAnimaton();
}

void BuyPropView::OnDismissCompleted() {
    OnBuyPropAction.Clear();
    OnOpenShopAction.Clear();
    BaseView::OnDismissCompleted();
}

}  // namespace Game
