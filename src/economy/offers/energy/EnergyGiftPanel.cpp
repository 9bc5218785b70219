/*
 * Fills the pack buttons, prices, discount labels and countdown that the gift's popup and its shop
 * section both show. The host calls Init, which wires each buy button to the seller and then draws
 * the time and the prices. After that the clock's callbacks drive UpdataTimeTxt, which reads the
 * shared EnergyGiftData and announces the end, while the host calls UpdateShopPrice again when it
 * has prices to refresh.
 */
#include "economy/offers/energy/EnergyGiftPanel.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/time/TimeUtil.h"
#include "app/util/CommonUtil.h"
#include "app/widgets/ClockController.h"
#include "economy/offers/energy/EnergyGiftData.h"
#include "economy/purchases/IAPManager.h"
#include "economy/shop/SellingView.h"
#include "engine/core/Strings.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/text/ZDLocalizedText.h"

namespace Game {
namespace {

// The bundle comes last in the range: with four products its index is 3, and indexes 0 to 2 are
// the single packs.
constexpr int kBundle = kEnergyGiftProducts.Count - 1;

}  // namespace

void EnergyGiftPanel::Init(const Ref<SellingView>& seller, const Ref<GameObject>& countdown) {
    for (int index = 0; index < kEnergyGiftProducts.Count; ++index) {
        Pack(index)->Child<ZDButton>("BuyBtn")->OnClickedEvent +=
            Bind(seller, [seller, index] { seller->Buy(kEnergyGiftProducts[index]); });
        index == kBundle ? UpdateBuyItem4TxtContent() : UpdateDiscount(index);
    }
    // Kept before the first UpdataTimeTxt below, which goes through this reference.
    _timeClockTF = countdown;
    ClockController& clock = *countdown->Child<ClockController>(".");
    clock.OnReload = clock.OnSecTickCallback = Bind(this, &EnergyGiftPanel::UpdataTimeTxt);
    UpdataTimeTxt();
    UpdateShopPrice();
}

Ref<GameObject> EnergyGiftPanel::Pack(int index) const {
    // The bundle's button hangs from the panel's own node; index 0 gives
    // EnergyItemroot/EnergyItem1root/EnergyItem1.
    return Child(index == kBundle ? "." : fmt::format("EnergyItemroot/EnergyItem{0}root/EnergyItem{0}", index + 1));
}

void EnergyGiftPanel::UpdateShopPrice() const {
    for (int index = 0; index < kEnergyGiftProducts.Count; ++index) {
        // Without a product the label keeps the text it has, until a later call finds one.
        if (const IAPProductPtr product = IAPManager::Instance().GetProduct(kEnergyGiftProducts[index])) {
            Pack(index)->Child<Text>("BuyBtn/Text")->SetText(product->Price());
        } else {
            Log::Info("null!!!");
        }
    }
}

void EnergyGiftPanel::UpdateDiscount(int index) const {
    if (const ShopCfgItem* row = ShopConfig::Get().GetItemConfig(kEnergyGiftProducts[index])) {
        const auto label = Pack(index)->Child<ZDLocalizedText>("Discount");
        label->Param1 = std::to_string(row->Discount);
        label->SetLocalizedKey("EnergyPack.off");
    }
}

std::string EnergyGiftPanel::Highlighted(const std::string& text) {
    const std::vector<std::string> pieces = Strings::Split(text, '#');
    // "Get #50# more" splits into "Get ", "50" and " more", and the odd piece, 50, is coloured. A
    // single '#' gives two pieces, so that text comes back as it was.
    if (pieces.size() <= 2) {
        return text;
    }
    std::string marked;
    for (size_t index = 0; index < pieces.size(); ++index) {
        marked += index % 2 == 1 ? "<color=#FFF952>" + pieces[index] + "</color>" : pieces[index];
    }
    return marked;
}

void EnergyGiftPanel::UpdateBuyItem4TxtContent() const {
    const std::string text =
        ZDLocalizedString::Localized("EnergyPack.instruction1", "EnergyPackText/EnergyPackText.xml");
    Child<Text>("BuyBtn/Discount/Text")->SetText(Highlighted(CommonUtil::FilterEmoji(text)));
}

void EnergyGiftPanel::UpdataTimeTxt() const {
    const int64_t remaining = EnergyGiftData::Current().GetShownLeft();
    _timeClockTF->Child<Text>("Text")->SetText(TimeUtil::SecStringFormat_Activity(remaining));
    _timeClockTF->Child("Text")->SetActive(remaining >= 0);
    _timeClockTF->Child("FinishedTxt")->SetActive(remaining < 0);
    // Zero still counts as running. The end can be met by a tick or by Init itself, and a further
    // tick below zero posts and saves again.
    if (remaining < 0) {
        ZDEventCenter::Instance().PostEvent(DataConstant::EnergyGiftFinish);
        DataManager::SaveUserData();
    }
}

}  // namespace Game
