/*
 * Acts on the merge board in two ways: as a finger, through taps and drags that the driver plays,
 * and directly, by rewriting the player's state. A finger action turns a cell into its slot's
 * world position and then, through the main camera, into a screen point, so it needs the board on
 * show. The stage-setting functions change the current merge or user data and save it, without
 * touching the driver.
 */
#include "playtest/merge/MergePlayer.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/scenes/GameSceneManager.h"
#include "app/time/TimeUtil.h"
#include "economy/wallet/MergeEnergyData.h"
#include "engine/render/Camera.h"
#include "home/guides/GuideData.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/config/ChessIds.h"
#include "merge/config/OrderBeginnerConf.h"
#include "merge/items/ChessFactory.h"
#include "merge/scene/MergeGamePage.h"
#include "merge/state/MergeData.h"

namespace Playtest {
using namespace Game;

Vec2 MergePlayer::PointOf(int cell) {
    if (!BoardSlotPageMgr::Page() || !BoardSlotPageMgr::Page()->GetBoardSlot(cell)) {
        throw std::runtime_error(fmt::format("there is no cell {}", cell));
    }
    return PointOf(BoardSlotPageMgr::Page()->ReturnSlotPos(cell));
}

Vec2 MergePlayer::PointOf(Vec2 world) {
    return Camera::Main()->WorldToScreenPoint(Vec3(world, 0));
}

void MergePlayer::TapCell(int cell) {
    _driver.Tap(PointOf(cell));
}

void MergePlayer::SelectCell(int cell) {
    // Comes first because it throws when the page or the slot is missing, and the next line
    // dereferences both.
    const Vec2 point = PointOf(cell);
    if (!BoardSlotPageMgr::Page()->GetBoardSlot(cell)->IsChosen) {
        _driver.Tap(point);
    }
}

// An unselected item gets two taps, one to select and one to use; an item already chosen gets just
// the second.
void MergePlayer::UseCell(int cell) {
    SelectCell(cell);
    TapCell(cell);
}

void MergePlayer::DragCell(int from, int to) {
    _driver.Drag(PointOf(from), PointOf(to));
}

void MergePlayer::DragToStorehouse(int from) {
    const Vec2 start = PointOf(from);
    _driver.Drag(start, PointOf(Vec2(MergeGamePage::Instance()->WareHouseIcon()->Position())));
}

void MergePlayer::ClearBoard() {
    MergeData& merge = MergeData::Current();
    merge.InitializateChessMap();
    merge.FinishFirstMergeGuide();
    // Cleared after the two calls above, so that nothing they may have put on the map stays.
    merge.ChessMap.clear();
    merge.Save();
}

void MergePlayer::SetLevel(int mergeLevel) {
    MergeData& merge = MergeData::Current();
    merge.MergeLevel = merge.DisplayMergeLevel = mergeLevel;
    // Runs once the new level is set and before the copy below, so that the displayed building
    // matches the highest one unlocked.
    merge.UnlockNewBuild();
    merge.DisplayMaxBuildID = merge.MaxBuildID;
    merge.Save();
}

void MergePlayer::Bubble(int cell, int seconds) {
    MergeData& merge = MergeData::Current();
    const ChessPtr item = merge.GetChessData(cell);
    if (!item) {
        throw std::runtime_error(fmt::format("there is nothing in cell {} to put in a bubble", cell));
    }
    item->Status = ChessItemStatus::Bubble;
    // The deadline is a point in time, not a duration: with 30, it lies 30 seconds after this
    // call.
    item->BubbleDeadLine = TimeUtil::Now() + seconds;
    merge.Save();
}

void MergePlayer::ReopenGuide(int guideId) {
    DataManager::CurrentUser().GetGuideData().RemoveFinishMergeGuide(static_cast<GuideID>(guideId));
    DataManager::SaveUserData();
}

void MergePlayer::OpenShop() {
    constexpr int kShopLevel = 6;
    SetLevel(kShopLevel);
    MergeData& merge = MergeData::Current();
    // Every scripted order counts as finished and the batch is the last one, so the open orders
    // are dropped too.
    merge.FinishBeginOrderList = OrderBeginnerConf::Get().DicItems().Keys();
    merge.CurOrderBatch = OrderBeginnerConf::Get().GetMaxBatch();
    merge.OrderList.clear();
    merge.SaveChessInfo(ChessIds::kFirstProducer, ChessStatus::Created);
    merge.SaveLastProduct(ChessIds::kFirstProducer);
    merge.Save();
}

void MergePlayer::SpendEnergy() {
    MergeEnergyData& energy = DataManager::CurrentUser().GetMergeEnergyData();
    // The condition does the spending: it uses energy until a use is refused.
    while (energy.InitUse()) {
    }
    MergeEnergyData::NotifyUpdatedEnergy();
    DataManager::SaveUserData();
}

void MergePlayer::Put(int cell, int chessId) {
    MergeData::Current().SaveChessDataInMap(cell, ChessFactory::CreateData(chessId));
    MergeData::Current().SaveChessInfo(chessId, ChessStatus::Created);
    MergeData::Current().Save();
}

void MergePlayer::Enter() {
    GameSceneManager::LoadScene(SceneParamMerge(MainSource::HomeToMerge));
    _driver.Step();
    _driver.UntilScene(SceneType::Merge);
}

}  // namespace Playtest
