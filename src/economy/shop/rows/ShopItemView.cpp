/*
 * Dresses a shop row from its ProductConf entry: texts, picture, price and, for a package, the
 * slots with its contents. Init does this once and then listens for the coupon event, upon which
 * ShowCoinRaise switches the row between its plain look and the raised one. The price comes from
 * the store's product and can be written again later through UpdatePrice.
 */
#include "economy/shop/rows/ShopItemView.h"

#include <span>

#include "app/data/DataConstant.h"
#include "app/util/CommonUtil.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/purchases/CoinRaise.h"
#include "economy/purchases/IAPManager.h"
#include "economy/shop/ShopView.h"
#include "economy/wallet/BagData.h"
#include "engine/core/Strings.h"
#include "engine/render/Pictures.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "framework/language/LocalizedConstant.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/text/ZDLocalizedText.h"

namespace Game {

namespace {

// Slots are filled in this order. The PropList2 paths occur in both layouts, and the PropList1
// ones decide whether the upper part holds two slots or four.
constexpr const char* kFiveSlots[] = {"PropList1/0", "PropList1/1", "PropList2_1/0", "PropList2_1/1", "PropList2_2/0"};
constexpr const char* kSevenSlots[] = {"PropList1_1/0", "PropList1_1/1", "PropList1_2/0", "PropList1_2/1",
                                       "PropList2_1/0", "PropList2_1/1", "PropList2_2/0"};

std::string Hours(int seconds) {
    constexpr int kSecondsPerHour = 3600;
    // Whole hours, rounded down: 7200 gives 2, and 5400 gives 1.
    return std::to_string(seconds / kSecondsPerHour) +
           ZDLocalizedString::Localized("Hours.Short", LocalizedConstant::ZDDateLocalizedFileName);
}

std::string WithoutZeroCents(std::string price) {
    for (const std::string_view zeros : {".00", ",00"}) {
        // The zeros must end the price and occur nowhere earlier in it. "$5.00" becomes "$5" and
        // "1.000,00" becomes "1.000", while "$4.99" and "5,00 €" stay as they are.
        if (price.ends_with(zeros) && price.find(zeros) == price.size() - zeros.size()) {
            return price.substr(0, price.size() - zeros.size());
        }
    }
    return price;
}

/// A long price gets a smaller type, so that it stays inside the button.
int PriceFontSize(std::string_view price) {
    // Counted in UTF-16 units, so a sign such as the euro is one and not its three UTF-8 bytes. Up
    // to 9 units get size 60, 10 and 11 get 50, 12 gets 41, and longer prices 36.
    const int length = Strings::Utf16Length(price);
    return length > 12 ? 36 : length == 12 ? 41 : length >= 10 ? 50 : 60;
}

}  // namespace

void ShopItemView::Init() {
    if (const auto name = Find<ZDLocalizedText>("ProductName")) {
        name->SetLocalized(ProductConf->ProductName, LocalizedFileTag::CoinStore);
    }
    if (!ProductConf->CornerMark.empty()) {
        Child("Subscript")->SetActive(true);
        Child<ZDLocalizedText>("Subscript/Text")->SetLocalized(ProductConf->CornerMark, LocalizedFileTag::CoinStore);
    }
    const std::string& icon = ProductConf->ConisIconName;
    Child<Image>("CoinsIcon")->SetSprite(Pictures::Get(icon.empty() ? "shop_icon_001" : icon));
    Child<Text>("GoldNum")->SetText(CommonUtil::NumberFormatting(ProductConf->Coins));
    Child<ZDButton>("BuyBtn")->OnClickedEvent.Add(Bind(this, [this] { _shopView->Buy(ProductConf->ID); }));
    UpdatePrice();
    // ShowContents looks at the last reward, so it must not run on an empty list.
    if (!ProductConf->Rewards.empty()) {
        ShowContents();
    }
    // Called once directly for a raise that is already running; later changes come through the
    // event.
    ShowCoinRaise();
    ZDEventCenter::Instance().AddListener(DataConstant::SplashCouponUI, Bind(this, &ShopItemView::ShowCoinRaise));
}

void ShopItemView::OnDestroy() {
    // The event centre must not call a row that has been destroyed.
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void ShopItemView::ShowCoinRaise() {
    const int percent = CoinRaise::Instance().PercentOf(ProductConf->ID);
    const bool isRaised = percent > 0;
    const GameObject& row = Node();
    // The row's own badge gives way to the raise's percentage, and comes back afterwards if the
    // product has one.
    Stagecraft::Show(row, "Subscript", !isRaised && !ProductConf->CornerMark.empty());
    Stagecraft::Show(row, "GoldNum", !isRaised);
    Stagecraft::Show(row, "CouponDiscount", isRaised);
    Stagecraft::Show(row, "CouponShopCoinRoot", isRaised);
    PlaceIcon(isRaised);
    if (isRaised) {
        Stagecraft::Write(row, "CouponDiscount/Text", fmt::format("+{}%", percent));
        Stagecraft::Write(row, "CouponShopCoinRoot/GoldNum",
                          CommonUtil::NumberFormatting(RaisedCoins(ProductConf->Coins, percent)));
        Stagecraft::Write(row, "CouponShopCoinRoot/OldGoldNum", std::to_string(ProductConf->Coins));
    }
}

void ShopItemView::PlaceIcon(bool isRaised) {
    const Ref<RectTransform> icon = Find<RectTransform>("CoinsIcon");
    const Ref<RectTransform> place = Find<RectTransform>("CouponIconPlace");
    // The width is a divisor below, so a picture without one is left alone.
    if (!icon || !place || icon->Width() <= 0) {
        return;
    }
    // Remembered on the first call, before the picture has been moved, so that later calls can
    // bring it back to the same spot.
    _iconHome = _iconHome.value_or(icon->Node().LocalPosition());
    icon->Node().SetLocalPosition(isRaised ? place->Node().LocalPosition() : *_iconHome);
    // A picture 200 wide in a place 150 wide is drawn at 0.75.
    icon->Node().SetLocalScale(isRaised ? place->Width() / icon->Width() : 1.0f);
}

void ShopItemView::UpdatePrice() {
    // Until the product is known the button keeps its present text.
    if (const IAPProductPtr product = IAPManager::Instance().GetProduct(ProductConf->ID)) {
        const std::string price = WithoutZeroCents(product->Price());
        const Ref<Text> text = Child<Text>("BuyBtn/Text");
        text->SetText(price);
        text->SetFontSize(PriceFontSize(price));
    }
}

void ShopItemView::ShowContents() {
    const Ref<GameObject> contents = Child("TwoLine");
    std::vector<Prop> props = PropFactory::ToProps(ProductConf->Rewards);
    // Unlimited lives are looked for at the end of the list alone, so the configuration has to put
    // them last. They are taken off before counting: five props and lives still use the five-slot
    // layout.
    const bool hasLives = props.back().Id == PropID::InfiniteLife;
    contents->Child("LifeRewards")->SetActive(hasLives);
    if (hasLives) {
        contents->Child<Text>("LifeRewards/Duration")->SetText(Hours(props.back().Num));
        props.pop_back();
    }
    // Any count other than five takes the seven-slot layout. Four props fill its first four slots
    // and hide the other three; props past the seventh are not shown.
    const bool isFive = props.size() == std::size(kFiveSlots);
    contents->Child("PropList1")->SetActive(isFive);
    contents->Child("PropList1_1")->SetActive(!isFive);
    contents->Child("PropList1_2")->SetActive(!isFive);
    using Paths = std::span<const char* const>;
    const Paths slots = isFive ? Paths(kFiveSlots) : Paths(kSevenSlots);
    for (size_t i = 0; i < slots.size(); ++i) {
        const Ref<GameObject> slot = contents->Child(slots[i]);
        slot->SetActive(i < props.size());
        if (i < props.size()) {
            DressSlot(*slot, props[i].Id, props[i].Num);
        }
    }
}

void ShopItemView::DressSlot(GameObject& slot, PropID prop, int count) {
    const PropInfo& info = PropFactory::GetPropInfo(prop);
    // For an unlimited prop the count is a time in seconds, so 3600 is shown as one hour; for
    // others 3 is shown as "x3".
    const bool isUnlimited = info.Type == PropType::InfiniteProp;
    slot.Get<Image>()->SetSprite(info.Sprite);
    slot.Child("UnLimitImg")->SetActive(isUnlimited);
    slot.Child<Text>("NumTxt")->SetText(isUnlimited ? Hours(count) : fmt::format("x{}", count));
}

}  // namespace Game
