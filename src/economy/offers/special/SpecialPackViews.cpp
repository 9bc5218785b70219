/*
 * Draws the special pack's goods, discount, price and cake, and ends the pack when its time is up.
 * The popup takes its product from the cake level in SpecialOfferData, while the shop row draws
 * the ProductConf it holds; both lay out the goods through ShowSpecialPackGoods, each with its own
 * node names. SpecialPackEnd ties the countdowns to the one shared record.
 */
#include "economy/offers/special/SpecialPackViews.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/offers/special/SpecialOfferData.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/purchases/IAPManager.h"
#include "economy/purchases/PayData.h"
#include "economy/shop/ShopView.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "home/tasks/ControllerManager.h"

namespace Game {

namespace {

// Slots 1 to 4 hold counted goods; slot 5 is kept for the time.
constexpr int kShownPairs = 4;

// Null when the shop config has no row for the product, so callers check before drawing.
const ShopCfgItem* RowOfCurrentPack() {
    return ShopConfig::Get().GetItemConfig(
        SpecialPackHelper::GetSpecialPackProductID(SpecialOfferData::Current().CakeLevel));
}

}  // namespace

// Each function reads the record when it is called, so EndTime also gives an end that
// ContinueSpecialPack has moved. Finish closes the pack before posting, so listeners find it off
// sale.
OfferEnd SpecialPackEnd() {
    return {.EndTime = [] { return SpecialOfferData::Current().CakeFinishTime; },
            .Finish =
                [] {
                    SpecialOfferData::Current().CloseSpecialPack();
                    ZDEventCenter::Instance().PostEvent(DataConstant::SpecialOfferFinish);
                },
            .Length = [] { return SpecialOfferData::kPackSeconds; }};
}

void ShowSpecialPackGoods(const GameObject& root, const ShopCfgItem& row, std::string_view gold, std::string_view count,
                          std::string_view icon) {
    Stagecraft::Write(root, gold, std::to_string(row.Coins));
    // A flat list of pairs: prop, count, prop, count, and at the end a prop with its time in
    // seconds.
    const std::vector<int>& rewards = row.Rewards;
    for (int pair = 1; pair <= kShownPairs; ++pair) {
        // Index of the pair's count, with its prop just before it: pair 1 is at 1, pair 4 at 7. A
        // row of six numbers shows pairs 1 and 2 (3 < 6, 5 < 6) and hides pair 3 (7 is not below
        // 6), because that one is the time.
        const size_t at = 2 * static_cast<size_t>(pair) - 1;
        // A row of fewer pairs shows fewer goods; the last pair is the time.
        const bool isThere = at + 2 < rewards.size();
        Stagecraft::Show(root, fmt::format("{}{}", count, pair), isThere);
        Stagecraft::Show(root, fmt::format("{}{}", icon, pair), isThere);
        // Going on would read past the end of a short row, or show the time as a count.
        if (!isThere) {
            continue;
        }
        Stagecraft::Write(root, fmt::format("{}{}", count, pair), fmt::format("x{}", rewards[at]));
        if (const Ref<Image> image = root.Find<Image>(fmt::format("{}{}", icon, pair))) {
            image->SetSprite(PropFactory::GetPropInfo(static_cast<PropID>(rewards[at - 1]), rewards[at]).Sprite);
        }
    }
    // The unlimited lives, the row's last pair, as a time.
    const bool hasTime = rewards.size() >= 2;
    // The time goes to slot 5 however many pairs come before it. A last number of 1800 reads 30m,
    // and 5400 reads 1h30m. The size check also guards the two reads from the end of the list.
    Stagecraft::Show(root, fmt::format("{}5", count), hasTime);
    Stagecraft::Show(root, fmt::format("{}5", icon), hasTime);
    if (hasTime) {
        Stagecraft::Write(root, fmt::format("{}5", count), SpecialPackHelper::NumToString(rewards.back()));
        if (const Ref<Image> image = root.Find<Image>(fmt::format("{}5", icon))) {
            image->SetSprite(
                PropFactory::GetPropInfo(static_cast<PropID>(rewards[rewards.size() - 2]), rewards.back()).Sprite);
        }
    }
}

// ---- The popup ----

SpecialOfferData& SpecialPackView::SpecialOfferData() const {
    // The method has the name of its type. Before `::` the language looks only for types and
    // namespaces, so this line reaches the class, while a plain SpecialOfferData() elsewhere in
    // the view calls this method.
    return SpecialOfferData::Current();
}

IAPProductID SpecialPackView::GetCurSpecialProductId() const {
    return SpecialPackHelper::GetSpecialPackProductID(SpecialOfferData().CakeLevel);
}

void SpecialPackView::StartInit() {
    SellingView::StartInit();
    UpdatePropPanel();
    _countdown.Bind(SpecialPackEnd(), Child("Container/Time"));
    DriveByClock(*this, _countdown);
    BindButton("Container/BuyBtn", Bind(this, &SpecialPackView::OnBuySpecialPackClick));
    _countdown.Refresh();
    // One won level brings one popup.
    SpecialOfferData().CanOpenActivity = false;
    // Saved at once, so a popup already shown is not asked for again after a restart.
    DataManager::SaveUserData();
}

void SpecialPackView::UpdatePropPanel() {
    if (const ShopCfgItem* row = RowOfCurrentPack()) {
        ShowSpecialPackGoods(Node(), *row, "Container/GoldNum", "Container/Num", "Container/Goods/Icon");
        Stagecraft::Write(Node(), "Container/Point/Image (1)root/Image (2)root/Image (2)/BtnText (2)",
                          fmt::format("{}%", row->Discount));
    }
    // Goes through all the cakes so that the one of another level is hidden: at level 3, Cake3 is
    // shown and the other four are not.
    for (int level = 1; level <= kSpecialPackProducts.Count; ++level) {
        Stagecraft::Show(Node(), fmt::format("Container/Cakes/Cake{}", level), level == SpecialOfferData().CakeLevel);
    }
    UpdateShopPrice();
    UpdateNoAdsImg();
}

// Kept apart from the goods because RequestPricesCompleted runs it again when the store's prices
// arrive.
void SpecialPackView::UpdateShopPrice() {
    WriteStorePrice(Node(), "Container/BuyBtn/Text", GetCurSpecialProductId());
}

// The no-ads picture is for a player whose highest payment is still zero.
void SpecialPackView::UpdateNoAdsImg() {
    Stagecraft::Show(Node(), "Container/NoAds", DataManager::CurrentUser().GetPayData().GetMaxPaid() <= 0);
}

void SpecialPackView::PlayPopupAnimation() {
    SellingView::PlayPopupAnimation();
    if (const Ref<Animation> animation = Find<Animation>(".")) {
        animation->Play("Ani_SpecialPackView_Open");
    }
}

void SpecialPackView::PlayDismissAnimaton() {
    // A dismissal during a running animation does not start the close clip over it; the base
    // dismissal runs in both cases.
    if (!IsAnimating()) {
        if (const Ref<Animation> animation = Find<Animation>(".")) {
            animation->Play("Ani_SpecialPackView_Close");
        }
    }
    SellingView::PlayDismissAnimaton();
}

// The pack is what the player came for: the popups still queued on the home screen would cover its goods.
void SpecialPackView::Present(const IAPTransactionPtr& transaction) {
    ControllerManager::ClearMainTaskQueue();
    SellingView::Present(transaction);
}

void SpecialPackView::OnBuySpecialPackClick() {
    Buy(GetCurSpecialProductId());
}

// ---- The shop's row ----

void ShopSpecialPackItem::ShowGoods() {
    // Without a config row nothing is written. The names become NumTxt1 to NumTxt5 and Goods/Icon1
    // to Goods/Icon5.
    if (ProductConf) {
        Stagecraft::Write(Node(), "Discount", fmt::format("{}%", ProductConf->Discount));
        ShowSpecialPackGoods(Node(), *ProductConf, "GoldNum", "NumTxt", "Goods/Icon");
    }
}

}  // namespace Game
