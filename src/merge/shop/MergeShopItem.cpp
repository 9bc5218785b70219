/*
 * Draws one item on sale and turns taps on it into purchases. The status chooses the path: a sell
 * row reads its item and stock from its slot in MergeData and buys through MergeShop::BuyOffer,
 * while a daily special pays and delivers by itself. Refresh redraws the whole row, and the
 * purchase event redraws just the stock count. Init has to set the status before the row can show
 * or sell anything.
 */
#include "merge/shop/MergeShopItem.h"

#include "engine/animation/Animation.h"
#include "engine/ui/Text.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "merge/config/ChessConf.h"
#include "merge/config/ChessIds.h"
#include "merge/info/ItemInfo.h"
#include "merge/shop/MergeShop.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeEvents.h"
#include "merge/state/MergeHelper.h"
#include "merge/view/ChessWebpImage.h"

namespace Game {

// For a sell row the chessId is provisional, since Refresh replaces it with what the slot at index
// holds. The fields are set before Refresh because the price and the layout depend on them.
void MergeShopItem::Init(int chessId, int index, MergeShopItemStatus status) {
    _chessId = chessId;
    _index = index;
    _status = status;
    Child<ZDButton>("BuyBtn")->OnClickedEvent += Bind(this, &MergeShopItem::OnClickBuybtn);
    Child<ZDButton>("HelpBtn")->OnClickedEvent += Bind(this, &MergeShopItem::OnClickHelpBtn);
    Refresh();
}

/// The two tools have views of their own; everything else sold here shows its chain.
void MergeShopItem::OnClickHelpBtn() const {
    if (_chessId == ChessIds::kStone || _chessId == ChessIds::kScissors) {
        ItemInfo::Open(_chessId);
    } else if (_chessId > 0) {
        ItemInfo::OpenChain(_chessId);
    }
}

void MergeShopItem::OnEnable() {
    // The component may be enabled before Init, when there is no item to draw yet.
    if (_status != MergeShopItemStatus::None) {
        Refresh();
    }
    ZDEventCenter::Instance().AddListener(MergeEvents::kBuyChessSuccess,
                                          Bind(this, [this](const std::any&) { SplashBuyNum(); }));
}

// Pairs with OnEnable; otherwise enabling the row again would add a second listener.
void MergeShopItem::OnDisable() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

// The status counts as well as the id: the same item in a sell slot costs its ordinary table
// price.
bool MergeShopItem::IsEnergyPack() const {
    return _status == MergeShopItemStatus::Daily && _chessId == ChessIds::kTopEnergy;
}

int MergeShopItem::Price() const {
    return IsEnergyPack() ? MergeData::Current().GetEnergy100Price() : ChessConf::Get().GetShopPrice(_chessId);
}

void MergeShopItem::Refresh() {
    if (_status == MergeShopItemStatus::Sell) {
        const int offered = MergeData::Current().GetChessItemInMergeShop(_index);
        // An empty slot leaves the row as it was last drawn.
        if (offered <= 0) {
            Log::Info("OnEnable Splash Error!!!");
            return;
        }
        _chessId = offered;
    }
    Child<ChessWebpImage>("Icon")->SetChessId(_chessId);
    ItemInfo::ShowName(*Child("Name"), _chessId);
    Child<Text>("BuyBtn/Num")->SetText(std::to_string(Price()));
    Child("HalfPrice")->SetActive(IsEnergyPack() && MergeData::Current().IsHaveHalfPriceEnergy());
    SplashBuyNum();
}

// With 2 of 5 left the text is "2/5" in white; at 0 it turns red and the light goes off. Other
// rows hide the number and leave the light alone.
void MergeShopItem::SplashBuyNum() const {
    constexpr Color kSoldOut = Color::Hex(0xF84C4C);
    Child("Num")->SetActive(_status == MergeShopItemStatus::Sell);
    if (_status == MergeShopItemStatus::Sell) {
        const int left = MergeData::Current().GetRemainNumInMergeShop(_index);
        Child<Text>("Num")->SetText(fmt::format("{0}/{1}", left, MergeHelper::GetChessNumInMergeShop(_index)));
        Child<Text>("Num")->SetColor(left > 0 ? Color::White() : kSoldOut);
        Child("Light")->SetActive(left > 0);
    }
}

void MergeShopItem::SplashSellItem() {
    constexpr float kUntilEdgeOn = 0.25f;
    Child<Animation>(".")->Play("Ani_ShopItemFlip");
    // Drops a refresh still pending from an earlier flip, so that the item changes 0.25 seconds
    // into the newest one.
    _flip.Kill();
    _flip = Tween::After(kUntilEdgeOn, Bind(this, &MergeShopItem::Refresh));
}

void MergeShopItem::OnClickBuybtn() {
    // The row still shows what its slot no longer holds.
    if (_flip.IsActive()) {
        return;
    }
    if (_status == MergeShopItemStatus::Sell) {
        MergeShop::BuyOffer(_index, *Child("Icon"));
    } else {
        BuyDailySpecial();
        // A purchase can end the half price, so the price and its tag are drawn again. Sell rows
        // get their update from the purchase event instead.
        Refresh();
    }
}

void MergeShopItem::BuyDailySpecial() const {
    if (MergeShop::Pay(Price(), TACoinConsume::MergeBuyEnergy)) {
        // Price was read before this, so the purchase still gets the half price. The new time is
        // set before Deliver so that its save includes it.
        if (IsEnergyPack()) {
            MergeData::Current().SetNextHalfPriceTime();
        }
        MergeShop::Deliver(_chessId, *Child("Icon"));
    }
}

void MergeShopItem::OnFreeBuyEnergy() {
    if (IsEnergyPack()) {
        MergeData::Current().BuyFreeEnergy();
        MergeShop::Deliver(_chessId, *Child("Icon"));
        Refresh();
    }
}

}  // namespace Game
