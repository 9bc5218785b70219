/*
 * Plays the merge board through a scripted player and checks what items cost, produce, turn into
 * and leave behind. After a first test that compares two loads of the item table, the tests lay
 * out cells with Put or with the list given to Enter, act by taps, drags and button presses, then
 * read back board data, energy and currency. A state that play would take long to reach is written
 * straight into the item data, and two tests rewrite a row of the shared ChessConf table before
 * entering. Reads made after Crash show what had been stored by then.
 */
#include "engine/animation/Animation.h"
#include "engine/input/Screen.h"
#include "engine/render/Bitmap.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "merge/board/BoardFeedback.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/chess/ChessBase.h"
#include "merge/config/ChessConf.h"
#include "merge/items/FuncChessData.h"
#include "merge/items/ProduceItemData.h"
#include "merge/items/RequirementProduceData.h"
#include "playtest/Driver.h"
#include "support/MergeTest.h"

namespace Game {
namespace {

using Playtest::MergePlayer;

// Cells count along rows of seven, nine rows in all, so 31 = 4 * 7 + 3 is the centre and has all
// eight neighbours. Cell 23 = 3 * 7 + 2 is the one diagonally up and to the left.
constexpr int kMiddle = 31;
/// Where the first product of an item in the middle lands.
constexpr int kBeside = 23;
constexpr int kTrunk = 200104;
// Serves as filler and as the trunk's basic product; adding to the id gives higher levels, so kTag
// + 2 is two levels up.
constexpr int kTag = 300101;

class MergeItems : public MergeTest {
protected:
    // Looks the middle cell up on every call, so a call after Crash reads the data held then. It
    // checks nothing: the cell must hold a producing item.
    static ProduceItemData& Producer() { return *Merge().GetChessData(kMiddle)->As<ProduceItemData>(); }
    // Counts every occupied cell, the producer included: one producer with two products gives 3.
    static int Count() { return static_cast<int>(Board().size()); }
};

TEST_F(MergeItems, TheTableReadBesideTheRunIsTheOneReadInPlace) {
    ChessConf inPlace;
    ASSERT_TRUE(inPlace.LoadFile());
    const std::string path = inPlace.GetFilePath();
    // The runner passed in calls the read at once on this thread and returns an empty future, so
    // the result is ready before the second load and the test has no timing in it.
    Catalogue::Detail::ReadBeside(path, Catalogue::Detail::TypeOf<TableFile>(), [](const std::function<void()>& read) {
        read();
        return std::future<void>();
    });
    ChessConf ahead;
    ASSERT_TRUE(ahead.LoadFile());
    // The load above must already have taken the read-ahead result, which can be handed out only
    // once. Otherwise the comparison below would merely set two ordinary loads side by side.
    EXPECT_FALSE(Catalogue::TakeReadAhead<TableFile>(path));
    ASSERT_GT(ahead.ListItems().size(), 100u);
    EXPECT_EQ(ahead.ListItems(), inPlace.ListItems());
    EXPECT_EQ(ahead.GetChessTypeIdDic().size(), inPlace.GetChessTypeIdDic().size());
}

TEST_F(MergeItems, AProducerRestsAfterItsChargeUnlessTheWaitIsBought) {
    Give(PropID::Gold, 100);
    Put({{kMiddle, kTrunk}});
    Enter();
    Use(kMiddle);
    // Leaves one use in the charge, so of the next two taps only the first produces. With the
    // earlier tap that makes two products and two energy spent: 3 cells taken, 100 - 2 = 98.
    Producer().CurUseNum = Producer().MaxProduce() - 1;
    Use(kMiddle, 2);
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(Energy(), 98);

    Press("MergeTipRootLayer/CoinBtn");
    // The purchase must survive the restart on both sides: 25 gold gone and the producer usable
    // again.
    Crash();
    EXPECT_EQ(Held(PropID::Gold), 75);
    EXPECT_TRUE(Producer().IsHaveUseNum());
}

TEST_F(MergeItems, AFullBoardCostsNoEnergy) {
    for (int cell = 0; cell < 63; ++cell) {
        Put({{cell, cell == kMiddle ? kTrunk : kTag}});
    }
    Enter();
    Use(kMiddle);
    EXPECT_EQ(Energy(), 100);
    EXPECT_EQ(Producer().CurUseNum, 0);
}

TEST_F(MergeItems, TheAssistSkipsLevelsButNotOneThatIsOrdered) {
    Enter({{kMiddle, kTrunk}});
    Press("EnergyAssist");
    Press("EnergyAssist");
    Use(kMiddle);
    // With the assist pressed twice, one tap gives an item two levels up and costs four energy,
    // 100 - 96.
    EXPECT_EQ(At(kBeside), kTag + 2);
    EXPECT_EQ(Energy(), 96);

    // Once the basic item is on order, the same assist setting no longer skips it, and the tap
    // costs one energy again.
    Merge().OrderList.front()->Requirements = {kTag};
    Use(kMiddle);
    EXPECT_EQ(At(kBeside + 1), kTag);
    EXPECT_EQ(Energy(), 95);
}

TEST_F(MergeItems, AnAutoProducerFillsItsOwnNeighboursAndRefillsThem) {
    Enter({{7, 200304}});
    // Cell 7 is at the left edge, so it has five neighbours instead of eight: 0, 1, 8, 14 and 15.
    EXPECT_THAT(Board(), testing::ElementsAre(testing::Key(0), testing::Key(1), testing::Key(7), testing::Key(8),
                                              testing::Key(14), testing::Key(15)));
    Drag(8, 40);
    EXPECT_NE(At(8), -1);
    EXPECT_EQ(Energy(), 100);
}

TEST_F(MergeItems, AnAutoProducerThatWearsOutIntoAPartStops) {
    constexpr int kBugBox = 200304;
    // Edits the shared table row itself, before Enter, so the item wears out after two products
    // and then becomes the item one id lower.
    auto& row = const_cast<ChessBaseItem&>(*ChessConf::Get().GetChessBaseItem(kBugBox));
    row.MaxProduce = 2;
    row.Result = {ChessBaseItem::kTurnsInto, kBugBox - 1};
    Enter({{kMiddle, kBugBox}});
    // Frees a neighbouring cell, so that a lack of room cannot be what stops production during the
    // long wait. The count stays at 3: the part and its two products.
    Drag(kBeside, 0);
    Pass(3600);
    EXPECT_EQ(At(kMiddle), kBugBox - 1);
    EXPECT_EQ(Count(), 3);
}

TEST_F(MergeItems, WhatIsUsedUpLeavesItsProducts) {
    // Products differ from Taps where an item needs several taps for one product, as 303801 does
    // with four. Zero taps means the number is taken from the table.
    const struct {
        int Item, Taps, Products, Energy;
    } cases[] = {{100401, 8, 8, 0}, {302304, 6, 6, 6}, {303801, 4, 1, 4}, {102201, 1, 1, 0}, {101501, 0, 0, 0}};
    // The bindings name a copy of the row, which is why taps and products can be overwritten
    // although the array is const.
    for (auto [item, taps, products, energy] : cases) {
        SCOPED_TRACE(item);
        if (taps == 0) {
            taps = products = ChessConf::Get().GetChessMaxProduce(item);
        }
        MergePlayer::ClearBoard();
        Enter({{kMiddle, item}});
        // Energy carries over from one case to the next, so the cost is measured from here and not
        // from 100.
        const int energyBefore = Energy();
        Use(kMiddle, taps);
        EXPECT_EQ(At(kMiddle), -1);
        EXPECT_EQ(Count(), products);
        EXPECT_EQ(energyBefore - Energy(), energy);
        Press("ReturnHome");
        Play.UntilScene(SceneType::Room);
    }
}

TEST_F(MergeItems, SomeItemsTakeSeveralTaps) {
    constexpr int kSteak = 307201;
    Enter({{kMiddle, 201501}, {0, kSteak}});
    // Three taps yield nothing yet: the two items counted are the ones laid out. The fourth tap
    // adds the product.
    Use(kMiddle, 3);
    EXPECT_EQ(Count(), 2);
    Use(kMiddle);
    EXPECT_EQ(Count(), 3);

    Use(0, 5);
    EXPECT_EQ(At(0), kSteak + 3);
    // Covers both items: nine taps in all cost seven energy.
    EXPECT_EQ(Energy(), 93);
}

TEST_F(MergeItems, ChestsAreUnlockedOneAtATime) {
    constexpr int kChest = 101401;
    Enter({{kMiddle, kChest}, {0, kChest}});
    Use(kMiddle);
    Use(0);
    // The first chest tapped gets the flag even before the wait below, while the second chest's
    // tap has no effect as long as the first is busy.
    EXPECT_TRUE(Producer().IsFinishTask);
    EXPECT_FALSE(Merge().GetChessData(0)->As<ProduceItemData>()->IsFinishTask);

    Pass(300);
    Use(kMiddle, 4);
    EXPECT_EQ(At(kMiddle), -1);
    // The untouched chest in cell 0 plus four products.
    EXPECT_EQ(Count(), 5);
}

TEST_F(MergeItems, AGrillPullsItsMeatAndSparesWhatTakesThatCell) {
    Enter({{kMiddle, 307302}, {0, 307204}, {1, kTag}});
    Player.UseCell(kMiddle);
    // Follows the tap directly, so the tag lands in the cell the meat was pulled from while the
    // grill is still at work. The grill must use up the meat only, not whatever lies in cell 0 by
    // then.
    Drag(1, 0);
    EXPECT_EQ(Board(), (Layout{{0, kTag}, {kBeside, 307401}, {kMiddle, 307302}}));
    EXPECT_FALSE(Producer().IsGetRequirement);
}

TEST_F(MergeItems, AFedProducerWorksAndAChoosyOneChanges) {
    Put({{kMiddle, 312801}, {0, 311701}, {1, 311605}});
    Enter();
    Use(kMiddle, 3);
    // Unfed, the producer ignores the taps: the count is still the three items laid out.
    ASSERT_EQ(Count(), 3);
    Drag(1, 0);
    EXPECT_EQ(At(0), 312001);

    MergePlayer::Put(62, Producer().CurNeedRequirement);
    // Stores the item that was put straight into the data, so that it is there after the restart.
    Merge().Save();
    Crash();
    Enter();
    Drag(62, kMiddle);
    Use(kMiddle);
    EXPECT_EQ(At(kBeside), 312901);
}

TEST_F(MergeItems, AFedProducerFreesTheFedItemsCellAtOnceAndPlaysOnlyWhenFedByHand) {
    constexpr int kSmoker = 306801;
    // It fills its neighbours 0, 1, 8, 14 and 15 whenever they are free.
    constexpr int kBugBox = 200304;
    constexpr int kWorm = 306603;
    constexpr int kShrimp = 306604;
    const struct {
        const char* how;
        int producer;
        int fedFrom;
        bool isDropped;
    } cases[] = {{"pulled", kMiddle, 8, false}, {"dropped", 33, 14, true}};
    // All five neighbours of the auto producer are taken from the start, so it has room only where
    // a fed item leaves its cell.
    Put({{7, kBugBox}, {0, kTag}, {1, kTag}, {15, kTag}, {8, kWorm}, {14, kShrimp}});
    for (const auto& [how, producer, fedFrom, isDropped] : cases) {
        Put({{producer, kSmoker}});
        // Each smoker is made to want the item in its own source cell. The two wants differ, so
        // neither smoker can take the other's food.
        Merge().GetChessData(producer)->As<RequirementProduceData>()->CurNeedRequirement = At(fedFrom);
    }
    Enter();
    for (const auto& [how, producer, fedFrom, isDropped] : cases) {
        SCOPED_TRACE(how);
        if (isDropped) {
            Player.DragCell(fedFrom, producer);
        } else {
            Player.UseCell(producer);
        }
        Play.Step(2);
        EXPECT_NE(At(fedFrom), -1);
        const Ref<Animation> clips =
            BoardSlotPageMgr::Page()->GetBoardSlot(producer)->Chess()->Node().Find<Animation>(".");
        bool hasPlayed = false;
        for (int frame = 0; frame < 60; ++frame) {
            // Gathers over 60 frames, since the clip may start late or end early; one frame of it
            // is enough.
            hasPlayed |= clips->IsPlaying("Ani_Merge_Produce");
            Play.Step();
        }
        EXPECT_EQ(hasPlayed, isDropped);
        EXPECT_TRUE(Merge().GetChessData(producer)->As<RequirementProduceData>()->IsGetRequirement);
    }
}

TEST_F(MergeItems, AChoosyProducerWithNothingToTurnIntoEatsAndStays) {
    constexpr int kTakeaway = 311701;
    constexpr int kFilling = 311605;
    // With an empty result list the item has nothing to become, so feeding it must remove the
    // filling and leave the item as it is.
    const_cast<ChessBaseItem&>(*ChessConf::Get().GetChessBaseItem(kTakeaway)).Result.clear();
    Enter({{kMiddle, kTakeaway}, {0, kFilling}});
    Player.DragCell(0, kMiddle);
    Play.Step();
    const Ref<ChessBase> producer = BoardSlotPageMgr::Page()->GetBoardSlot(kMiddle)->Chess();
    EXPECT_TRUE(producer->Node().Find<Animation>(".")->IsPlaying("Ani_Merge_Produce"));
    EXPECT_EQ(Board(), (Layout{{kMiddle, kTakeaway}}));
}

TEST_F(MergeItems, AFedGrillWithNoRoomSaysSoJustAboveItselfAndOneWithNoUsesSaysWhy) {
    constexpr int kGrill = 307302;
    constexpr int kEdges[] = {28, 34};
    for (int cell = 0; cell < 63; ++cell) {
        Put({{cell, kTag}});
    }
    for (const int cell : {28, 34, kMiddle}) {
        Put({{cell, kGrill}});
        auto& grill = *Merge().GetChessData(cell)->As<RequirementProduceData>();
        grill.CurNeedRequirement = 307204;
        // Marks the grills as already fed, so the full board is all that holds back the two at the
        // edges. The middle one is also out of uses, and that reason must win.
        grill.IsGetRequirement = true;
    }
    Merge().GetChessData(kMiddle)->As<ProduceItemData>()->CurUseNum = 4;
    Enter();
    for (const int cell : kEdges) {
        SCOPED_TRACE(cell);
        Player.UseCell(cell);
        const Ref<GameObject> tip = Playtest::Driver::Find("MergeTextGreen");
        ASSERT_TRUE(tip);
        // Straight above, but for the step that keeps its text on the screen.
        EXPECT_FLOAT_EQ(tip->Position().y, BoardSlotPageMgr::Page()->GetBoardSlot(cell)->Position().y + 1);
        Settle();
    }

    struct Listener : Trackable {
        std::vector<std::string> Lines;
    } listener;
    Log::OnMessage() += Bind(&listener, [&](Log::Level, std::string_view line) { listener.Lines.emplace_back(line); });
    // The reason is looked for in the log, where the expected line says that no uses are left.
    Player.UseCell(kMiddle);
    EXPECT_THAT(listener.Lines, testing::Contains("无使用次数"));
}

/// The screen's pixels from the left edge of the first letter's ink to the right edge of the last.
std::pair<float, float> InkAcross(Text& label) {
    // Glyph cells are wider than their ink by the distance field's spread. This is that border on
    // one side, in ems, so it can be taken off the bounds before they are scaled by the glyph
    // size.
    constexpr float kMargin = 2.f * kDistanceSpread / (2 * GlyphAtlas::kPixelsPerEm);
    const Ref<Canvas> canvas = Canvas::Of(label.Node());
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (const TextLayout::Glyph& glyph : label.Layout().Glyphs()) {
        const Rect cell = Global<GlyphAtlas>().Get(*glyph.font, glyph.id).bounds;
        // Glyphs without ink, such as spaces, are left out. A label with no ink at all returns the
        // starting values, left far greater than right.
        if (!cell.IsEmpty()) {
            left = std::min(
                left, canvas->WorldToScreen(label.Node().ToWorld(glyph.origin + (cell.min + kMargin) * glyph.size)).x);
            right = std::max(
                right, canvas->WorldToScreen(label.Node().ToWorld(glyph.origin + (cell.max - kMargin) * glyph.size)).x);
        }
    }
    return {left, right};
}

TEST_F(MergeItems, AMergeTipAtTheScreensEdgeStepsInJustFarEnoughToShowItsWholeText) {
    constexpr float kEnough = 40;
    const struct {
        int cell;
        std::string_view text;
    } tips[] = {
        {28, "The board is full"},
        {34, "Игровое поле заполнено, освободите клетку"},
        {kMiddle, "Das Spielbrett ist leider voll"},
    };
    Enter();
    for (const auto& tip : tips) {
        SCOPED_TRACE(tip.cell);
        const Vec3 above = BoardSlotPageMgr::Page()->GetBoardSlot(tip.cell)->Position() + Vec3(0, 1, 0);
        BoardFeedback::Flights().CreateMergeTipTxt(tip.text, MergeTextType::Green, above);
        Play.Wait(0.3f);
        const Ref<GameObject> shown = Playtest::Driver::Find("MergeTextGreen");
        ASSERT_TRUE(shown);
        const auto [left, right] = InkAcross(*shown->Find<Text>("TipText"));
        EXPECT_GE(left, 0);
        EXPECT_LE(right, static_cast<float>(Screen::Width()));
        if (tip.cell == kMiddle) {
            EXPECT_FLOAT_EQ(shown->Position().x, above.x);
        } else {
            // The smaller of the two side gaps belongs to the edge the tip was pushed from. Gaps
            // of 12 and 300 pixels give 12, which passes; 40 or more means it moved too far in.
            EXPECT_LT(std::min(left, Screen::Width() - right), kEnough);
        }
        Settle();
    }
}

TEST_F(MergeItems, ABatteryPaysThreeTimesWithRestsBetween) {
    Enter({{kMiddle, 102101}});
    for (int charge = 1; charge <= 3; ++charge) {
        Use(kMiddle);
        Play.UntilView("BatteryOpenView");
        Play.Back();
        Settle();
        EXPECT_EQ(Energy(), 100 + 50 * charge);
        // A second tap during the rest must pay nothing, so energy reads 150, 200 and 250 over the
        // three rounds.
        Use(kMiddle);
        EXPECT_EQ(Energy(), 100 + 50 * charge);
        Pass(7200);
    }
    EXPECT_EQ(At(kMiddle), -1);
}

TEST_F(MergeItems, CollectedItemsAndAChosenOfferAreSaved) {
    Enter({{0, 100102}, {1, 100202}, {2, 100302}, {kMiddle, 101701}});
    for (const int cell : {0, 1, 2, kMiddle}) {
        Use(cell);
    }
    Press("Result2");
    Press("ConfirmBtn");
    // No Save is called before this, so what is read below was stored by the game itself as the
    // items were collected and the offer confirmed.
    Crash();
    EXPECT_THAT(Board(), testing::ElementsAre(testing::Key(kBeside)));
    EXPECT_EQ(std::tuple(Held(PropID::Gold), Held(PropID::BuildGold), Energy()), std::tuple(5, 3, 106));
}

TEST_F(MergeItems, ABoxOfferingTwoLeavesItsThirdPlaceUnchosen) {
    Put({{kMiddle, 101701}});
    // Two offers fill the first two places, so Result3 has nothing behind it and Result2 stands
    // for the second entry, 300201.
    Merge().GetChessData(kMiddle)->As<FuncChessData>()->ThreeChoiceChessList = {kTag, 300201};
    Merge().Save();
    Enter();
    Use(kMiddle);
    Press("Result3");
    // The driver finds only what is shown.
    EXPECT_FALSE(Playtest::Driver::Find("Result3/GetIt"));
    EXPECT_FALSE(Playtest::Driver::Find("MergeThreeChoiceBoxView/ConfirmBtn"));
    Press("Result2");
    Press("ConfirmBtn");
    EXPECT_THAT(Board(), testing::Contains(testing::Pair(testing::_, 300201)));
}

}  // namespace
}  // namespace Game
