/*
 * Runs the idle hints on the board and the marks on items that an order wants. The merge hint
 * draws two equal items at random and loops a small motion on both, kept in _nudges until
 * HideChessMergeTip stops them and puts the items back. The finger hint lives in the _figerTipGo
 * overlay, on a sort layer that depends on whether a merge guide is running. The order marks go
 * from an item id to the cells that hold it.
 */
#include "merge/board/BoardSlotPage.h"

#include "home/guides/GuideMainData.h"
#include "merge/chess/ChessBase.h"
#include "merge/config/Lists.h"
#include "merge/state/MergeData.h"
#include "merge/view/FingerTip.h"

namespace Game {
namespace {

Tween NudgeTowards(GameObject& item, Vec2 other) {
    constexpr int kNudges = 3;
    constexpr float kDistance = 0.1f;
    constexpr float kScale = 1.1f;
    constexpr float kSeconds = 0.5f;
    constexpr float kHoldSeconds = 0.1f;
    constexpr float kRestSeconds = 1.5f;
    // A step of 0.1 in the other cell's direction, whatever the distance. LocalMove can take it as
    // a target because the item rests at local zero.
    const Vec2 reach = Normalized(other - Vec2(item.Position())) * kDistance;
    const Tween motion = Tween::Sequence(item);
    for (int nudge = 0; nudge < kNudges; ++nudge) {
        motion.Append(Tween::LocalMove(item, reach, kSeconds))
            .Join(Tween::Scale(item, kScale, kSeconds))
            .AppendInterval(kHoldSeconds)
            .Append(Tween::LocalMove(item, Vec2(0), kSeconds))
            .Join(Tween::Scale(item, 1.f, kSeconds));
    }
    // One round lasts 3 × (0.5 + 0.1 + 0.5) + 1.5 = 4.8 seconds and repeats until the motion is
    // killed.
    return motion.AppendInterval(kRestSeconds).Loops(kForever);
}

}  // namespace

std::optional<std::pair<int, int>> BoardSlotPage::RandomTwoSameChessSlotId() const {
    OrderedMap<int, std::vector<int>> cellsByItem;
    for (const Ref<BoardSlot>& cell : _slots) {
        const ChessPtr item = cell->Data();
        if (cell->IsNormalStatusChess() && item->Type >= EChessType::TravelBox && !item->IsMaxLevel() &&
            !MergeHelper::IsTapChess(*item)) {
            cellsByItem[item->Id].push_back(cell->SlotId());
        }
    }
    // An id found in a single cell makes no pair. With one id in cells 5, 9 and 20 and another in
    // cell 7 alone, the first group stays, and the shuffle below yields two of its three cells.
    auto groups = Lists::Where(cellsByItem.Values(), [](const std::vector<int>& cells) { return cells.size() > 1; });
    if (groups.empty()) {
        return std::nullopt;
    }
    std::vector<int>& cells = Random::Decor().Pick(groups);
    Random::Decor().Shuffle(cells);
    return std::pair(cells[0], cells[1]);
}

bool BoardSlotPage::ShowChessMergeTip() {
    HideChessMergeTip();
    const auto pair = RandomTwoSameChessSlotId();
    // A pair that takes in the corner cell 0 is not hinted.
    if (!pair || pair->first < 1 || pair->second < 1) {
        return false;
    }
    // The pair is walked both ways: 5 and 9 give 5 towards 9, then 9 towards 5.
    for (const auto& [id, otherId] : {*pair, std::pair(pair->second, pair->first)}) {
        GameObject& item = _slots[id]->Chess()->Node();
        _nudges.push_back({item, NudgeTowards(item, ReturnSlotPos(otherId))});
    }
    return true;
}

void BoardSlotPage::HideChessMergeTip() {
    // A killed motion can leave the item shifted or enlarged, so both are reset by hand. The list
    // is emptied first, so a second call finds nothing to do.
    for (const auto& [item, motion] : std::exchange(_nudges, {})) {
        motion.Kill();
        if (item) {
            item->SetLocalPosition(Vec3(0));
            item->SetLocalScale(1.f);
        }
    }
}

bool BoardSlotPage::ShowProductTip() {
    constexpr Vec2 kOffset{0.7f, -0.5f};
    constexpr float kScale = 0.5f;
    const MergeData& merge = MergeData::Current();
    // A reward box goes first. If both searches give -1, GetBoardSlot returns null and no finger
    // is shown.
    const int box = merge.RandomRewardProductSlotId();
    const BoardSlot* cell = GetBoardSlot(box != -1 ? box : merge.RandomOrderNeedProductSlotId());
    if (!cell || cell->IsEmpty()) {
        return false;
    }
    GameObject& finger = _figerTipGo.Show(cell->Node());
    finger.SetLocalPosition(kOffset);
    finger.SetLocalScale(kScale);
    // Must follow Show, since UpdateSortLayer returns at once without a finger.
    UpdateSortLayer();
    return true;
}

void BoardSlotPage::UpdateSortLayer() const {
    if (!_figerTipGo) {
        return;
    }
    if (const Ref<FingerTip> finger = _figerTipGo->Find<FingerTip>(".")) {
        finger->ChangeSortLayer(GuideMainData::Instance().HasMergeGuide() ? "OverGameAlert" : "OverGameUI");
    }
}

void BoardSlotPage::JudgeChessShowFinishInMap(int chessId) const {
    if (MergeData::Current().IsHaveChessInOrder(chessId)) {
        ShowAllFinishChess(chessId);
    } else {
        HideAllFinishChess(chessId);
    }
}

void BoardSlotPage::ShowAllFinishChess(int chessId) const {
    // These ids are cell numbers, while chessId names the item.
    for (const int id : MergeData::Current().ReturnIdsInChessMap(chessId)) {
        ShowChessFinishInMap(id);
    }
}

void BoardSlotPage::HideAllFinishChess(int chessId) const {
    for (const int id : MergeData::Current().ReturnIdsInChessMap(chessId)) {
        HideChessFinishInMap(id);
    }
}

void BoardSlotPage::ShowChessFinishInMap(int slotId) const {
    if (BoardSlot* cell = GetBoardSlot(slotId)) {
        cell->ShowChessFinishOrder();
    }
}

void BoardSlotPage::HideChessFinishInMap(int slotId) const {
    if (const BoardSlot* cell = GetBoardSlot(slotId)) {
        cell->HideChessFinishOrder();
    }
}

void BoardSlotPage::HideSlotFinishBg(int slotId) const {
    if (const BoardSlot* cell = GetBoardSlot(slotId)) {
        cell->HideFinishBg();
    }
}

}  // namespace Game
