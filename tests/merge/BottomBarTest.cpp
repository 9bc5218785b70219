/*
 * Taps pieces on the merge board and compares what the bottom bar then shows with the texts and
 * prices that the game's own lookups give. Pieces are laid out first, and Settle runs between a
 * tap on a cell and the look at the bar. The bubble test goes on to press the bar's button, then
 * checks the gold held and the state of the piece.
 */
#include "engine/ui/Text.h"
#include "merge/board/BoardFeedback.h"
#include "merge/scene/CellActions.h"
#include "support/MergeTest.h"

namespace Game {
namespace {

using Playtest::Driver;

constexpr int kCroissant = 300305;
// Starts at the bottom layer because Find and Press get it as it is, while Shown puts that prefix
// on by itself.
constexpr const char* kBubbleBar = "MergeBottomLayer/BubbleInfoItem";

using MergeBottomBar = MergeTest;

// A panel that is missing and one that is switched off both give "(hidden)", so a wrong panel
// fails as a readable text mismatch. Only the panel's own active flag is asked, not its parents'.
std::string Shown(const std::string& panel, const std::string& line = "ShowText") {
    const Ref<GameObject> node = Driver::Find(fmt::format("MergeBottomLayer/{}", panel));
    return node && node->IsActiveSelf() ? node->Child<Text>(line)->GetText() : "(hidden)";
}

// A meat grows by taps; the first levels sell for nothing and are thrown away instead.
TEST_F(MergeBottomBar, ATapToLevelItemSaysSoOnlyWhereItIsSold) {
    const struct {
        int chessId;
        const char* panel;
        const char* line;
    } cases[] = {
        {307201, "DeleteItem", "Checkerboard.Piece"},
        {307203, "SellItem", "Checkerboard.Click"},
        {307204, "SellItem", "Checkerboard.Piecemax"},
    };
    Enter({{20, cases[0].chessId}, {22, cases[1].chessId}, {24, cases[2].chessId}});
    // The cell goes up by 2 a row, 20, 22, 24, and must match the layout given to Enter above.
    for (int cell = 20; const auto& [chessId, panel, line] : cases) {
        SCOPED_TRACE(chessId);
        Player.TapCell(cell);
        Settle();
        EXPECT_EQ(Shown(panel), BoardFeedback::Text(line));
        cell += 2;
    }
}

TEST_F(MergeBottomBar, ABubbleCanBeKeptFromTheBarForItsPriceAndTheFirstForNothing) {
    Give(PropID::Gold, 5000);
    Put({{22, kCroissant}, {24, kCroissant}}, ChessItemStatus::Bubble);
    Enter();
    const int price = CellActions::BubblePrice(kCroissant);
    // With a price of 0 the free keep and the paid one would leave the same gold.
    ASSERT_GT(price, 0);

    Player.TapCell(22);
    Settle();
    EXPECT_EQ(Shown("BubbleInfoItem", "NormalRoot/ShowText"), BoardFeedback::Text("Checkerboard.Bubbletext_1"));
    EXPECT_TRUE(Driver::Find(fmt::format("{}/NoAds/CoinBtn/FreeTxt", kBubbleBar))->IsActive());
    Press(fmt::format("{}/NoAds/CoinBtn", kBubbleBar));
    EXPECT_EQ(Held(PropID::Gold), 5000) << "the first keep is free";
    EXPECT_TRUE(Merge().GetChessData(22)->IsNormal());

    Player.TapCell(24);
    Settle();
    EXPECT_EQ(Shown("BubbleInfoItem/NoAds", "CoinBtn/Num"), std::to_string(price));
    Press(fmt::format("{}/NoAds/CoinBtn", kBubbleBar));

    // The game is killed before the last checks, so they also show that the keep was saved.
    Crash();
    EXPECT_EQ(Held(PropID::Gold), 5000 - price);
    EXPECT_TRUE(Merge().GetChessData(24)->IsNormal());
    EXPECT_EQ(Merge().ReturnIdsInChessMap(kCroissant), (std::vector{22, 24}));
}

}  // namespace
}  // namespace Game
