/*
 * Builds the board's cells, fills them from the saved map, finds cells, moves the selection frame,
 * and shows items that are put back or taken out. Init has to run first, because lookups go
 * through _slots, which is empty until then. Items already in the saved map are shown through
 * WithDrawChessInMap, whereas those handed in from elsewhere are created on their cell, then
 * announced and saved through AnnounceRestored. Slots filled from the storehouse wait in the
 * shared Cache until CheckFromStoreChessShow plays their highlight.
 */
#include "merge/board/BoardSlotPage.h"

#include "app/util/Cache.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/chess/ChessBase.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeEvents.h"

namespace Game {

void BoardSlotPage::Awake() {
    Global<BoardSlotPageMgr>()._boardSlotPage = this;
}

void BoardSlotPage::Init() {
    if (_isInit) {
        return;
    }
    if (MergeData::Current().CheckMapErrorChess()) {
        MergeData::Current().Save();
    }
    InitBoard();
    InitChessMap();
    // Set before the event goes out, so that a listener asking IsBoardSlotInit gets true.
    _isInit = true;
    ZDEventCenter::Instance().PostEvent(MergeEvents::kInitMap);
}

void BoardSlotPage::InitBoard() {
    for (int id = 0; id < MergeHelper::kSlotCount; ++id) {
        _slots.push_back(Child<BoardSlot>(fmt::format("BoardSlotItem3D ({0})", id)));
        // The id equals the index in _slots, which GetBoardSlot and direct indexing depend on. A
        // second run would append the cells again; _isInit prevents that.
        _slots.back()->SetId(id);
    }
}

void BoardSlotPage::InitChessMap() {
    MergeData& merge = MergeData::Current();
    merge.InitializateChessMap();
    merge.CheckSlot46And53();
    for (const auto& [id, item] : merge.ChessMap) {
        WithDrawChessInMap(item, id);
    }
}

void BoardSlotPage::WithDrawChessInMap(const ChessPtr& data, int slotId) const {
    data->ConfInit();
    if (BoardSlot* cell = GetBoardSlot(slotId)) {
        cell->InitChessOnBoard(data);
    }
}

BoardSlot* BoardSlotPage::GetBoardSlot(int index) const {
    return index >= 0 && index < std::ssize(_slots) ? _slots[index].Get() : nullptr;
}

BoardSlotPos BoardSlotPage::GetBoardSlotPos(Vec2 world) const {
    return BoardSlotPos::GetBoardSlotPos(Node().ToLocal(world), Vec2(BoardSlotSize));
}

Vec2 BoardSlotPage::ReturnSlotPos(int index) const {
    const BoardSlot* cell = GetBoardSlot(index);
    // An unknown cell gives the origin, which a caller cannot tell from a real position.
    return cell ? Vec2(cell->Position()) : Vec2(0);
}

// Distance is counted in rings, the larger of the two offsets: a cell at offset (1, 1) is in ring
// 1 and beats one at (0, 2) in ring 2. The strict comparison keeps the earlier cell on a tie.
// Without a free cell the result is -1.
int BoardSlotPage::ReturnCloseSlotID(int id) const {
    int nearest = -1;
    int nearestRing = MergeHelper::kSlotCount;
    for (const Ref<BoardSlot>& cell : _slots) {
        const Vec2i offset =
            MergeHelper::GetMergeCellPosBySlot(cell->SlotId()) - MergeHelper::GetMergeCellPosBySlot(id);
        // The cell itself belongs to the first ring.
        const int ring = std::max({std::abs(offset.x), std::abs(offset.y), 1});
        if (cell->IsEmpty() && ring < nearestRing) {
            nearest = cell->SlotId();
            nearestRing = ring;
        }
    }
    return nearest;
}

int BoardSlotPage::ReturnEmptySlotId() const {
    const auto cell = std::ranges::find_if(_slots, [](const Ref<BoardSlot>& slot) { return slot->IsEmpty(); });
    return cell == _slots.end() ? -1 : (*cell)->SlotId();
}

BoardSlot* BoardSlotPage::GetClosetWareHouseSlot() const {
    // Nearness here is scan order, not a measured distance: the last row is searched from column 0
    // to its end before the row before it. Init must have run, since the cells are used without a
    // null check.
    for (int row = MergeHelper::BoardSlotRow - 1; row >= 0; --row) {
        for (int col = 0; col < MergeHelper::BoardSlotCol; ++col) {
            BoardSlot* cell = GetBoardSlot(MergeHelper::SlotAt(row, col));
            // A top material let go over the storehouse is paid out into the bag and kept as no item, so the guide
            // that asks to store it could show nothing stored.
            if (cell->IsNormalStatusChess() && cell->Chess()->IsMove &&
                MergeHelper::IsAllowToWareHouse(cell->Data().get()) &&
                !MergeHelper::IsMaxLevelBuildObj(cell->Data().get())) {
                return cell;
            }
        }
    }
    return nullptr;
}

std::vector<Vec3> BoardSlotPage::GetRewardPosListBySlotIdList(const std::vector<int>& slotIds, Vec3 rewardBox) const {
    std::vector<Vec3> positions;
    positions.reserve(slotIds.size());
    for (const int id : slotIds) {
        positions.push_back(id < 0 ? rewardBox : Vec3(ReturnSlotPos(id), 0));
    }
    return positions;
}

void BoardSlotPage::ShowBoardLine(BoardSlot& cell) {
    for (const Ref<BoardSlot>& other : _slots) {
        // The cell itself is skipped, so framing a chosen cell again leaves it chosen.
        if (other->IsChosen && other != &cell) {
            other->CancelPickOn();
        }
    }
    _boardLine.Show(cell.Node());
    cell.HidenTip();
    OnShowButtomInfo.Run(cell.SlotId());
}

void BoardSlotPage::Select(BoardSlot& cell) {
    ShowBoardLine(cell);
    SetBoardSlotIsClick(cell);
}

void BoardSlotPage::CancelBoardLine() {
    _boardLine.SetVisible(false);
    for (const Ref<BoardSlot>& cell : _slots) {
        if (cell->IsChosen) {
            cell->CancelPickOn();
        }
    }
}

void BoardSlotPage::CancelBoardLine(int slotId) {
    if (BoardSlot* cell = GetBoardSlot(slotId)) {
        cell->CancelPickOn();
        // The frame may sit on another cell by now, and then it stays.
        if (_boardLine && _boardLine->Parent() == &cell->Node()) {
            _boardLine.SetVisible(false);
        }
    }
}

void BoardSlotPage::SplashChessMapBySlotId(int slotId) {
    BoardSlot* cell = GetBoardSlot(slotId);
    // Acts just when the saved map has an item and the cell shows none, so an item already on
    // display is not set up twice.
    if (const ChessPtr item = MergeData::Current().GetChessData(slotId); item && cell && cell->IsEmpty()) {
        WithDrawChessInMap(item, slotId);
        SplashOrderStatus(item->Id);
    }
}

void BoardSlotPage::DeleteChess(int slotId) {
    if (BoardSlot* cell = GetBoardSlot(slotId)) {
        cell->TurnToEmpty();
    }
}

void BoardSlotPage::SellChess(int slotId) {
    if (BoardSlot* cell = GetBoardSlot(slotId)) {
        cell->TurnToSold();
    }
}

void BoardSlotPage::DeleteChessByWithDraw(int slotId) {
    if (BoardSlot* cell = GetBoardSlot(slotId)) {
        cell->TurnToEmptyByWithDraw();
    }
}

void BoardSlotPage::WithDrawChess(int slotId) {
    if (const ChessPtr item = slotId == -1 ? nullptr : MergeData::Current().GetChessData(slotId)) {
        WithDrawChessInMap(item, slotId);
    }
}

void BoardSlotPage::WithDrawChess(int slotId, const ChessPtr& data) {
    data->ConfInit();
    // A bad slot throws std::out_of_range here, unlike the lookups through GetBoardSlot, which
    // skip it.
    _slots.at(slotId)->CreateChessOnBoard(data);
    AnnounceRestored(data->Id);
}

void BoardSlotPage::WithDrawSellChess(int slotId, const ChessPtr& data) {
    data->ConfInit();
    _slots.at(slotId)->CreateChessOnBoardByWithDrawSell(data);
    AnnounceRestored(data->Id);
}

void BoardSlotPage::TakeOutFromStorehouse(int slotId, const ChessPtr& data) {
    WithDrawChess(slotId, data);
    Select(*_slots.at(slotId));
    Cache::Instance().FromStoreSlotList.push_back(slotId);
}

void BoardSlotPage::AnnounceRestored(int chessId) const {
    SplashOrderStatus(chessId);
    // Saving comes last, so that changes from the recycle check are stored as well.
    MergeData::Current().JudgeRecycleOrder(chessId);
    MergeData::Current().Save();
}

void BoardSlotPage::CheckFromStoreChessShow() const {
    // The exchange takes the list and leaves it empty, so a later call does not highlight the same
    // entries again.
    for (const int id : std::exchange(Cache::Instance().FromStoreSlotList, {})) {
        if (BoardSlot* cell = GetBoardSlot(id)) {
            cell->ShowFromStoreChessEff();
        }
    }
}

void BoardSlotPage::CheckDeleteHairyChessInMap() {
    for (const Ref<BoardSlot>& cell : _slots) {
        // The empty test comes first, because the id is read through the cell's item.
        if (!cell->IsEmpty() && MergeHelper::IsHairyChessId(cell->Data()->Id)) {
            cell->TurnToEmpty();
        }
    }
}

void BoardSlotPage::SplashSlotChessCd(int slotId) const {
    if (const BoardSlot* cell = GetBoardSlot(slotId); cell && !cell->IsEmpty()) {
        cell->Chess()->SplashCdClock();
    }
}

}  // namespace Game
