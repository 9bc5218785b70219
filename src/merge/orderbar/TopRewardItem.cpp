/*
 * Shows the next waiting reward with a badge for how many wait, and hands it over on a tap. A tap
 * either claims the waiting card packs in one go or finds an empty cell and passes it to the
 * listeners of OnChessFlyToMap. Both ways set _isGetReward, which blocks further taps until
 * UpdateRewardImg clears it, so that method has to run after a claim.
 */
#include "merge/orderbar/TopRewardItem.h"

#include "app/widgets/RedPoint.h"
#include "assets/sound/SoundManager.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "merge/board/BoardFeedback.h"
#include "merge/board/BoardSlotPage.h"
#include "merge/orderbar/OrderBarHooks.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeEvents.h"
#include "merge/state/MergeHelper.h"
#include "merge/view/ChessWebpImage.h"

namespace Game {

void TopRewardItem::Init(int chessId) {
    Child<ZDButton>("RewardIcon")->OnClickedEvent += Bind(this, &TopRewardItem::GetReward);
    UpdateRewardImg(chessId);
}

void TopRewardItem::UpdateRewardImg(int chessId) {
    Child<ChessWebpImage>("RewardIcon")->SetChessId(chessId);
    const Ref<RedPoint> redPoint = Child<RedPoint>("RedPoint");
    if (const int waiting = MergeData::Current().GetTopRewardsNum(); waiting > 1) {
        redPoint->SetNum(waiting);
    } else {
        redPoint->Hide();
    }
    _isGetReward = false;
}

void TopRewardItem::GetReward() {
    if (_isGetReward) {
        return;
    }
    // Card packs take no cell, so this comes before the search for one and works on a full board
    // too.
    if (MergeHelper::IsCardPackChessId(MergeData::Current().GetNewRewardId())) {
        return OpenCardPacks();
    }
    const int cell = BoardSlotPageMgr::Page()->ReturnEmptySlotId();
    // A full board leaves _isGetReward false, so the player can clear a cell and tap again.
    if (cell == -1) {
        Log::Info("No Empty Slot!!!");
        BoardFeedback::Flights().CreateFadeTxt(BoardFeedback::Text("Checkerboard.boradfull"));
        SoundManager::PlayEffect(SoundEffect::Merge_BoardFull);
        return;
    }
    _isGetReward = true;
    OnChessFlyToMap.Run(cell);
}

void TopRewardItem::OpenCardPacks() {
    _isGetReward = true;
    MergeData& merge = MergeData::Current();
    const std::vector<int> packs = merge.ClaimTopRewardAllCardPack();
    merge.Save();
    OrderBarHooks::Instance().CardPacksClaimed.Run(packs);
    ZDEventCenter::Instance().PostEvent(MergeEvents::kSplashTopRewards);
}

}  // namespace Game
