/*
 * Runs one numbered slot of the storehouse: locked, for sale, empty or filled. Slots up to
 * StoreNum are open and the next one shows its price, so UpdateItem has to run again when StoreNum
 * changes. Buying and taking out end in events that the view handles.
 */
#include "merge/storehouse/StoreItem.h"

#include "app/data/DataManager.h"
#include "economy/wallet/BagData.h"
#include "engine/ui/Text.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "merge/board/BoardFeedback.h"
#include "merge/board/Overlay.h"
#include "merge/guides/MergeGuides.h"
#include "merge/info/ItemInfo.h"
#include "merge/state/MergeData.h"
#include "merge/storehouse/StoreLockCostConf.h"
#include "merge/view/ChessWebpImage.h"
#include "services/analytics/TAManager.h"

namespace Game {

void StoreItem::Init(int itemId) {
    _itemId = itemId;
    Child<ZDButton>("Lock/ButBtn")->OnClickedEvent += Bind(this, &StoreItem::Buy);
    Child<ZDButton>("ChessRoot")->OnClickedEvent += Bind(this, &StoreItem::TakeOut);
    UpdateItem();
}

void StoreItem::UpdateItem() {
    const int openSlots = MergeData::Current().StoreNum;
    Child("Lock")->SetActive(_itemId > openSlots);
    Child("ChessRoot")->SetActive(_itemId <= openSlots);
    // With 8 slots open, slot 9 gets the buy button and slot 10 stays plainly locked.
    if (_itemId == openSlots + 1) {
        Child("Lock/ButBtn")->SetActive(true);
        Child<Text>("Lock/ButBtn/Num")->SetText(std::to_string(StoreLockCostConf::Get().GetStoreCost(_itemId)));
    }
    ShowStored();
}

void StoreItem::ShowStored() {
    const ChessPtr item = MergeData::Current().GetChessDataFromStore(_itemId);
    // The old widget goes first, so repeated calls do not stack them; a null `_stored` then means
    // an empty slot.
    if (_stored) {
        std::exchange(_stored, nullptr)->Destroy();
    }
    if (item) {
        _stored = Instantiate("Merge/UI/StoreChessItem", Child("ChessRoot"));
        _stored->Child<ChessWebpImage>(".")->SetChessId(item->Id, item->Phase);
        _stored->Child<ZDButton>("HelpBtn")->OnClickedEvent += Bind(this, &StoreItem::ShowChessInfoView);
    }
}

void StoreItem::Buy() {
    constexpr float kEffectSeconds = 1;
    const int price = StoreLockCostConf::Get().GetStoreCost(_itemId);
    // A price of 0 skips the payment. If the payment fails, nothing is unlocked.
    if (price > 0 && !DataManager::GetBagData().Sub(PropID::Gold, price)) {
        OnOpenCoinShop.Run();
        return;
    }
    MergeData::Current().UnlockStoreSlot();
    MergeData::Current().SaveWithUser();
    TAManager::CoinsChanged(TAEventCoins(TACoinConsume::MergeUnlockStore, price));
    Overlay::Spawn("Merge_house_Unlock", Node())->Destroy(kEffectSeconds);
    UpdateItem();
    // Comes after the unlocking, because the view picks the next slot by StoreNum.
    OnSplashNextItem.Run();
}

void StoreItem::TakeOut() {
    if (_stored && BoardFeedback::HasRoomFor(Node())) {
        // The handler must remove the item from MergeData before it returns, or ShowStored draws
        // it again.
        OnTakOutChess.Run(_itemId);
        ShowStored();
    }
}

void StoreItem::ShowChessInfoView() const {
    const ChessPtr item = MergeData::Current().GetChessDataFromStore(_itemId);
    // The chain stays closed during the guide that asks for this item to be taken out.
    if (item && !MergeGuides::IsRunningAnyOf({GuideID::MergeWareHouse})) {
        ItemInfo::OpenChain(item->Id);
    }
}

}  // namespace Game
