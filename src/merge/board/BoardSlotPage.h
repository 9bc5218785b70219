#pragma once

#include <optional>

#include "framework/widgets/ZDNode.h"
#include "merge/board/BoardSlot.h"
#include "merge/board/BoardSlotPos.h"

namespace Game {

/// The merge board: its 63 cells, what a drop on one of them does, and how new items reach them.
/// The items themselves live in the merge state; the cells keep its map in step with what they show.
class BoardSlotPage final : public ZDNode {
public:
    /// With an item id, when such an item has come or gone.
    Event<int> OnNewChessSplashOrder;
    // With a cell.
    Event<int> OnShowButtomInfo;
    Event<int> OnShowMergeTip;
    Event<int> OnNewChessToSlot;
    Event<int> OnProduceNewChessToSlot;
    Event<int> OnFinishOrderBySlotId;
    Event<> OnShowDefaultButtomInfo;
    Event<> OnSplashButtonInfo;

    /// Fills the cells from the saved board, once.
    void Init();
    bool IsBoardSlotInit() const { return _isInit; }

    // Finding cells. Null, or -1, when there is none.
    BoardSlot* GetBoardSlot(int index) const;
    BoardSlotPos GetBoardSlotPos(Vec2 world) const;
    BoardSlot* CheckInBoardSlot(Vec2 world) const { return GetBoardSlot(GetBoardSlotPos(world).GetIndex()); }
    Vec2 ReturnSlotPos(int index) const;
    /// The free cell nearest to this one; of equally near ones, the first in reading order.
    int ReturnCloseSlotID(int id) const;
    int ReturnEmptySlotId() const;
    /// The storable item nearest to the storehouse, for its guide.
    BoardSlot* GetClosetWareHouseSlot() const;
    /// A cell of -1 stands for the reward box.
    std::vector<Vec3> GetRewardPosListBySlotIdList(const std::vector<int>& slotIds, Vec3 rewardBox) const;

    // The selection.
    void ShowBoardLine(BoardSlot& cell);
    /// Frames a cell, and makes the next tap on it use its item.
    void Select(BoardSlot& cell);
    static void SetBoardSlotIsClick(BoardSlot& cell) { cell.IsChosen = true; }
    void CancelBoardLine();
    void CancelBoardLine(BoardSlot& targeSlot) { CancelBoardLine(targeSlot.SlotId()); }
    void CancelBoardLine(int slotId);
    void ShowDefaultButtomInfo() const { OnShowDefaultButtomInfo.Run(); }
    void SplashBottomInfo() const { OnSplashButtonInfo.Run(); }
    void ShowMergeTip(const BoardSlot& cell) const { OnShowMergeTip.Run(cell.SlotId()); }
    void SplashOrderStatus(int chessId) const { OnNewChessSplashOrder.Run(chessId); }

    // Items that come from, or go to, somewhere off the board.
    /// Shows an item that was put straight into the saved board.
    void SplashChessMapBySlotId(int slotId);
    void DeleteChess(int slotId);
    /// Empties the cell of an item that the bottom bar has sold or deleted.
    void SellChess(int slotId);
    void DeleteChessInButtomItem(int slotId) { SellChess(slotId); }
    void DeleteChessByWithDraw(int slotId);
    void WithDrawChess(int slotId, const ChessPtr& data);
    /// Shows again the item that the saved board holds for a cell.
    void WithDrawChess(int slotId);
    void WithDrawSellChess(int slotId, const ChessPtr& data);
    void TakeOutFromStorehouse(int slotId, const ChessPtr& data);
    /// Highlights what has come out of the storehouse since the last call.
    void CheckFromStoreChessShow() const;
    void CheckDeleteHairyChessInMap();
    /// Redraws an item whose wait was cut short.
    void SplashSlotChessCd(int slotId) const;

    // Drops and taps (BoardSlotPage.Drop.cpp).
    /// Resolves a drop, and saves. The target is null off the board.
    void DragMethod(BoardSlot& curSlot, BoardSlot* tarSlot);
    /// Whether a drop here would merge, feed or use the dragged item.
    static bool WouldAct(const BoardSlot& curSlot, const BoardSlot& tarSlot);
    void MoveChess(BoardSlot& curSlot, BoardSlot& tarSlot);
    void SwapChess(BoardSlot& curSlot, BoardSlot& tarSlot);
    void ReturnChess(BoardSlot& curSlot);
    static void DoubleClick(BoardSlot& tarSlot);
    /// Makes a cell glow for a few seconds.
    static void SetSlotLight(BoardSlot& tarSlot);
    void OnScissorsChess(BoardSlot& curSlot, BoardSlot& tarSlot);
    void OnUpgradeChess(BoardSlot& curSlot, BoardSlot& tarSlot);
    void UnlockChess(BoardSlot& curSlot, BoardSlot& tarSlot);
    /// Shows the opening of the covers around a cell.
    void ClearAroundChessHideStatus(int slotId) const;

    // New items (BoardSlotPage.Spawn.cpp). Each is on the saved board from the start of its flight.
    void CreateItemFlyToBoard(Vec3 startPosition, int slotId, int chessId);
    void CreateItemFlyToBoardByProduct(Vec3 startPosition, int slotId, int chessId);
    /// False when an order wants the very product, which is then given as it is with the extra energy paid back: such a
    /// flight is followed by nothing of the producer's own.
    bool CreateItemFlyToBoardByEnergyAssist(Vec3 startPosition, int slotId, int chessId, EnergyAssistType assist);
    void CreateBubbleItemFlyToBoard(Vec3 startPosition, int slotId, int chessId);
    /// Reads the stored setting, not the wallet.
    static bool ReturnEnergyStats();
    /// The bubble and the build gold that a merge may bring.
    void ProduceChessReward(int chessId, int slotId);
    static bool CouldProduceBubble(int chessId);
    void ProduceBubble(int chessId, int slotId);
    void ProduceBuildGold(int chessId, int slotId);
    void PokeBubble(int slotId);
    void GetBubbleChess(int slotId);
    void StopBubbleCD(int slotId) const;
    void ResumeBubbleCD(int slotId) const;

    // Idle hints and order marks (BoardSlotPage.Hints.cpp).
    std::optional<std::pair<int, int>> RandomTwoSameChessSlotId() const;
    /// Nudges two equal items towards each other; false if there are none.
    bool ShowChessMergeTip();
    void HideChessMergeTip();
    /// Points at a box or a useful producer; false if there is none.
    bool ShowProductTip();
    /// Lifts the finger above the guide overlay while a merge guide runs.
    void UpdateSortLayer() const;
    void HideProductTip() { _figerTipGo.Remove(); }
    /// Marks or unmarks all items of one id, by whether an order wants them.
    void JudgeChessShowFinishInMap(int chessId) const;
    void ShowAllFinishChess(int chessId) const;
    void HideAllFinishChess(int chessId) const;
    void ShowChessFinishInMap(int slotId) const;
    void HideChessFinishInMap(int slotId) const;
    void HideSlotFinishBg(int slotId) const;
    void FinishOrderBySlotId(int slotId) const { OnFinishOrderBySlotId.Run(slotId); }

protected:
    void Awake() override;

private:
    struct Nudge {
        Ref<GameObject> Item;
        Tween Motion;
    };

    void InitBoard();
    void InitChessMap();
    /// Shows a record that the saved board already holds.
    void WithDrawChessInMap(const ChessPtr& data, int slotId) const;
    void AnnounceRestored(int chessId) const;
    BoardSlot* BubbleAt(int slotId) const;

    bool TryUseTool(BoardSlot& curSlot, BoardSlot& tarSlot);
    void DropOnItem(BoardSlot& curSlot, BoardSlot& tarSlot);
    void Feed(BoardSlot& curSlot, BoardSlot& tarSlot);
    void MergeChess(BoardSlot& curSlot, BoardSlot& tarSlot);
    /// Raises an item one level where it stands, and calls back when that has been shown.
    void LevelUp(BoardSlot& cell, Action<> onShown);

    void SpawnProduct(Vec3 startPosition, int slotId, int drawnChessId, int chessId, Action<> onLanded);
    void AnnounceSpawn(int slotId, int chessId) const;
    void SpawnBeside(int slotId, int chessId, void (BoardSlotPage::*spawn)(Vec3, int, int));

    std::vector<Ref<BoardSlot>> _slots;
    bool _isInit = false;
    Overlay _boardLine{"BoardLine"};
    Overlay _figerTipGo{"Finger_Tip_merge"};
    std::vector<Nudge> _nudges;
};

/// How code outside the board reaches it.
class BoardSlotPageMgr {
public:
    /// Empty outside the merge scene.
    static const Ref<BoardSlotPage>& Page() { return Global<BoardSlotPageMgr>()._boardSlotPage; }

private:
    friend class BoardSlotPage;

    Ref<BoardSlotPage> _boardSlotPage;
};

}  // namespace Game
