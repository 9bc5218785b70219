/*
 * Plays the merge board with seeded random actions and checks that the cells shown and the game's
 * records stay in step. Each act either answers an open popup or does one thing to the board, such
 * as a drag, a tap, a jump of the clock or a restock. Cells and records are compared after every
 * act; after each round of 150 the popups are closed, and the items must then lie still in their
 * cells.
 */
#include "app/views/AlertManager.h"
#include "engine/core/Random.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/chess/ChessBase.h"
#include "merge/config/ChessConf.h"
#include "playtest/Inspector.h"
#include "support/MergeTest.h"

namespace Game {
namespace {

using Playtest::Driver;
using Playtest::MergePlayer;

/// Hasty fingers on a board that is kept stocked with every kind of item, most of which a player meets only late.
class MergeRandomPlay : public MergeTest, public testing::WithParamInterface<int> {
protected:
    MergeRandomPlay() : MergeTest({.Seed = static_cast<uint64_t>(GetParam())}) {}

    int AnyCell() { return _dice.Range(0, MergeHelper::kSlotCount); }

    /// Puts down twins, or a producer and what it asks for.
    void Restock() {
        const auto chains = ChessConf::Get().GetChessTypeIdDic().Values();
        const ChessBaseItem& row = *_dice.Pick(_dice.Pick(chains));
        // An item with two or more requirements gets the last one as its partner: with
        // requirements {a, b}, the item and b are put down. With one or none, the item is put down
        // twice.
        const int partner = row.Requirements.size() > 1 ? row.Requirements.back() : row.ChessId;
        for (const int chessId : {row.ChessId, partner}) {
            if (const int cell = Merge().ReturnEmptySlotId(); cell != -1) {
                BoardSlotPageMgr::Page()->CreateItemFlyToBoard({}, cell, chessId);
            }
        }
    }

    void TapAnyOf(std::initializer_list<const char*> paths) {
        for (const char* path : paths) {
            // The coin is tossed last, for a node that can be tapped, and the first success ends
            // the search: a call makes at most one tap, and perhaps none.
            if (const auto node = Driver::Find(path); node && Playtest::Inspector::TapPoint(*node) && _dice.Bool()) {
                return Play.Tap(*Playtest::Inspector::TapPoint(*node));
            }
        }
    }

    void Act() {
        if (AlertManager::Instance().IsHavePopView()) {
            TapAnyOf({"ScissorsBtn", "UpgradeBtn", "ConfirmBtn", "Result2", "PokeBubbleView/PokeBtn",
                      "FinishOrderView/PlayBtn", "StoreChessItem"});
            // Asked again because the tap above may have closed the popup, and Back would then act
            // on the board's page.
            if (AlertManager::Instance().IsHavePopView() && _dice.Chance(0.2f)) {
                Play.Back();
            }
            return;
        }
        const int cell = AnyCell();
        // The cell itself is left out, or an item could be its own twin; -1 means no match, and
        // the drag below goes to a random cell.
        const int twin = Merge().GetIdInMapNoRepeat(At(cell), {cell});
        switch (_dice.Range(0, 10)) {
            case 0: return Restock();
            case 1: return Player.DragCell(cell, AnyCell());
            case 2:
            case 3: return Player.DragCell(cell, twin == -1 ? AnyCell() : twin);
            case 4: return Player.DragToStorehouse(cell);
            case 5: return Play.GetHost().Clock.Advance(_dice.Range(0, 600));
            case 6:
                Player.TapCell(cell);
                return TapAnyOf({"MergeTipRootLayer/CoinBtn", "PokeBtn", "OpenBtn", "SellBtn", "DeleteBtn"});
            case 7: return TapAnyOf({"WithDrawBtn", "OrderLayer/Finish", "RewardIcon", "InStore", "WareHouse"});
            default: return Player.UseCell(cell);
        }
    }

    static void ExpectCellsShowTheRecords() {
        for (int id = 0; id < MergeHelper::kSlotCount; ++id) {
            ASSERT_EQ(BoardSlotPageMgr::Page()->GetBoardSlot(id)->Data(), Merge().GetChessData(id)) << "cell " << id;
        }
        // The bubble counter is kept apart from the records, so it is checked against a fresh
        // count.
        const auto bubbles = std::ranges::count_if(Merge().ChessMap.Values(), &ChessBaseData::IsBubble);
        ASSERT_EQ(Merge().BubbleChessNumInBoard, bubbles);
    }

    static void ExpectItemsAtRest() {
        for (const auto& [id, item] : Merge().ChessMap) {
            const ChessBase& chess = *BoardSlotPageMgr::Page()->GetBoardSlot(id)->Chess();
            EXPECT_EQ(Vec2(chess.Node().LocalPosition()), Vec2(0)) << item->Id << " on cell " << id;
            EXPECT_EQ(Vec2(chess.Node().LocalScale()), Vec2(1)) << item->Id << " on cell " << id;
            EXPECT_TRUE(chess.IsMove && chess.IsActiveAndEnabled()) << item->Id << " on cell " << id;
        }
    }

private:
    // Seeded like the game but drawn from separately, so a seed repeats the same choices.
    Random _dice{static_cast<uint64_t>(GetParam())};
};

TEST_P(MergeRandomPlay, KeepsTheCellsAndTheRecordsInStep) {
    MergePlayer::OpenShop();
    Give(PropID::Gold, 100000);
    Give(PropID::MergeEnergy, 1000);
    Enter();
    for (int round = 0; round < 10; ++round) {
        for (int act = 0; act < 150; ++act) {
            Act();
            ASSERT_TRUE(BoardSlotPageMgr::Page());
            ASSERT_NO_FATAL_FAILURE(ExpectCellsShowTheRecords());
        }
        // The condition does the work itself: each poll closes one popup and lets the game settle,
        // since closing one may bring up the next.
        Play.Until("the popups to be gone", [this] {
            if (AlertManager::Instance().IsHavePopView()) {
                Play.Back();
            }
            Settle();
            return !AlertManager::Instance().IsHavePopView();
        });
        Settle();
        ExpectItemsAtRest();
    }
}

// The upper end is left out: the seeds are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seeds, MergeRandomPlay, testing::Range(1, 4));

}  // namespace
}  // namespace Game
