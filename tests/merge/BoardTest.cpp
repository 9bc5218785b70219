/*
 * Plays the merge board by taps, drags and button presses, then compares the cells, the item
 * states and the player's holdings with what the rules allow. A test first places its locked,
 * hidden or bubbled items with Put, then opens the board with Enter and the loose items, and only
 * then acts. Many call Crash before the last checks, so those look at what was saved and not at
 * what the screen showed. Cells are numbered row by row, seven to a row, so cell 13 ends the
 * second row and cell 14 starts the third.
 */
#include "engine/render/SpriteRenderer.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/chess/ChessBase.h"
#include "merge/items/ChessFactory.h"
#include "merge/scene/CellActions.h"
#include "merge/view/ChessWebpRenderer.h"
#include "playtest/Inspector.h"
#include "support/MergeTest.h"

namespace Game {
namespace {

using Playtest::Driver;
using enum ChessItemStatus;

// Within a chain the next level is the next number: two of 300101 merge into 300102.
constexpr int kTag = 300101;
constexpr int kCroissant = 300305;
// Nothing follows this one, so dropping it on its like does not merge them.
constexpr int kTopOfChain = 300110;
constexpr int kScissors = 100501;
constexpr int kOpal = 100601;

using MergeBoard = MergeTest;

TEST_F(MergeBoard, ADropMergesMovesSwapsOrGoesBack) {
    Put({{21, kCroissant}}, Lock);
    Put({{28, kTag}}, Hide);
    Enter({{0, kTag}, {1, kTag}, {7, kTopOfChain}, {8, kTopOfChain}, {14, kTag}, {15, kCroissant}});

    // The first drag merges the tags into a 300102 on cell 1, and the second moves that to the
    // empty cell 6. The third brings two tops of a chain together, which stay two.
    Drag(0, 1);
    Drag(1, 6);
    Drag(7, 8);
    // Two different loose items change places, which leaves the tag on 15. The next two drags take
    // it to a locked croissant and to a hidden tag, and both times it goes back to 15.
    Drag(14, 15);
    Drag(15, 21);
    Drag(15, 28);

    Crash();
    EXPECT_EQ(Board(), (Layout{{6, kTag + 1},
                               {7, kTopOfChain},
                               {8, kTopOfChain},
                               {14, kCroissant},
                               {15, kTag},
                               {21, kCroissant},
                               {28, kTag}}));
}

TEST_F(MergeBoard, ASwapTakesTheItemsOutOfTheirFlightsAndGlidesBothFromTheFinger) {
    const struct {
        const char* flight;
        // The lambdas capture nothing, so they convert to plain function pointers. Each starts its
        // flight on the cell that is dragged from.
        void (*launch)(BoardSlotPage& page, BoardSlot& cell);
        int arriving;
        bool isStillComing;
    } cases[] = {
        {"an undone sale",
         [](BoardSlotPage&, BoardSlot& cell) { cell.CreateChessOnBoardByWithDrawSell(ChessFactory::CreateData(kTag)); },
         kTag, true},
        // It looks like the level that was tapped for until it lands.
        {"an assisted product",
         [](BoardSlotPage& page, BoardSlot& cell) {
             page.CreateItemFlyToBoardByEnergyAssist(Vec3(0), cell.SlotId(), kTag, EnergyAssistType::Double);
         },
         kTag + 1, false},
    };
    Enter();
    BoardSlotPage& page = *BoardSlotPageMgr::Page();
    BoardSlot& from = *page.GetBoardSlot(0);
    BoardSlot& to = *page.GetBoardSlot(1);
    for (const auto& [flight, launch, arriving, isStillComing] : cases) {
        SCOPED_TRACE(flight);
        // The target holds another kind of item, so the drop has to swap and cannot merge.
        to.CreateChessOnBoard(ChessFactory::CreateData(kCroissant));
        launch(page, from);
        // Two steps leave the item in mid-flight. Its position is kept below, before the drag
        // changes it.
        Play.Step(2);
        const Ref<ChessBase> flying = from.Chess();
        const Ref<ChessBase> displaced = to.Chess();
        const Vec3 finger = flying->Node().Position();
        ASSERT_EQ(flying->ID(), arriving);

        // The drop is handed straight to the page, with no finger movement before it, so the item
        // is taken exactly where its flight had brought it.
        page.DragMethod(from, &to);
        EXPECT_FALSE(from.IsFly());
        // The picture of the undone sale still flies to the cell, which waits for it.
        EXPECT_EQ(from.IsInMove(), isStillComing);
        EXPECT_TRUE(flying->Node().IsActiveSelf());
        // The picture has to show the item's real id at once. The assisted product, for one,
        // looked a level lower while it flew.
        EXPECT_EQ(flying->Node().Find<ChessWebpRenderer>("Picture")->ChessId(), flying->ID());
        // The displaced item starts its glide from where the dragged one was, not from its own
        // cell, and ends on the cell that was left.
        EXPECT_LT(glm::length(displaced->Node().Position() - finger), 1e-4f);
        Settle();
        EXPECT_LT(glm::length(displaced->Node().Position() - from.Position()), 1e-4f);
        EXPECT_EQ(Board(), (Layout{{0, kCroissant}, {1, arriving}}));
        // Both cells are emptied so that the next case can fill them again.
        from.TurnToEmpty();
        to.TurnToEmpty();
    }
}

TEST_F(MergeBoard, TheMarksOfACellFollowWhatItHolds) {
    Enter({{0, kTag}});
    BoardSlot& cell = *BoardSlotPageMgr::Page()->GetBoardSlot(0);
    const auto background = [&] { return cell.Node().Find("Board_FinishBg"); };
    cell.ShowFinishBg();
    EXPECT_TRUE(background()->IsActiveSelf());
    cell.Chess()->Node().SetActive(false);
    // Hiding the item does not touch the mark by itself. It is worked out again when ShowFinishBg
    // is called.
    cell.ShowFinishBg();
    EXPECT_FALSE(background()->IsActiveSelf());

    // The merge effect brings back at once an item that is on its way back from a sale.
    BoardSlot& returning = *BoardSlotPageMgr::Page()->GetBoardSlot(1);
    returning.CreateChessOnBoardByWithDrawSell(ChessFactory::CreateData(kCroissant));
    ASSERT_TRUE(returning.IsFly());
    returning.ShowMergeEffect();
    EXPECT_FALSE(returning.IsFly());
    EXPECT_TRUE(returning.Chess()->Node().IsActiveSelf());

    // The finger stays on the layer of the guide that first showed it.
    cell.ShowTip("TopLayer");
    cell.ShowTip("OverGameAlert");
    const Ref<GameObject> finger = cell.Node().Find("Finger_Tip_merge");
    ASSERT_TRUE(finger);
    EXPECT_EQ(finger->LocalPosition(), Vec3(0.88f, -0.88f, 0));
    for (const Ref<SpriteRenderer>& sprite : finger->GetAllInChildren<SpriteRenderer>(Search::All)) {
        EXPECT_EQ(sprite->SortingLayerName(), "TopLayer");
    }
}

TEST_F(MergeBoard, MergingIntoALockedItemOpensTheBoxesBesideIt) {
    Put({{13, kTag}}, Lock);
    Put({{6, kTag}, {12, kTag}, {14, kTag}, {19, kTag}}, Hide);
    Enter({{40, kTag}});

    Drag(40, 13);

    EXPECT_EQ(At(13), kTag + 1);
    // Cell 13 is the last of its row, so 6 above and 12 to its left go from hidden to locked. Cell
    // 14 is next in number but starts the following row, and 19 touches only by a corner, so both
    // stay hidden.
    for (const auto& [cell, status] : {std::pair(13, Normal), {6, Lock}, {12, Lock}, {14, Hide}, {19, Hide}}) {
        EXPECT_EQ(Merge().GetChessData(cell)->Status, status) << cell;
    }
}

TEST_F(MergeBoard, TheNearestFreeCellIsTheFirstOfItsRing) {
    Enter({{0, kTag}, {16, kTag}, {17, kTag}, {24, kTag}});
    EXPECT_EQ(BoardSlotPageMgr::Page()->ReturnCloseSlotID(0), 1);
    // The ring round 24 starts at 16, and 16 and 17 are taken, so 18 is the first free one.
    EXPECT_EQ(BoardSlotPageMgr::Page()->ReturnCloseSlotID(24), 18);
}

TEST_F(MergeBoard, TheIdleHintLeavesOutAPairInTheCornerCell) {
    Enter({{0, kTag}, {5, kTag}});
    EXPECT_FALSE(BoardSlotPageMgr::Page()->ShowChessMergeTip());

    // The same pair one cell further along is offered, so it is cell 0 that kept it out.
    Drag(0, 1);
    EXPECT_TRUE(BoardSlotPageMgr::Page()->ShowChessMergeTip());
}

TEST_F(MergeBoard, ToolsActOnlyOnceConfirmed) {
    Put({{30, kCroissant}}, Lock);
    Enter({{0, kScissors}, {10, kCroissant}, {62, kOpal}});
    const Layout before = Board();

    Drag(0, 10);
    Press("CancleBtn");
    // The cancelled scissors are back on their own cell and the croissant is whole.
    EXPECT_EQ(Board(), before);

    Drag(0, 10);
    Press("ScissorsBtn");
    Drag(62, 30);
    Press("UpgradeBtn");

    Crash();
    // The croissant on 10 is cut into two of the level below, which land on 2 and 3, the first
    // free cells of the ring round 10. Both tools are used up, and the opal has raised the item on
    // 30 by one level.
    EXPECT_EQ(Board(), (Layout{{2, kCroissant - 1}, {3, kCroissant - 1}, {30, kCroissant + 1}}));
    // The raised item was locked before, so the upgrade opens it too.
    EXPECT_TRUE(Merge().GetChessData(30)->IsNormal());
}

TEST_F(MergeBoard, ASaleIsUndoneUntilSomethingElseIsSelected) {
    Enter({{0, kCroissant}, {1, kTag}});
    Player.TapCell(0);
    Press("SellBtn");
    // Kept from the first sale, so that the second one can be checked against the same price after
    // the undo has taken the money back.
    const int price = Held(PropID::BuildGold);
    EXPECT_GT(price, 0);

    Press("WithDrawBtn");
    Settle();
    EXPECT_EQ(At(0), kCroissant);
    EXPECT_EQ(Held(PropID::BuildGold), 0);

    // The same item is sold again, but now another cell is selected. That takes the undo button
    // away, and the sale stands after the crash.
    Player.TapCell(0);
    Press("SellBtn");
    Player.TapCell(1);
    EXPECT_FALSE(Play.Find("WithDrawBtn"));
    Crash();
    EXPECT_EQ(Board(), (Layout{{1, kTag}}));
    EXPECT_EQ(Held(PropID::BuildGold), price);
}

TEST_F(MergeBoard, TheStorehouseTakesItemsAndPaysForMaterialsButNotForBubbles) {
    constexpr int kTimber = 100905;
    Put({{2, kTimber}}, Bubble);
    Enter({{0, kCroissant}, {1, kTimber}});
    for (const int cell : {0, 1, 2}) {
        Player.DragToStorehouse(cell);
        Settle();
    }
    EXPECT_EQ(Board(), (Layout{{2, kTimber}}));
    // Of the two timbers only the loose one paid. The one in the bubble stayed on its cell and
    // brought nothing.
    EXPECT_EQ(Held(PropID::Build_Wood), 1);

    Press("WareHouse");
    Press("StoreRow1/1/ChessRoot");
    Crash();
    // Taken out of the storehouse, the croissant lands on 56 = 8 × 7, the first cell of the bottom
    // row.
    EXPECT_EQ(At(56), kCroissant);
    EXPECT_TRUE(Merge().StoreChessDic.empty());
}

TEST_F(MergeBoard, ABoughtSlotIsSavedWithItsPrice) {
    Give(PropID::Gold, 5000);
    Enter();
    Press("WareHouse");
    Press("Lock/ButBtn");
    Crash();
    EXPECT_EQ(Merge().StoreNum, 8);
    EXPECT_LT(Held(PropID::Gold), 5000);
}

TEST_F(MergeBoard, TheFirstBubbleIsFreeTheNextCostsAndTheRestBurst) {
    Give(PropID::Gold, 5000);
    Put({{22, kCroissant}, {24, kCroissant}, {26, kCroissant}}, Bubble);
    Enter();

    Player.TapCell(22);
    Press("MergeTipRootLayer/CoinBtn");
    EXPECT_EQ(Held(PropID::Gold), 5000);
    // Selecting 24 before the time passes keeps its bubble whole. The one on 26 bursts meanwhile,
    // and 24 can still be bought.
    Player.TapCell(24);
    Pass(60);
    EXPECT_NE(At(26), kCroissant);
    Press("MergeTipRootLayer/CoinBtn");

    Crash();
    EXPECT_LT(Held(PropID::Gold), 5000);
    EXPECT_EQ(Merge().ReturnIdsInChessMap(kCroissant), (std::vector{22, 24}));
}

TEST_F(MergeBoard, ATipFloatsAboveItsCellButHangsBelowTheTopRowsClearOfTheOrders) {
    Put({{3, kCroissant}, {10, kCroissant}, {24, kCroissant}, {62, kCroissant}}, Bubble);
    Enter();
    // Cells 3 and 10 lie in the two top rows, 24 and 62 further down. A larger y is higher on the
    // screen, so a tip above its cell has the larger y.
    for (const auto& [cell, isAbove] : {std::pair(3, false), {10, false}, {24, true}, {62, true}}) {
        SCOPED_TRACE(cell);
        Player.TapCell(cell);
        const std::optional<Vec2> button = Playtest::Inspector::TapPoint(*Driver::Find("MergeTipRootLayer/CoinBtn"));
        ASSERT_TRUE(button);
        EXPECT_EQ(button->y > Playtest::MergePlayer::PointOf(cell).y, isAbove);
    }
}

TEST_F(MergeBoard, APopHitsTheBubbleThatWasAskedAbout) {
    Put({{22, kCroissant}, {26, kCroissant}}, Bubble);
    Enter();
    Player.TapCell(22);
    Press("MergeTipRootLayer/PokeBtn");
    Play.Tap("PokeBubbleView/PokeBtn");
    // Another bubble is selected as soon as the dialog is gone, while the pop may still be
    // running. It has to burst 22, which the dialog was about, and not the new selection.
    Play.Until("the dialog to go", [] { return !Driver::Find("PokeBubbleView"); });
    Player.TapCell(26);
    Settle();
    EXPECT_NE(At(22), kCroissant);
    EXPECT_EQ(At(26), kCroissant);
}

TEST_F(MergeBoard, NothingIsChargedForABubbleThatHasBurst) {
    Give(PropID::Gold, 5000);
    // The free purchase is used up first. Otherwise the gold would stay the same even if the burst
    // bubble were bought.
    Merge().FinishFreeBuyBubble();
    Put({{22, kCroissant}}, Bubble);
    Enter();
    Pass(60);
    // The purchase is called directly, as a press that comes after the bubble has burst.
    CellActions::BuyBubbleChess(22);
    EXPECT_EQ(Held(PropID::Gold), 5000);
}

class MergeBoardWithFailingVideos : public MergeTest {
protected:
    // The settings make every video fail to show, so WatchBtn brings no reward.
    MergeBoardWithFailingVideos() : MergeTest({.Settings = R"({"ads": {"show": "fail"}})"}) {}
};

TEST_F(MergeBoardWithFailingVideos, BubblesGoOnAfterwards) {
    constexpr int kCompass = 300104;
    Merge().SaveLastProduct(200104);
    Put({{22, kCompass}, {26, kCompass}}, Bubble);
    Enter();
    Play.Wait(5);
    Player.TapCell(22);
    Press("BubbleTip/WatchBtn");
    Pass(60);
    // Both bubbles have burst, the one whose video failed as well as the untouched one. A failed
    // video must not leave its bubble held back from bursting.
    EXPECT_EQ(Merge().GetChessNumInMap(kCompass), 0);
    EXPECT_NE(At(22), kCompass);
    EXPECT_NE(At(26), kCompass);
}

}  // namespace
}  // namespace Game
