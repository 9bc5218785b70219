/*
 * Carries out what the player asks of a cell: deleting, selling, undoing, storing, taking out,
 * claiming a reward and showing a tip. Most actions look the item up in MergeData by slot, change
 * the data and the board page, let the orders check the item's id again, and save. The order
 * checks come after the change, so that they judge the board as it now is. A deletion leaves its
 * item in MergeData, where OnWithDrawChess finds it until the undo is used or dropped.
 */
#include "merge/scene/MergeScene.h"

#include "app/data/DataManager.h"
#include "app/views/AlertManager.h"
#include "economy/shop/BuyFlows.h"
#include "economy/wallet/BagData.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/input/UIAutoHideTool.h"
#include "merge/board/BoardFeedback.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/config/ChessConf.h"
#include "merge/guides/MergeGuides.h"
#include "merge/info/ItemInfo.h"
#include "merge/items/BatteryChessData.h"
#include "merge/orderbar/OrderLayer.h"
#include "merge/scene/MergeBottomLayer.h"
#include "merge/scene/MergeGamePage.h"
#include "merge/scene/MergeTipRootLayer.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeEvents.h"
#include "merge/state/MergeHelper.h"
#include "merge/storehouse/MergeStorehouseView.h"

namespace Game {

void MergeScene::OnSplashOrderLayer(int chessId) const {
    _boardSlotPage->JudgeChessShowFinishInMap(chessId);
    if (_orderLayer) {
        _orderLayer->CheckOrderItemsIsRequire(chessId);
    }
}

void MergeScene::RemoveFromBoard(int slotId) {
    _boardSlotPage->CancelBoardLine(slotId);
    _boardSlotPage->DeleteChess(slotId);
}

void MergeScene::OnDeleteChess(int slotId) {
    MergeData& merge = MergeData::Current();
    // The item is held here because its id is still needed once the cell has been cleared. An
    // empty cell changes nothing.
    if (const ChessPtr item = merge.GetChessData(slotId)) {
        merge.DeleteChessBySlotId(slotId);
        _boardSlotPage->CancelBoardLine(slotId);
        _boardSlotPage->DeleteChessInButtomItem(slotId);
        OnSplashOrderLayer(item->Id);
        merge.Save();
    }
}

void MergeScene::OnSellChess(int slotId) {
    const int chessId = MergeData::Current().GetChessIdBySlotId(slotId);
    // An id of -1 means an empty cell, and without this check coins would be added for nothing.
    if (chessId == -1) {
        return;
    }
    DataManager::GetBagData().Add(PropID::BuildGold, ChessConf::Get().GetChessPrice(chessId), false);
    OnDeleteChess(slotId);
    DataManager::SaveUserData();
    // The coins are already added and saved, so the flight is only for show. The counter's
    // animation waits for the flight's callback.
    BoardFeedback::Flights().SellChessFly(
        _boardSlotPage->ReturnSlotPos(slotId), MergeGamePage::Instance()->BuildGoldBarIcon(), chessId,
        [] { ZDEventCenter::Instance().PostEvent("Event_TopBarUpdateAni", PropID::BuildGold, 0); });
}

void MergeScene::OnWithDrawChess() {
    MergeData& merge = MergeData::Current();
    const int slotId = merge.CurDeleteSlotId;
    // A holder of its own keeps the item at hand after ClearDeleteChess has emptied the record
    // further down.
    const ChessPtr item = merge.CurDeleteChess;
    if (slotId == -1 || !item) {
        Log::Info("No Empty Slot!!!");
        return;
    }
    const int price = ChessConf::Get().GetChessPrice(item->Id);
    // Undoing costs the item's sale price: one sold for 12 takes 12 back. Too few coins end it
    // here, before the board or the record has changed. Items without a price come back free.
    if (price > 0 && !DataManager::GetBagData().Sub(PropID::BuildGold, price)) {
        return;
    }
    // Whatever has taken the cell meanwhile waits in the reward box.
    if (const ChessPtr intruder = merge.GetChessData(slotId)) {
        // The cell has to be cleared before the old item returns, or two items would claim it.
        _boardSlotPage->DeleteChessByWithDraw(slotId);
        merge.DeleteBuildObjByChessId(intruder);
        merge.SaveRewardToTopListA(intruder->Id);
        OnSplashOrderLayer(intruder->Id);
        ZDEventCenter::Instance().PostEvent(MergeEvents::kSplashTopRewards);
    }
    merge.ClearDeleteChess();
    merge.SaveBuildObjByChessData(item);
    if (price > 0) {
        _boardSlotPage->WithDrawSellChess(slotId, item);
    } else {
        _boardSlotPage->WithDrawChess(slotId, item);
    }
    merge.SaveWithUser();
}

void MergeScene::OnSaveChessToStore(int slotId) {
    MergeData& merge = MergeData::Current();
    const ChessPtr item = merge.GetChessData(slotId);
    if (!item) {
        Log::Error("SaveChessIsNull!!!");
        return;
    }
    // The item joins the store before it leaves the board, so it is held in one place or the other
    // throughout.
    merge.AddToStore(item);
    RemoveFromBoard(slotId);
    OnSplashOrderLayer(item->Id);
    merge.Save();
}

void MergeScene::OnShowChessInfoView(int slotId) {
    if (const ChessPtr item = MergeData::Current().GetChessData(slotId)) {
        ItemInfo::Open(item->Id);
    }
}

void MergeScene::OnOpenStoreView() {
    MergeGuides::HandOverToStorehouse();
    ZDEventCenter::Instance().PostEvent(MergeEvents::kOpenBag);
    MergeData& merge = MergeData::Current();
    merge.SplashStoreData();
    merge.TidyUpStoreChess();
    merge.Save();

    const auto view = AlertManager::Instance().PopView<MergeStorehouseView>(AlertType::MergeStorehouseView);
    if (!view) {
        return;
    }
    view->OnTakOutChessFromStore += Bind(this, &MergeScene::TakeOutChessFormStore);
    view->OnTakOutChessFromProductStore += Bind(this, &MergeScene::TakeOutChessFormProductStore);
    view->OnAlertDidDismiss += Bind(this, [this] { OnStoreViewDismissed(); });
    view->OnOpenShopAction += Bind(this, [this, view] {
        // The dismissal handlers are cleared first, so that giving way to the shop does not count
        // as closing the store. The shop gets this method as its callback, which brings up a fresh
        // store view.
        view->ClearOnAlertDidDismiss();
        BuyFlows::OpenShop(TAPayScene::MergeStoreHouse, Bind(this, &MergeScene::OnOpenStoreView));
    });
    // Called once the handlers are attached, so nothing the view reports from here on is missed.
    view->Init();
}

void MergeScene::OnStoreViewDismissed() const {
    _guides->CheckMergeBuildCoinGuide();
    // Items taken out have left gaps in the store, so it is tidied again before saving.
    MergeData::Current().TidyUpStoreChess();
    MergeData::Current().Save();
}

namespace {

void TakeOut(MergeData::ItemMap& store, int place, int slotId) {
    // With a full board the slot is -1 and the item stays in the store.
    if (slotId == -1) {
        Log::Info("No Empty Slot!!!");
    } else if (const ChessPtr item = store.Get(place)) {
        // Erased before it is placed, so that the item is not in the store and on the board at
        // once; the local pointer carries it across.
        store.erase(place);
        BoardSlotPageMgr::Page()->TakeOutFromStorehouse(slotId, item);
    }
}

}  // namespace

void MergeScene::TakeOutChessFormStore(int itemId) {
    TakeOut(MergeData::Current().StoreChessDic, itemId, MergeData::Current().FindNearestEmptySpace());
}

void MergeScene::TakeOutChessFormProductStore(int index) {
    // Differs from the ordinary store in its source and in how the empty cell is chosen.
    TakeOut(MergeData::Current().ProductStoreDic, index, MergeData::Current().ReturnEmptySlotId());
}

void MergeScene::OnDeleteChessFinishOrder(const std::vector<int>& slotLists) {
    MergeData& merge = MergeData::Current();
    for (const int slotId : slotLists) {
        if (const ChessPtr item = merge.GetChessData(slotId)) {
            RemoveFromBoard(slotId);
            OnSplashOrderLayer(item->Id);
        }
    }
    // Refreshed once after all the cells are cleared. If the selected item was among those
    // delivered, the bar falls back to its default text.
    _mergeBottomLayer->SplashCurBottomInfo();
    _guides->OnOrderDelivered();
}

void MergeScene::ClaimTopRewards(int slotId) {
    MergeData& merge = MergeData::Current();
    const int chessId = merge.GetNewRewardId();
    const BoardSlot* cell = _boardSlotPage->GetBoardSlot(slotId);
    // A claim needs a waiting reward and an existing, empty cell. Failing that, the reward stays
    // where it is.
    if (chessId == -1 || !cell || !cell->IsEmpty()) {
        return;
    }
    // The id was read above because claiming takes the reward off the list.
    merge.ClaimTopReward();
    merge.SaveLastProduct(chessId);
    _boardSlotPage->CreateItemFlyToBoard(_orderLayer->GetRewardItemPos(), slotId, chessId);
    // The cell was empty at the check above and is read again now that the item has been created.
    // A battery begins with its cooldown, not ready for use.
    if (auto* battery = cell->IsEmpty() ? nullptr : cell->Data()->As<BatteryChessData>()) {
        battery->EnterCD();
    }
    MergeGuides::FinishStepOf({GuideID::MergeClaimReward});
    _boardSlotPage->ShowDefaultButtomInfo();
    merge.Save();
    // Redrawn last, since the flight starts from the position the reward had in the old list.
    _orderLayer->SplashRewardList();
}

void MergeScene::ShowMergeTipLayer(int slotId) const {
    // Over these rows a tip would cover the orders, so it hangs below the cell instead.
    constexpr int kRowsUnderTheOrders = 2;
    GameObject& tip = _mergeTipRootLayer->Node();
    if (!MergeTipRootLayer::CouldShowMergeTip(slotId)) {
        return;
    }
    // The tap that brought the tip here must not also close it.
    tip.Child<UIAutoHideTool>(".")->SkipClick = tip.IsActiveSelf();
    // This comes after SkipClick is set, so a second tap on the same cell leaves its tip open and
    // unchanged.
    if (tip.IsActiveSelf() && _mergeTipRootLayer->CurSlotId() == slotId) {
        return;
    }
    tip.SetActive(true);
    _mergeTipRootLayer->ShowWhitchMergeTip(slotId);
    tip.SetPosition(_boardSlotPage->ReturnSlotPos(slotId));
    // The division gives the row, counted from 0, so rows 0 and 1 hang the tip below. With seven
    // cells to a row, slot 13 would be in row 1 and slot 14 in row 2. The position must be set
    // first, because the local one is read from it.
    _mergeTipRootLayer->PlaceBy(tip.LocalPosition(), slotId / MergeHelper::BoardSlotCol < kRowsUnderTheOrders);
}

void MergeScene::HideMergeTip() const {
    _mergeTipRootLayer->Node().SetActive(false);
}

}  // namespace Game
