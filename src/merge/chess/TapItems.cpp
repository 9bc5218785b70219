/*
 * Handles the items that a tap raises, cashes in or opens. The tap first meets its conditions,
 * such as a level left to climb, enough energy, a reward to give or a free cell, so that nothing
 * is spent in vain. Collected rewards go straight to the player's balances, with a flight that
 * only shows them, while tickets and boxes put their contents on the board. An item that is used
 * up leaves its cell after its yield has been given out.
 */
#include "merge/chess/TapItems.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/views/AlertManager.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/MergeEnergyData.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/board/BoardFeedback.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/config/ChessIds.h"
#include "merge/config/CollectChessConf.h"
#include "merge/guides/MergeGuides.h"
#include "merge/items/FuncChessData.h"
#include "merge/items/PrizeTicketChessData.h"
#include "merge/scene/MergeGamePage.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeEvents.h"
#include "merge/view/ItemDialogs.h"
#include "services/analytics/TAManager.h"

namespace Game {

void HandleTapLevelUp(ChessBase& chess) {
    // The level is tested first, so a tap at the top costs no energy.
    if (chess.IsMaxLevel() || !BoardFeedback::SpendEnergy()) {
        return;
    }
    const int oldId = chess.ID();
    chess.RaiseLevel(SelfContained([] { Log::Info("升级!"); }));
    BoardSlotPage& board = *BoardSlotPageMgr::Page();
    board.SplashOrderStatus(oldId);
    // The next level is taken to be the next id: raising 204 affects the orders for 204 and for
    // 205.
    board.SplashOrderStatus(oldId + 1);
    ZDEventCenter::Instance().PostEvent(MergeEvents::kSplashBottom);
    MergeData::Current().Save();
}

void TapLevelUpChessItem::UpdateChessItem() {
    IsClick = !IsMaxLevel();
    for (Overlay* overlay : {&_ligthBg, &_energyEff}) {
        // Both overlays are put up in any case and then switched, so the same call also darkens
        // them once the top is reached.
        overlay->Show(Node()).SetActive(IsClick && Data->IsNormal());
    }
}

void CollectItem::UpdateChessItem() {
    IsClick = CollectChessConf::Get().IsHaveCollectReward(ID());
    // Only the top level glows, though a lower one can be tapped as well if it has a reward.
    if (IsMaxLevel() && Data->IsNormal()) {
        _ligthBg.Show(Node());
    }
}

void CollectItem::ClickEvent() {
    // The list holds a PropID and then an amount, so {PropID::Gold, 50} pays 50 gold, and fewer
    // than two entries pay nothing.
    const std::vector<int>& rewards = CollectChessConf::Get().GetCollectItemRewards(ID());
    // The guide to bricks wants the small ones merged first.
    if (rewards.size() < 2 ||
        (ID() == ChessIds::kBuildCoin && MergeGuides::IsRunningAnyOf({GuideID::MergeBuildCoin}))) {
        return;
    }
    const auto prop = static_cast<PropID>(rewards[0]);
    // Merge energy has a balance of its own; other rewards go to the bag, and gold is also
    // reported to analytics.
    if (prop == PropID::MergeEnergy) {
        DataManager::CurrentUser().GetMergeEnergyData().Add(rewards[1]);
    } else {
        if (prop == PropID::Gold) {
            TAManager::CoinsChanged(TAEventCoins(TACoinBonus::MergeReward, rewards[1]));
        }
        DataManager::GetBagData().Add(rewards, 1, false);
    }
    // The reward is already credited. The flight starts from the item's position, so it has to be
    // launched before the cell is emptied.
    FlyToCounter(prop, rewards[1]);

    BoardSlot& cell = Slot();
    Board().CancelBoardLine(cell.SlotId());
    Board().ShowDefaultButtomInfo();
    cell.TurnToEmpty();
    // The board and the player's balances are saved together: with only one of them stored, the
    // reward could be lost or collected twice.
    MergeData::Current().SaveWithUser();
}

void CollectItem::FlyToCounter(PropID prop, int amount) const {
    const MergeGamePage& hud = *MergeGamePage::Instance();
    // A result of -1 means that the prop is no building material. It then flies to its counter,
    // and if the page has none, nothing flies and no guide step is finished.
    if (MergeHelper::GetBuildPropChessId(prop) != -1) {
        BoardFeedback::Flights().BuildRewardFly(Node().Position(), hud.WareHouseIcon(), ID());
        MergeGuides::FinishStepOf({GuideID::MergeBuildMaterial});
    } else if (const Ref<GameObject> counter = hud.CounterIconOf(prop)) {
        BoardFeedback::Flights().PlayMergePropFly(prop, Node().Position(), counter, amount);
        MergeGuides::FinishStepOf({GuideID::MergeBuildCoin});
    }
}

void PrizeTicketChessItem::InitChess() {
    ChessBase::InitChess();
    IsClick = true;
    Overlay::Spawn("Merge_Generative", Node());
}

void PrizeTicketChessItem::ClickEvent() {
    // The ticket is used up only when its prize has a cell to go to; on a full board it stays.
    if (const int slotId = FindRoom(); slotId != -1) {
        Emit(slotId, PrizeTicketChessData::ReturnRandomPrizeTicketRewards());
        DestoryChess();
    }
}

FuncChessData& FuncChessItem::Box() const {
    return static_cast<FuncChessData&>(*Data);
}

void FuncChessItem::InitChess() {
    ChessBase::InitChess();
    Box().NormalizeItemBoxChessList();
    // The choices are drawn only if the record has none yet, so a box that is set up again keeps
    // its offer.
    if (!Box().IsInitThreeChoiceChessList()) {
        Box().InitThreeChoiceChessList();
    }
    IsClick = Box().IsItemBox() || Box().IsThreeChoiceBox();
    if (IsClick) {
        Overlay::Spawn("Merge_Generative", Node());
    }
}

void FuncChessItem::ClickEvent() {
    if (Box().IsItemBox()) {
        ItemBoxClick();
    } else {
        ThreeChoiceBoxClick();
    }
}

void FuncChessItem::ItemBoxClick() const {
    Log::Info("ItemBoxClick");
    // An empty box skips the search for room, so it cannot complain about a full board.
    if (const int slotId = Box().IsHaveUseNum() ? FindRoom() : -1; slotId != -1) {
        Box().AddUseNum();
        Emit(slotId, Box().ReturnRandomItemBoxChess());
    }
    // Asked again after the use is counted, so the tap that takes the last item also removes the
    // box.
    if (!Box().IsHaveUseNum()) {
        DestoryChess();
    }
}

void FuncChessItem::ThreeChoiceBoxClick() {
    Box().CheckThreeChoiceChessList();
    // Saved before the dialog opens, so the record holds the very choices that the player is about
    // to see.
    MergeData::Current().Save();
    Log::Info("ThreeChoiceBoxClick");
    if (const auto view =
            AlertManager::Instance().PopView<MergeThreeChoiceBoxView>(AlertType::MergeThreeChoiceBoxView)) {
        view->Init(ID(), Box().ThreeChoiceChessList);
        view->OnSelectResult = Bind(this, &FuncChessItem::OnSelectResult);
    }
}

void FuncChessItem::OnSelectResult(int chessId) const {
    // The answer comes some time after the tap, when the box may be inactive or the board full, so
    // both are checked now. Without room the box stays and can be opened again.
    if (const int slotId = IsActiveAndEnabled() ? FindRoom() : -1; slotId != -1) {
        Emit(slotId, chessId);
        DestoryChess();
    }
}

}  // namespace Game
