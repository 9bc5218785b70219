/*
 * Shows one item that an order asks for, with a mark for its state, and handles the presses on it.
 * Init must come first, since it sets the id by which the shop mark, the info view and the
 * storehouse button work. That button moves the item from the storehouse to an empty slot of the
 * board.
 */
#include "merge/orderbar/OrderRequireItem.h"

#include "assets/sound/SoundManager.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "home/guides/GuideMainData.h"
#include "merge/board/BoardFeedback.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/info/ItemInfo.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeHelper.h"
#include "merge/view/ChessWebpImage.h"

namespace Game {
namespace {

// A status without a row here shows none of the marks.
constexpr std::pair<EOrderRequireStatus, std::string_view> kMarks[] = {
    {EOrderRequireStatus::Get, "GetIt"},
    {EOrderRequireStatus::InStore, "InStore"},
    {EOrderRequireStatus::AllGet, "AllGet"},
    {EOrderRequireStatus::ShopSell, "Sell"},
};

void SayBoardIsFull(Vec2 position) {
    constexpr Vec2 kAbove{0, 0.5f};
    RewardsEffect& effects = RewardsEffect::Instance();
    effects.SetRoot(EffectMgr::GetTopTransform());
    effects.CreateMergeTipTxt(BoardFeedback::Text("Checkerboard.boradfull"), MergeTextType::Green, position + kAbove);
    SoundManager::PlayEffect(SoundEffect::Merge_BoardFull);
}

}  // namespace

// Meant to run once per item: each call adds its handlers again, and a press would then be handled
// twice.
void OrderRequireItem::Init(int chessId) {
    _chessId = chessId;
    Child<ChessWebpImage>("Icon")->SetChessId(chessId);
    Get<ZDButton>()->OnClickedEvent += Bind(this, &OrderRequireItem::ShowChessInfoView);
    Child<ZDButton>("InStore")->OnClickedEvent += Bind(this, &OrderRequireItem::GetChessFromStore);
}

void OrderRequireItem::UpdateStatus(EOrderRequireStatus status) {
    _status = status;
    for (const auto& [shownFor, mark] : kMarks) {
        Stagecraft::Show(Node(), mark, shownFor == status);
    }
}

// Sets this one mark without touching `_status`, so the next UpdateStatus decides it anew.
void OrderRequireItem::UpdateStoreSell() {
    Stagecraft::Show(Node(), "Sell", MergeData::Current().IsStoreSell(_chessId));
}

void OrderRequireItem::ShowChessInfoView() {
    const GuideMainData& guides = GuideMainData::Instance();
    const bool isAskedFor = guides.HasMergeGuide(GuideID::MergeChessInfo);
    // While another merge guide runs, the press is ignored.
    if (guides.HasMergeGuide() && !isAskedFor) {
        return;
    }
    ItemInfo::OpenOrdered(_chessId);
    // A hairy item has a view of its own, which is not what the guide asks to be seen.
    if (isAskedFor && !MergeHelper::IsHairyChessId(_chessId)) {
        guides.GuideFinish(GuideID::MergeChessInfo);
    }
}

void OrderRequireItem::GetChessFromStore() {
    MergeData& merge = MergeData::Current();
    if (_chessId == -1) {
        return;
    }
    if (merge.ReturnEmptySlotId() == -1) {
        return SayBoardIsFull(Node().Position());
    }
    const int slotId = merge.FindNearestEmptySpace();
    const int itemId = merge.GetItemIdFromStoreByChessid(_chessId);
    // Fetched before the removal below, since the board still needs the item's data afterwards.
    const ChessPtr item = merge.GetChessDataFromStore(itemId);
    // The checks all precede the removal, so a missing item or slot leaves the storehouse as it
    // was.
    if (slotId == -1 || !item) {
        return;
    }
    const Ref<BoardSlotPage>& board = BoardSlotPageMgr::Page();
    merge.TakeOutChessFromStore(itemId);
    board->TakeOutFromStorehouse(slotId, item);
    // Saved after both moves, so the stored state has the item in its new place.
    merge.Save();
    board->CheckFromStoreChessShow();
}

}  // namespace Game
