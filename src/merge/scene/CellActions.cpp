/*
 * Carries out what a player does with the item in a cell: paying to end a wait, opening a chest,
 * and buying or popping a bubble. The actions take a slot number and look the item up in
 * MergeData. Where coins are due, PayCoins has to succeed before the item is touched. Cooldowns
 * and chests are changed here and then saved and redrawn, while bubbles are handed to the board
 * page.
 */
#include "merge/scene/CellActions.h"

#include "app/data/DataManager.h"
#include "app/time/TimeUtil.h"
#include "app/views/AlertManager.h"
#include "economy/wallet/BagData.h"
#include "engine/core/Saturate.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/config/ChessConf.h"
#include "merge/config/MergeBubbleConf.h"
#include "merge/items/BatteryChessData.h"
#include "merge/items/ProduceItemData.h"
#include "merge/scene/MergeGamePage.h"
#include "merge/state/MergeChessManager.h"
#include "merge/state/MergeData.h"
#include "merge/view/ItemDialogs.h"
#include "services/analytics/TAManager.h"

namespace Game {
namespace {

ChessPtr BubbleAt(int slotId) {
    const ChessPtr item = MergeData::Current().GetChessData(slotId);
    return item && item->IsBubble() ? item : nullptr;
}

bool PayCoins(int price, TACoinConsume scene) {
    // If the coins do not suffice, the shop opens and the caller has to stop without changing the
    // item.
    if (!DataManager::GetBagData().Sub(PropID::Gold, price)) {
        MergeGamePage::Instance()->OpenParlowShop();
        return false;
    }
    DataManager::SaveUserData();
    TAManager::CoinsChanged(TAEventCoins(scene, price));
    return true;
}

void SaveAndRedraw(int slotId) {
    MergeData::Current().Save();
    BoardSlotPageMgr::Page()->SplashSlotChessCd(slotId);
    BoardSlotPageMgr::Page()->SplashBottomInfo();
}

}  // namespace

int CellActions::ReturnNeedCoinNum(int64_t remainTime) {
    constexpr int64_t kCoins = 25;
    constexpr int64_t kSeconds = 240;
    // Each begun stretch of 240 seconds costs 25 coins: 1 and 240 seconds cost 25, 241 cost 50. A
    // wait that is over, even a negative one, costs 0.
    return Saturate<int>(kCoins * ((std::max<int64_t>(remainTime, 0) + kSeconds - 1) / kSeconds));
}

std::string CellActions::ReturnCdNeedCoins(int64_t remainTime) {
    return std::to_string(ReturnNeedCoinNum(remainTime));
}

int64_t CellActions::RemainingWait(const ChessBaseData& item) {
    if (const auto* battery = item.As<BatteryChessData>()) {
        // This goes below zero once the deadline has passed; ReturnNeedCoinNum turns that into a
        // price of 0.
        return battery->DeadLine - TimeUtil::Now();
    }
    const auto* producer = item.As<ProduceItemData>();
    return producer ? producer->RemainingSeconds() : 0;
}

bool CellActions::GoldFinishChessCd(int slotId) {
    const ChessPtr item = MergeData::Current().GetChessData(slotId);
    const int price = item ? ReturnNeedCoinNum(RemainingWait(*item)) : 0;
    // A price of 0 means an empty cell or nothing to wait for, and must return before PayCoins, or
    // an idle item would be charged and refreshed for nothing.
    if (price < 1 || !PayCoins(price, TACoinConsume::MergeCleanCD)) {
        return false;
    }
    FinishChessCd(slotId);
    return true;
}

void CellActions::FinishChessCd(int slotId) {
    const ChessPtr item = MergeData::Current().GetChessData(slotId);
    if (auto* battery = dynamic_cast<BatteryChessData*>(item.get())) {
        battery->RefreshCooling();
    } else if (auto* producer = dynamic_cast<ProduceItemData*>(item.get())) {
        producer->RefreshCooling();
    }
    SaveAndRedraw(slotId);
}

void CellActions::OpenTreasureChess(int slotId) {
    auto* chest = dynamic_cast<TaskProductData*>(MergeData::Current().GetChessData(slotId).get());
    // The cast gives null for an empty cell or another kind of item. A chest opens only while no
    // other is being opened.
    if (chest && !chest->IsFinishTask && !MergeData::Current().IsHaveTreasureInOpen()) {
        chest->OpenTreasure();
        SaveAndRedraw(slotId);
    }
}

int CellActions::BubblePrice(int chessId) {
    return MergeBubbleConf::Get().GetBubblePrice(PowerOf(chessId), ChessConf::Get().GetShopPrice(chessId));
}

void CellActions::BuyBubbleChess(int slotId) {
    const ChessPtr item = BubbleAt(slotId);
    if (!item) {
        return;
    }
    // A free purchase is used up before coins are asked for. If the payment fails, the bubble
    // stays where it is.
    if (MergeData::Current().CouldFreeBuyBubble()) {
        MergeData::Current().FinishFreeBuyBubble();
    } else if (!PayCoins(BubblePrice(item->Id), TACoinConsume::MergeGetBubbleChess)) {
        return;
    }
    BoardSlotPageMgr::Page()->GetBubbleChess(slotId);
}

void CellActions::PokeBubble(int slotId) {
    constexpr float kUntilDialogIsGone = 0.3f;
    const ChessPtr item = BubbleAt(slotId);
    const auto dialog =
        item ? AlertManager::Instance().PopView<PokeBubbleView>(AlertType::MergePokeBubbleView) : nullptr;
    if (!dialog) {
        return;
    }
    const Ref<BoardSlotPage> board = BoardSlotPageMgr::Page();
    const Action<> pop = Bind(board, [board, slotId, item] {
        // The cell is looked up again because the bubble may have gone while the dialog was open
        // or during the 0.3 seconds after it. Comparing with the captured item keeps another
        // bubble in the same cell from being popped.
        if (BubbleAt(slotId) == item) {
            board->PokeBubble(slotId);
        }
    });
    dialog->Init(item->Id);
    dialog->OnPokeBubble += SelfContained([pop] { Tween::After(kUntilDialogIsGone, pop); });
}

}  // namespace Game
