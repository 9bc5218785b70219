/*
 * Drives the three places outside the popup where a festival appears: the home button, the
 * continue offer's panel and the shop's row. Each takes its festival from the template's name and
 * reads the same record as the popup, so a claim made there shows here once the update event
 * arrives. Panel and row bind a countdown, let the clock drive it and rewind it when enabled
 * again. They share one routine for the pack's look, and the row fits its price text to the
 * button.
 */
#include "economy/festival/FestivalWidgets.h"

#include "app/util/CommonUtil.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/purchases/IAPManager.h"
#include "economy/shop/ShopView.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"

namespace Game {

// The result is cached, so the name must have been exposed before the first call. An unknown name
// throws rather than returning null, and callers use the reference unchecked.
const Festival& FestivalPiece::Row() const {
    if (!_row) {
        _row = FindFestival(_festival);
        if (!_row) {
            throw std::logic_error(fmt::format("{} names no festival", _festival));
        }
    }
    return *_row;
}

void FestivalPiece::ExposeFestival(Fields& fields) {
    fields("festival", _festival);
}

// ---- The home button ----

void FestivalBaseButton::OnStarted() {
    if (Row().FreePacks() > 0) {
        // Drawn once at the start, since the event comes only when something changes; a free pack
        // may already be waiting.
        SplashRedPoint();
        ZDEventCenter::Instance().AddListener(Row().UpdateEvent, Bind(this, &FestivalBaseButton::SplashRedPoint));
    }
}

void FestivalBaseButton::OnDestroy() {
    // The event centre outlives the button, so a listener left behind would be called on a
    // destroyed object.
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void FestivalBaseButton::SplashRedPoint() const {
    Stagecraft::Show(Node(), "GameObject/RedPoint", Record().HaveRemainFreeRewards());
}

// ---- The continue offer's panel ----

void FestivalPlayOnPanel::Start() {
    _countdown.Bind(Row(), Child("Time"), !Row().IsBuyAll());
    DriveByClock(*this, _countdown);
    // Refreshed at once, so that the time left does not wait for the clock's first tick.
    _countdown.Refresh();
    ShowGiftType();
    _isStart = true;
}

void FestivalPlayOnPanel::OnEnable() {
    // Before Start has bound the countdown there is nothing to rewind, so the first enabling is
    // passed over and Start does the refresh itself.
    if (_isStart) {
        _countdown.Rewind();
        _countdown.Refresh();
    }
}

void FestivalPlayOnPanel::ShowGiftType() const {
    ShowPackLook(Node(), Record(), Row().PanelLook);
}

// ---- The shop's row ----

void FestivalShopRow::Init() {
    if (const Ref<ZDButton> buy = Find<ZDButton>("BuyBtn")) {
        buy->OnClickedEvent += Bind(this, &FestivalShopRow::OnBuyClick);
    }
    _countdown.Bind(Row(), Child("Time"), !Row().IsBuyAll());
    DriveByClock(*this, _countdown);
    _countdown.Refresh();
    UpdatePrice();
    ShowGiftType();
}

void FestivalShopRow::OnEnable() {
    _countdown.Rewind();
    _countdown.Refresh();
}

void FestivalShopRow::UpdatePrice() {
    // A multi-pack row has no single price to show, and without a product row there is no ID to
    // ask the store for; the text then stays as it was.
    if (Row().IsMultiPack() || !ProductConf) {
        return;
    }
    if (const IAPProductPtr product = IAPManager::Instance().GetProduct(ProductConf->ID)) {
        const auto [price, size] = FitPrice(product->Price());
        if (const Ref<Text> text = Find<Text>("BuyBtn/Text")) {
            text->SetText(price);
            text->SetFontSize(size);
        }
    }
}

void FestivalShopRow::OnBuyClick() {
    if (Row().IsMultiPack()) {
        if (Row().IsBuyAll()) {
            Log::Info("OpenBuyNewYearGift!!!");
        }
        // Its packs are sold in the festival's popup, and a purchase there closes the shop too.
        const Ref<BaseView> view = PopFestivalGift(Row(), TAPayScene::MainCoinStore, {});
        // The popup does the selling here, so the shop hears of the purchase only through this
        // event. The hook is left out when no selling popup came back or the row has no shop view.
        if (auto* popup = dynamic_cast<SellingView*>(view.Get()); popup && _shopView) {
            popup->OnPurchaseCompleted +=
                Bind(_shopView, [shop = _shopView](const IAPTransactionPtr&) { shop->OnCloseClicked(); });
        }
        return;
    }
    if (_shopView && ProductConf) {
        _shopView->Buy(ProductConf->ID);
    }
}

void FestivalShopRow::ShowGiftType() const {
    ShowPackLook(Node(), Record(), Row().ShopLook);
}

// ---- Shared ----

void ShowPackLook(const GameObject& root, const FestivalGiftData& record, PackLook look) {
    const IAPProductID product = record.ShopProductId();
    const ShopCfgItem* row = ShopConfig::Get().GetItemConfig(product);
    switch (look) {
        case PackLook::Nothing: break;
        case PackLook::TierRewards: Stagecraft::Show(root, fmt::format("Reward{}", record.GiftLevel)); break;
        case PackLook::GiftTypeTier: {
            const std::string typeRoot = fmt::format("RewardRoot{}", record.GiftType);
            // The tier's picture lies inside the gift type's root, so both must be shown: type 2
            // at level 3 is "RewardRoot2/Reward3". The discount is written only if both steps
            // succeed and the product has a row.
            if (Stagecraft::Show(root, typeRoot) &&
                Stagecraft::Show(root, fmt::format("{}/Reward{}", typeRoot, record.GiftLevel)) && row) {
                Stagecraft::Write(root, "Discount/DiscountNum", fmt::format("{}%", row->Discount));
            }
            break;
        }
        case PackLook::Coins:
            if (row) {
                Stagecraft::Write(root, "GoldNum", CommonUtil::NumberFormatting(row->Coins));
            }
            break;
        case PackLook::BundleDiscount:
            // Pack 4 is the bundle. Its discount is written as a bare number, without the percent
            // sign that the gift type's look adds.
            if (const ShopCfgItem* bundle = ShopConfig::Get().GetItemConfig(record.GetBuyGiftProductId(4))) {
                Stagecraft::Write(root, "Text1", std::to_string(bundle->Discount));
            }
            break;
    }
}

std::pair<std::string, int> FitPrice(std::string price) {
    // Zero cents are dropped where the first ".00", else the first ",00", ends the text: "R$ 1.000,00" is "R$ 1.000".
    for (const std::string_view zeros : {".00", ",00"}) {
        // Only the first match counts, and it must end the text. In "R$ 1.000,00" the first ".00"
        // is inside the thousands and is passed over, then ",00" at the end is cut. "4.99" has
        // neither and stays whole.
        if (const size_t first = price.find(zeros);
            first != std::string::npos && first + zeros.size() == price.size()) {
            price.resize(first);
            break;
        }
    }
    // In characters: a byte that continues a character is not counted.
    const auto length =
        std::ranges::count_if(price, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    constexpr int kLongSize = 36;
    constexpr int kTwelveSize = 41;
    constexpr int kShortSize = 60;
    constexpr int kMiddleSize = 50;
    // Over 12 characters gives 36, exactly 12 gives 41, 10 or 11 give 50 and fewer give 60. "R$
    // 1.000" has 8 characters once cut, so it gets 60; a "€" takes three bytes in UTF-8 but counts
    // as one.
    const int size = length > 12 ? kLongSize : length == 12 ? kTwelveSize : length < 10 ? kShortSize : kMiddleSize;
    return {price, size};
}

}  // namespace Game
