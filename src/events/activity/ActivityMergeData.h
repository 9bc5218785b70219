#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/time/WindowLedger.h"
#include "economy/wallet/PropID.h"
#include "engine/core/OrderedMap.h"
#include "events/activity/ActivityChessBaseData.h"
#include "events/activity/MergeMiniPackData.h"
#include "framework/coding/IZDCoding.h"
#include "merge/state/ChessTypeInfoData.h"

namespace Game {

/// The place of the boards' item on the order bar, after the reward box.
inline constexpr int kActivityBarPlace = 300;
/// Bus event: the items of the boards that the orders pay have changed: the order cards show them again.
inline constexpr const char* kActivityMergeSplashOrder = "ActivityMerge_Splash_Order";
/// Bus event: a board has ended: the order cards drop its items.
inline constexpr const char* kActivityMergeCheckSplashOrder = "ActivityMerge_Check_Splash_Order";

/// The saved record of one theme's weekly activity board: whether it runs and until when, the items on its 8 × 6
/// board, the queue of items that the main board's orders have earned for it, the top of its main chain, its
/// gallery and its mini pack. The merge state holds one record of each theme at all times; at most one is open.
///
/// Nothing here saves unless it says so: the callers save the merge state, and the user record after a grant.
class ActivityMergeData : public Zendal3D::IZDCoding {
public:
    using ChessMap = OrderedMap<int, ActivityChessPtr>;

    static constexpr const char* CoderKeyBeginTime = "1";
    static constexpr const char* CoderKeyEndTime = "2";
    static constexpr const char* CoderKeyIsOpen = "3";
    static constexpr const char* CoderKeyIsFinishGuide = "4";
    static constexpr const char* CoderKeyIsPopView = "5";
    static constexpr const char* CoderKeyActivityChessMap = "6";
    static constexpr const char* CoderKeyIsInitMap = "7";
    static constexpr const char* CoderKeyRewardsChessList = "8";
    static constexpr const char* CoderKeyGetMainChessId = "9";
    static constexpr const char* CoderKeyIsGetRewards = "10";
    static constexpr const char* CoderKeyActivityChessConfId = "11";
    static constexpr const char* CoderKeyInitMapConfId = "12";
    static constexpr const char* CoderKeyRoundId = "13";
    static constexpr const char* CoderKeyChessInfoDic = "14";
    static constexpr const char* CoderKeyCliamGalleryRewardChessList = "15";
    static constexpr const char* CoderKeyIsGetFinalGalleryRewards = "16";
    static constexpr const char* CoderKeyMergeMiniPackData = "17";
    static constexpr const char* CoderKeyHideGallery = "18";
    static constexpr const char* CoderKeyLedger = "19";
    static constexpr const char* CoderKeyWindow = "20";
    /// The ledger's numbers for what a week pays once: what the board owes at its end, and the gallery's final
    /// reward. A chain's own gallery reward is its chess type.
    static constexpr int EndReward = 0;
    static constexpr int FinalGalleryReward = 1;

    int64_t BeginTime = 0;
    int64_t EndTime = 0;
    bool IsOpen = false;
    bool IsFinishGuide = false;
    bool IsPopStartView = false;
    /// By cell, 0 to 47; an empty cell has no entry.
    ChessMap ActivityChessMap;
    bool IsInitMap = false;
    /// Items earned for the board, taken from the front.
    std::vector<int> RewardsChessList;
    /// The highest item of the main chain reached; 1 before any.
    int GetMainChessId = 1;
    /// What the last closed event still owed has been paid.
    bool IsGetRewards = false;
    ConfigID ActivityChessConfId = ConfigID::ActivityChess;
    ConfigID InitMapConfId = ConfigID::InitActivityChessMap;
    /// Events of this theme opened so far.
    int RoundId = 0;
    /// The local weeks that have had this theme's event, and what each paid once.
    WindowLedger Ledger;
    /// The local week of the current or last event, on the world's clock.
    int64_t Window = 0;
    /// The gallery, by chain.
    OrderedMap<int, ChessTypeInfoData> ChessInfoDic;
    std::vector<int> CliamGalleryRewardChessList;
    bool IsGetFinalGalleryRewards = false;
    std::unique_ptr<MergeMiniPackData> MergeMiniPackData_ = std::make_unique<MergeMiniPackData>();
    /// The gallery is hidden in this event and pays nothing.
    bool HideGallery = false;

    ActivityMergeData() = default;
    ActivityMergeData(const ActivityMergeData&) = delete;
    ActivityMergeData& operator=(const ActivityMergeData&) = delete;
    ~ActivityMergeData() override = default;

    /// The two themes' records in the merge state.
    static ActivityMergeData& Sailing();
    static ActivityMergeData& Mushroom();
    /// The open theme's record, Sailing first; null while neither is open.
    static ActivityMergeData* Open();
    /// The record whose gallery holds items of that chain; null for other chains.
    static ActivityMergeData* OfChessType(int chessType);
    /// The item table of the open event: Sailing's, else Mushroom's, else the Mushroom table.
    static ConfigID GetCurMergeActivityChessConfId();
    /// The lock over a locked item of the open board: the Mushroom board's brambles, else the Sailing net.
    static std::string GetCurMergeActivityChessLockName();

    // ---- The event (ActivityMergeData.cpp)

    /// The local week, on the world's clock, that an event opened now would belong to.
    static int64_t PresentWindow();
    /// Records a reward of the event's week as paid; false when it was already, and then nothing is paid.
    bool PayOnce(int reward);
    bool IsAbleToOpen() const;
    /// Starts a new event of this theme: a fresh board from its layout, the main chain's first item in the queue and
    /// a new mini pack. Saves the merge state.
    void OpenActivity();
    void ResetActivityMergeData();
    bool IsAbleToClose() const;
    /// Gives an open week the end it opened with, where an earlier version moved it to the week of a clock set back;
    /// answers whether it changed. No clock moves the end: the week ends when its own end passes.
    bool TakeOwnEndBack();
    /// What the week's countdowns show: never more than the week lasts, however far back the clock was set, and below
    /// zero once it is over.
    int64_t GetShownLeft() const;
    /// True for a closed event, and for an open one whose time is up.
    bool IsExpired() const;
    /// Ends the event and saves; the board, the queue and the gallery stay for the settlement.
    virtual void CloseActivity();
    void FinishGuide() { IsFinishGuide = true; }
    void PopActivityStartView() { IsPopStartView = true; }
    void SetHideGallery(bool isHideGallery);
    /// The Monday 00:00 that ends the local week of `now`; in the last hour of a week, the one after.
    static int64_t WeekEnd(int64_t now);

    virtual bool CouldOpenCurActivityType() const { return false; }
    virtual void InitActivityChessConfId() { ActivityChessConfId = ConfigID::ActivityChess; }
    virtual void InitInitMapConfId() { InitMapConfId = ConfigID::InitActivityChessMap; }
    virtual void InitRewardChessList() {}
    virtual int GetMainChessType() const { return 10001; }
    virtual int GetTAType() const { return 1; }
    virtual int GetGalleryChessType1() const { return 0; }
    virtual int GetGalleryChessType2() const { return 0; }
    virtual int ReturnMaxGalleryChessNum() const { return 0; }

    // ---- The mini pack, each answering as for a closed pack without one

    void OpenMergeMiniPack();
    void CloseMergeMiniPack();
    bool MergeMiniPackIsOpen() const { return MergeMiniPackData_ && MergeMiniPackData_->IsOpen; }
    bool CouldMergeMiniPackClose() const { return MergeMiniPackData_ && MergeMiniPackData_->CouldMergeMiniPackClose(); }
    int GetMergeMiniPackCurLevel() const { return MergeMiniPackData_ ? MergeMiniPackData_->CurLevel : 0; }
    bool IsMergeMiniPackClaimReward(int level) const;
    void ClaimMergeMiniPackReward(int level);
    void MergeMiniPackNextLevel();
    bool IsMergeMiniPackClaimAllReward() const;
    int GetMergeMiniPackCurIAPProductID() const;
    void BuyMergeMiniPackSuccess(int productId);
    bool MergeMiniPackHasRewardToClaim() const;
    bool MergeMiniPackHasRewardToClaimAndPaid() const;
    std::vector<int> MergeMiniPackClaimRemainReward();

    // ---- The board (ActivityMergeData.Board.cpp)

    ActivityChessPtr GetActivityChessData(int slotId) const { return ActivityChessMap.Get(slotId); }
    ActivityChessPtr GetActivityChessBaseData(int slotId) const { return GetActivityChessData(slotId); }
    int GetChessIdBySlotId(int slotId) const;
    bool IsEmptySlotId(int slotId) const { return !ActivityChessMap.Find(slotId); }
    void SaveChessDataInMap(int slotId, ActivityChessPtr item);
    void DeleteChessInMap(int slotId);
    /// Fills the board from the layout once per event, and saves.
    void InitializateChessMap();
    bool CheckMapErrorChess();
    /// Uncovers the hidden items beside a cell.
    void ClearAroundChessHideStatus(int slotId);
    /// A random producer for the idle hint; -1 for none.
    int RandomProductSlotId() const;
    int GetBoardSlotPageAllChessLevel() const;
    const ActivityChessConf& Table() const { return GetMergeActivityChessConfig(ActivityChessConfId); }

    /// Records a new top of the main chain; true when it was one.
    bool UpdateMainChessId(int chessId);
    int GetMainChessLevel() const;

    void SaveRewardToRewardsChessList(int chessId) { RewardsChessList.push_back(chessId); }
    /// The theme's item for an item prop, `num` times.
    void SaveRewardToRewardsChessList(PropID propId, int num);
    /// -1 for an empty queue.
    int GetChessRewardChessId() const { return RewardsChessList.empty() ? -1 : RewardsChessList.front(); }
    int GetChessRewardsNum() const { return static_cast<int>(RewardsChessList.size()); }
    void ClaimChessReward();

    // ---- The gallery (ActivityMergeData.Gallery.cpp)

    void SaveChessInfo(int chessId, ChessStatus status);
    ChessStatus GetChessInfoStatus(int chessId) const;
    ChessStatus GetChessInfoStatus(int chessType, int chessId) const;
    bool IsHaveRewardToCliamInChessInfo(int chessType) const;
    int GetMaxLevelChessInActive(int chessType) const;
    bool IsHaveThisTypeInChessInfo(int chessType) const { return ChessInfoDic.contains(chessType); }
    int GetFinishChessNum(int chessType) const;
    int GetCreateChessNum(int chessType) const;
    bool AllTypeChessIsFinish(int chessType) const;
    int GetCurFinishChessNum() const;
    int GetCurCreateChessNum() const;
    bool IsHaveGalleryRewardToCliam() const { return GetCurCreateChessNum() > 0; }
    void SaveCliamGalleryRewardChessList(int chessType);
    bool IsCliamGalleryRewardChess(int chessType) const;
    void SaveClaimFinalGalleryRewards() { IsGetFinalGalleryRewards = true; }
    bool IsClaimFinalGalleryRewards() const { return IsGetFinalGalleryRewards; }

    // ---- What an ended event still owes (ActivityMergeData.Settle.cpp)

    /// Reward id → count: the collectable items left on the board and the gallery's unclaimed rewards.
    OrderedMap<int, int> GetAllNotClaimedRewards() const;
    std::vector<int> GetGalleryRemainRewards() const;
    std::vector<int> GetRemainGalleryRewardsByChessType(int chessType) const;
    std::vector<int> GetRemainGalleryFinishRewards() const;
    /// Grants a settlement and marks it paid. An id that is neither a currency, a card pack nor a merge item goes
    /// into the bag.
    void ClaimAllRewards(const OrderedMap<int, int>& rewards, bool notify);
    void CliamRemainRewards();
    bool CloseAndRemainRewards() const;

    void EncodeWithCoder(Zendal3D::ZDEncoder& coder) const override;
    void InitWithCoder(const Zendal3D::ZDDecoder& decoder) override;

protected:
    /// What closing does in every theme.
    void CloseSteps();
};

/// The Sailing theme, saved in the merge state under "35".
class SailingMergeData final : public ActivityMergeData {
public:
    bool CouldOpenCurActivityType() const override;
    void InitActivityChessConfId() override { ActivityChessConfId = ConfigID::ActivityChess_3; }
    void InitInitMapConfId() override { InitMapConfId = ConfigID::InitActivityChessMap_3; }
    void CloseActivity() override;
    void InitRewardChessList() override { RewardsChessList = {1000101}; }
    int GetMainChessType() const override { return 10001; }
    int GetTAType() const override { return 1; }
    int GetGalleryChessType1() const override { return 10001; }
    int GetGalleryChessType2() const override { return 10002; }
    int ReturnMaxGalleryChessNum() const override { return 17; }
};

/// The Mushroom theme, saved in the merge state under "40".
class MushroomData final : public ActivityMergeData {
public:
    bool CouldOpenCurActivityType() const override;
    void InitActivityChessConfId() override { ActivityChessConfId = ConfigID::ActivityChess_2; }
    void InitInitMapConfId() override { InitMapConfId = ConfigID::InitActivityChessMap_Mushroom; }
    void CloseActivity() override;
    void InitRewardChessList() override { RewardsChessList = {2000101}; }
    int GetMainChessType() const override { return 20001; }
    int GetTAType() const override { return 2; }
    int GetGalleryChessType1() const override { return 20001; }
    int GetGalleryChessType2() const override { return 20002; }
    int ReturnMaxGalleryChessNum() const override { return 17; }

    /// Closes an event that should never have run beside Sailing: pays nothing and does not count it.
    void CloseMushroomActivity();
};

}  // namespace Game
