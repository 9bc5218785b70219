/*
 * Draws one codex cell from the saved status of its item and pays out the gift behind it. Show
 * copies the status from MergeData into _status, and Claim works from that copy, so the two must
 * stay in step. A claim fills the bag, saves the new status, starts the reward flights, then
 * redraws the cell and tells the list title, the guide and the red points.
 */
#include "merge/codex/GalleryChessItem.h"

#include "app/data/DataManager.h"
#include "economy/presentation/bars/EnergyBar.h"
#include "economy/presentation/bars/TopBar.h"
#include "economy/wallet/BagData.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "merge/board/BoardFeedback.h"
#include "merge/config/ChessConf.h"
#include "merge/config/ChessTypeConf.h"
#include "merge/config/GalleryRewardConf.h"
#include "merge/guides/MergeGuides.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeEvents.h"
#include "merge/view/ChessWebpImage.h"
#include "services/analytics/TAManager.h"

namespace Game {

void GalleryChessItem::Init(int chessId) {
    _chessId = chessId;
    Child<ZDButton>("RewardBg")->OnClickedEvent += Bind(this, &GalleryChessItem::Claim);
    Show();
}

// A cell is asked this each time its list is checked for view, so it redraws only when the saved
// status differs from the drawn one.
void GalleryChessItem::SplashStatus() {
    if (_status != MergeData::Current().GetChessInfoStatus(_chessId)) {
        Show();
    }
}

void GalleryChessItem::Show() {
    _status = MergeData::Current().GetChessInfoStatus(_chessId);
    Child("Bg")->SetActive(_status != ChessStatus::Created);
    Child("RewardBg")->SetActive(_status == ChessStatus::Created);
    Child("LockBg")->SetActive(_status == ChessStatus::Lock);
    Child<ChessWebpImage>("Bg/Icon")->ShowDiscovered(_chessId, _status);
}

void GalleryChessItem::Claim() {
    const ChessBaseItem& row = *ChessConf::Get().GetChessBaseItem(_chessId);
    const int rewardId = ChessTypeConf::Get().GetGalleryRewardId(row.Type);
    const std::vector<int> rewards = GalleryRewardConf::Get().GetGalleryReward(rewardId, row.Level);
    // Only a made and unclaimed item pays. After a claim Show has set _status to Finish, so a
    // second tap ends here.
    if (_status != ChessStatus::Created) {
        return;
    }
    // The status stays Created, so the gift remains on show and can still be claimed once the
    // table has a reward for it.
    if (rewards.empty()) {
        Log::Error("图鉴奖励配置错误 chessTypeId:{0} level:{1} rewardId:{2}", ToInt(row.Type), row.Level, rewardId);
        return;
    }
    DataManager::GetBagData().Add(rewards, 1, false);
    // Saved before the flights start, because their callback asks MergeData whether the chain has
    // gifts left and must not count this one.
    MergeData::Current().SaveChessInfo(_chessId, ChessStatus::Finish);
    MergeData::Current().SaveWithUser();
    FlyRewards(rewards, row.Type);

    Show();
    OnSplashChessTypeTxt.Run();
    MergeGuides::FinishStepOf({GuideID::MergeGallery});
    ZDEventCenter::Instance().PostEvent(MergeEvents::kGallerySplashRedPoint);
}

void GalleryChessItem::FlyRewards(const std::vector<int>& rewards, EChessType type) const {
    // Captures the chain's type by value and nothing of the cell. The view is told to look for
    // another gift only when this chain has none left.
    const auto moveOn = [type] {
        if (!MergeData::Current().IsHaveRewardToCliamInChessInfo(type)) {
            ZDEventCenter::Instance().PostEvent(MergeEvents::kGalleryMoveToReward);
        }
    };
    RewardsEffect& flights = BoardFeedback::TopFlights();
    // The list is flat: prop, count, prop, count. Four numbers give pairs at 0 and 2; with three,
    // the last has no count and is passed over.
    for (size_t pair = 0; pair + 1 < rewards.size(); pair += 2) {
        const auto prop = static_cast<PropID>(rewards[pair]);
        const int count = rewards[pair + 1];
        if (prop == PropID::Gold) {
            TAManager::CoinsChanged(TAEventCoins(TACoinBonus::MergeGallery, count));
        } else if (prop != PropID::MergeEnergy) {
            // Other props have no counter to fly to here. Claim has already put them in the bag.
            continue;
        }
        const GameObject& bar = prop == PropID::Gold ? flights.CoinTopBar()->Node() : flights.GetEnergyBar()->Node();
        flights.PlayMergePropFlyTopLayer(prop, Node().Position(), bar.Child("Icon"), count, SelfContained(moveOn));
    }
}

}  // namespace Game
