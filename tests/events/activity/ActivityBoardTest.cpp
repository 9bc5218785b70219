#include <gtest/gtest.h>

#include "app/data/DataConstant.h"
#include "app/views/AlertManager.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollRect.h"
#include "events/activity/ActivityTest.h"
#include "events/activity/board/ActivityBoardSlotPage.h"
#include "events/activity/board/ActivityChessBase.h"
#include "events/activity/views/ActivityMainView.h"
#include "events/activity/views/GalleryViews.h"
#include "events/activity/views/MergeMiniPackView.h"
#include "events/activity/views/MergeTipView.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/guides/GuideData.h"
#include "merge/board/BoardFeedback.h"
#include "playtest/events/EventPlugins.h"

namespace Game {
namespace {

using Cells = std::map<int, std::pair<int, ChessItemStatus>>;

constexpr auto Normal = ChessItemStatus::Normal;
constexpr auto Lock = ChessItemStatus::Lock;
constexpr auto Hide = ChessItemStatus::Hide;

/// The Sailing board open in its popup, laid out as a test gives it, past its guide and help.
class ActivityBoardTest : public ActivityTest {
protected:
    ActivityBoardTest() {
        // A restart opens home over no other event's first popups.
        Playtest::RegisterEventPlugins();
        Playtest::EventPlugins::SettleAll();
        GuideData& guides = DataManager::CurrentUser().GetGuideData();
        for (const GuideID guide : {GuideID::MergeSailing, GuideID::MergeSailingInAlert}) {
            guides.FinishMergeFuncGuide(guide);
        }
        Sailing().OpenActivity();
        Sailing().FinishGuide();
        Sailing().RewardsChessList.clear();
    }

    /// Opens the popup over exactly these items.
    ActivityBoardSlotPage& Show(const Cells& cells) {
        Sailing().ActivityChessMap.clear();
        for (const auto& [cell, item] : cells) {
            const ActivityChessPtr data =
                ChessFactory::CreateActivityChessData(item.first, Sailing().ActivityChessConfId);
            data->Status = item.second;
            Sailing().SaveChessDataInMap(cell, data);
        }
        _view = AlertManager::Instance().PopView<MergeSailingView>(AlertType::MergeSailingView);
        Play.Wait(1);
        return *_view->BoardSlotPage();
    }

    /// Every cell of the board holding this item, but those given.
    static Cells Full(int chessId, const Cells& others) {
        Cells cells;
        for (int cell = 0; cell < 48; ++cell) {
            cells[cell] = {chessId + cell % 2 * 100, Normal};
        }
        for (const auto& [cell, item] : others) {
            cells[cell] = item;
        }
        return cells;
    }

    static std::pair<int, ChessItemStatus> At(int cell) {
        const ActivityChessPtr item = Sailing().GetActivityChessData(cell);
        return item ? std::pair(item->Id, item->Status) : std::pair(0, Normal);
    }

    void Drop(ActivityBoardSlotPage& page, int from, int to) {
        page.DragMethod(page.GetBoardSlot(from), page.GetBoardSlot(to));
        Play.Wait(1);
    }

    /// A restart, after which whatever home opens with is closed.
    void Restart() {
        Crash();
        Play.Wait(3);
        for (int popup = 0; popup < 5 && AlertManager::Instance().IsHavePopView(); ++popup) {
            Play.Back();
            Play.Wait(2);
        }
    }

    Ref<MergeSailingView> _view;
};

// Opened from the order bar the board is not shrunk as over the home screen, so it must fit the screen as it is.
TEST_F(ActivityBoardTest, InTheMergeSceneEveryTextOfTheBoardShowsWholeOnTheScreen) {
    Play.Tap("MergeBtn");
    Play.UntilScene(SceneType::Merge);
    Show({});
    const Rect screen = Rect::FromSize({}, Screen::Size());
    int checked = 0;
    for (const Ref<Text>& label : _view->Node().GetAllInChildren<Text>()) {
        const GameObject& node = label->Node();
        if (!node.IsActive() || label->GetText().empty() || node.GetInParents<ScrollRect>()) {
            continue;
        }
        const Rect bounds = RectUtility::ScreenBounds(node);
        EXPECT_EQ(bounds.Intersection(screen), bounds) << node.Path();
        ++checked;
    }
    EXPECT_GT(checked, 2);
}

TEST_F(ActivityBoardTest, DropsMergeMoveSwapOrReturn) {
    const struct {
        const char* Case;
        Cells Board;
        int From;
        int To;
        Cells After;
    } drops[] = {
        {"onto its twin",
         {{0, {1000101, Normal}}, {1, {1000101, Normal}}},
         0,
         1,
         {{0, {0, Normal}}, {1, {1000102, Normal}}}},
        {"onto its locked twin, which opens with its hidden neighbours",
         {{7, {1000102, Normal}}, {8, {1000102, Lock}}, {2, {1000101, Hide}}, {14, {1000201, Hide}}},
         7,
         8,
         {{8, {1000103, Normal}}, {2, {1000101, Lock}}, {14, {1000201, Lock}}}},
        {"onto an empty cell", {{0, {1000101, Normal}}}, 0, 5, {{0, {0, Normal}}, {5, {1000101, Normal}}}},
        {"onto another item",
         {{0, {1000101, Normal}}, {1, {1000201, Normal}}},
         0,
         1,
         {{0, {1000201, Normal}}, {1, {1000101, Normal}}}},
        {"the top of a chain onto its twin",
         {{0, {1000112, Normal}}, {1, {1000112, Normal}}},
         0,
         1,
         {{0, {1000112, Normal}}, {1, {1000112, Normal}}}},
        {"the top onto its locked twin",
         {{0, {1000112, Normal}}, {1, {1000112, Lock}}},
         0,
         1,
         {{0, {1000112, Normal}}, {1, {1000112, Lock}}}},
        {"onto a hidden item",
         {{0, {1000101, Normal}}, {1, {1000101, Hide}}},
         0,
         1,
         {{0, {1000101, Normal}}, {1, {1000101, Hide}}}},
        {"off the board", {{0, {1000101, Normal}}}, 0, -1, {{0, {1000101, Normal}}}},
    };
    for (const auto& drop : drops) {
        ActivityBoardSlotPage& page = Show(drop.Board);
        Drop(page, drop.From, drop.To);
        for (const auto& [cell, item] : drop.After) {
            EXPECT_EQ(At(cell), item) << drop.Case << ", cell " << cell;
        }
        _view->PlayDismissAnimaton();
        Play.Wait(2);
    }
}

// The second tap on a locked item says that it is locked, just above the item.
TEST_F(ActivityBoardTest, ASecondTapOnALockedItemSaysSoAboveIt) {
    ActivityBoardSlotPage& page = Show({{19, {1000101, Lock}}});
    const Rect cell = RectUtility::ScreenBounds(page.GetBoardSlot(19)->Node());
    Play.Tap(cell.Center());
    Play.Wait(0.5);
    Play.Tap(cell.Center());
    Play.Wait(0.2);
    const std::string locked = BoardFeedback::Text("Checkerboard.Locked");
    int shown = 0;
    for (const Ref<Text>& label : EffectMgr::GetTopTransform()->GetAllInChildren<Text>()) {
        if (label->GetText() != locked) {
            continue;
        }
        ++shown;
        const Vec2 at = RectUtility::ScreenBounds(label->Node()).Center();
        EXPECT_GT(at.x, cell.min.x);
        EXPECT_LT(at.x, cell.max.x);
        EXPECT_LT(std::abs(at.y - cell.Center().y), 2 * cell.Height());
    }
    EXPECT_EQ(shown, 1);
}

TEST_F(ActivityBoardTest, AMergeThatGivesUpPendingItemsAsksFirst) {
    ActivityBoardSlotPage& page = Show({{0, {1000103, Normal}}, {1, {1000103, Normal}}});
    Sailing().GetActivityChessData(1)->AutoPopRewards = {100101};
    Sailing().GetActivityChessData(1)->AutoPopRewardsState = {0};
    page.DragMethod(page.GetBoardSlot(0), page.GetBoardSlot(1));
    Play.Wait(1);
    Play.Tap("MergeTipView/Container/CancleBtn");
    Play.Wait(1);
    EXPECT_EQ(At(0), std::pair(1000103, Normal));
    EXPECT_EQ(At(1), std::pair(1000103, Normal));

    page.DragMethod(page.GetBoardSlot(0), page.GetBoardSlot(1));
    Play.Wait(1);
    Play.Tap("MergeTipView/Container/MergeBtn");
    Play.Wait(1);
    // The anchor pops its shell into the cell that the dragged item left.
    EXPECT_EQ(At(1).first, 1000104);
    EXPECT_EQ(At(0).first, 1000201);
}

TEST_F(ActivityBoardTest, AProducerGivesItsLoadAndGoesButKeepsItOnAFullBoard) {
    ActivityBoardSlotPage& full = Show(Full(1000201, {{0, {1000301, Normal}}}));
    ActivityBoardSlotPage::DoubleClick(*full.GetBoardSlot(0));
    Play.Wait(1);
    EXPECT_EQ(Sailing().GetActivityChessData(0)->ProductChess.size(), 4U);
    _view->PlayDismissAnimaton();
    Play.Wait(1);

    ActivityBoardSlotPage& page = Show({{0, {1000301, Normal}}});
    for (int tap = 0; tap < 4; ++tap) {
        ActivityBoardSlotPage::DoubleClick(*page.GetBoardSlot(0));
        Play.Wait(1);
    }
    EXPECT_TRUE(Sailing().IsEmptySlotId(0));
    // Products land nearest first: the ring around the cell, top row first, then left.
    EXPECT_EQ(At(1).first, 1000101);
    EXPECT_EQ(At(6).first, 1000101);
    EXPECT_EQ(At(7).first, 1000101);
    EXPECT_EQ(At(2).first, 1000102);
}

// A full board without a move frees one of its locked twins, even on the top left cell.
TEST_F(ActivityBoardTest, AStuckBoardIsRescuedThroughItsTopLeftCellToo) {
    ActivityBoardSlotPage& page = Show(Full(1000205, {{0, {1000101, Lock}}, {1, {1000101, Lock}}}));
    page.CheckBoardDead();
    const int freed = (At(0).second == Normal) + (At(1).second == Normal);
    EXPECT_EQ(freed, 1);
    const auto pair = page.RandomTwoSameChessSlotId();
    ASSERT_TRUE(pair);
    EXPECT_EQ(std::min(pair->first, pair->second), 0);
    EXPECT_EQ(std::max(pair->first, pair->second), 1);
}

TEST_F(ActivityBoardTest, APlacedFindRaisesTheChainAndIsSaved) {
    ActivityBoardSlotPage& page = Show({});
    page.CreateItemFlyToBoard({}, page.ReturnEmptySlotId(), 1000101);
    Crash();
    EXPECT_EQ(Sailing().GetChessIdBySlotId(0), 1000101);
    EXPECT_EQ(Sailing().GetMainChessId, 1000101);
    EXPECT_EQ(Sailing().GetChessInfoStatus(1000101), ChessStatus::Created);
}

// The find on show is a tap's until the tap is handled: one that found the queue gone from under it held the button
// for good, and left the item on show.
TEST_F(ActivityBoardTest, AFindTappedAfterItsQueueWentLeavesWithItAndFreesTheButton) {
    constexpr const char* kFind = "MergeSailingView/Container/RewardChess/ChessIcon";
    Sailing().RewardsChessList = {1000101};
    Show({});
    ASSERT_TRUE(Playtest::Driver::Find(kFind));
    Sailing().RewardsChessList.clear();
    Play.Tap(kFind);
    Play.Wait(1);
    EXPECT_FALSE(Playtest::Driver::Find(kFind));
    EXPECT_TRUE(Sailing().IsEmptySlotId(0));

    // The next find is the next tap's.
    Sailing().RewardsChessList = {1000101};
    ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_ActivityMergeSplashRewardChessList);
    Play.Wait(0.5f);
    Play.Tap(kFind);
    Play.Wait(1);
    EXPECT_EQ(Sailing().GetChessIdBySlotId(0), 1000101);
}

// The card that comes in from the right takes its new level 0.1 s after it starts its way, while it is still faint;
// the window is free again then.
TEST_F(ActivityBoardTest, TheMiniPackFillsItsNewCardAsItComesIn) {
    const Ref<MergeMiniPackView> pack = AlertManager::Instance().PopView<MergeMiniPackView>(AlertType::SailingPackView);
    Play.Wait(1);
    Play.Tap("SailingPackView/Container/1/Btn");
    // Half a second of the claim, then 0.1 s before the first card moves, 0.1 s for each of the five, and 0.1 s.
    Play.Wait(0.5f + 0.7f + 0.1f);
    ASSERT_EQ(pack->ActiveItems().size(), 6U);
    EXPECT_EQ(pack->ActiveItems().back()->Level(), 7);
    EXPECT_FALSE(pack->IsAnimating());
}

// A claim in the gallery is saved as it is made, and the gallery's final reward pays all that it holds.
TEST_F(ActivityBoardTest, TheGallerySavesEachClaimAndPaysItsWholeFinalReward) {
    ActivityMergeData& board = Sailing();
    for (const int type : {10001, 10002}) {
        for (const ActivityChessItem* row : board.Table().GetChessListByType(type)) {
            board.SaveChessInfo(row->ChessId, ChessStatus::Finish);
        }
    }
    board.ChessInfoDic[10001].ChessTypeInfoDic[1000112].Status = ChessStatus::Created;
    board.SaveCliamGalleryRewardChessList(10002);
    DataManager::SaveMergeData();
    const int coins = Held(PropID::Gold);
    const int energy = Energy();

    AlertManager::Instance().PopView(AlertType::SailingGalleryView);
    Play.Wait(2);
    Play.Tap("SailingGalleryView/GalleryChessList_1/GalleryChessItem_Activity12");
    Play.Wait(1);
    Restart();
    EXPECT_EQ(Sailing().GetChessInfoStatus(1000112), ChessStatus::Finish);
    EXPECT_EQ(Energy(), energy + 1);

    // Completing the chain pays its reward, 20 coins; the gallery opened on a full collection pays the final one,
    // 500 coins and 100 energy, once.
    Sailing().ChessInfoDic[10001].ChessTypeInfoDic[1000112].Status = ChessStatus::Created;
    AlertManager::Instance().PopView(AlertType::SailingGalleryView);
    Play.Wait(2);
    Play.Tap("SailingGalleryView/GalleryChessList_1/GalleryChessItem_Activity12");
    Play.Wait(3);
    Restart();
    EXPECT_EQ(Held(PropID::Gold), coins + 20);
    AlertManager::Instance().PopView(AlertType::SailingGalleryView);
    Play.Until("the final reward", [] { return Sailing().IsGetFinalGalleryRewards; });
    Play.Wait(1);
    Restart();
    EXPECT_TRUE(Sailing().IsGetFinalGalleryRewards);
    EXPECT_EQ(Energy(), energy + 2 + 100);
    EXPECT_EQ(Held(PropID::Gold), coins + 20 + 500);
    AlertManager::Instance().PopView(AlertType::SailingGalleryView);
    Play.Wait(2);
    EXPECT_EQ(Held(PropID::Gold), coins + 20 + 500);
}

}  // namespace
}  // namespace Game
