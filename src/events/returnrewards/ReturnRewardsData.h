#pragma once

#include <cstdint>
#include <vector>

#include "app/time/WindowLedger.h"
#include "framework/coding/IZDCoding.h"
#include "merge/config/RowTable.h"

namespace Game {

/// The welcome back of a player who stayed away a week or more, in the user record under "42": three rewards, the
/// first at once and each next one from the following local midnight for two days. Times are server seconds; none of
/// its operations saves.
class ReturnRewardsData final : public IZDCoding {
public:
    static constexpr const char* CoderKey = "42";
    static constexpr const char* CoderKeyIsOpen = "1";
    static constexpr const char* CoderKeyReturnTime = "2";
    static constexpr const char* CoderKeyRewardLevel = "3";
    static constexpr const char* CoderKeyCouldRewardTime = "4";
    static constexpr const char* CoderKeyReceivedRewardList = "5";
    static constexpr const char* CoderKeyLedger = "6";
    /// The window of a welcome back that was open before its record kept a ledger.
    static constexpr int64_t WindowBeforeLedger = 1;
    static constexpr int64_t OpenAbsence = 604800;
    static constexpr int64_t LongAbsence = 1814400;
    static constexpr int64_t ClaimWindow = 172800;
    static constexpr int Rewards = 3;
    /// The longest wait for the next reward: until the next midnight, never more than a day and the hour that a change
    /// of summer time adds from its writing.
    static constexpr int64_t LongestWait = int64_t{86400} + 3600;
    /// The most that the wait's countdowns show: a day, to the next midnight.
    static constexpr int64_t LongestShownWait = 86400;

    bool IsOpen = false;
    /// The last time the home queue looked; 0 for a new player.
    int64_t ReturnTime = 0;
    /// 1 after up to three weeks away, 2 after longer.
    int RewardLevel = 1;
    /// From when the next reward may be claimed.
    int64_t CouldRewardTime = 0;
    /// The rewards claimed in this run, 1 to 3.
    std::vector<int> ReceivedRewardList;
    /// Each welcome back, named by its opening, and the days' rewards that it paid: none is paid twice.
    WindowLedger Ledger;

    static ReturnRewardsData& Current();

    void UpdateCurReturnTime();
    int GetRewardLevel() const;
    bool CouldOpenReturn() const;
    void OpenReturn();
    bool CouldCloseRetrun() const;
    void CloseReturn() { IsOpen = false; }
    int GetCurrenRewardIndex() const { return static_cast<int>(ReceivedRewardList.size()) + 1; }
    bool IsReceivedReward(int index) const;
    bool CouldClaimReward(int index) const;
    bool CouldClaimCurrenReward() const;
    /// What the countdowns show of the wait for the next reward: never more than a day, however far the clock was set
    /// back.
    int64_t GetShownWait() const;
    void ReceiveReward(int index);
    // For the test scene's panel: they do nothing.
    void GMSetReturnDays(int) {}
    void GMResetReturnDays() {}
    void GMResetAllData() {}

    /// The home queue's check: closes a missed window, opens the event after a week away. True when its popup is due.
    /// Saves what it changes.
    static bool CheckTask();

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

/// One reward of the welcome back: its (prop, count) pairs as a text of numbers.
struct ReturnRewardsItem {
    int Id = 0;
    std::string Rewards;

    void Read(const RowReader& read) {
        read("Id", Id);
        read("Rewards", Rewards);
    }
};

/// Rows 1 to 3 are the three rewards after a week away, rows 4 to 6 those after more than three weeks.
class ReturnRewardsConf final : public RowTable<ReturnRewardsConf, &ReturnRewardsItem::Id> {
public:
    std::string GetFilePath() const override { return "Configs/Game/ReturnRewardsConf.json"; }

    /// Empty (nullopt) without a row or when its text is not a list of numbers.
    std::optional<std::vector<int>> GetRewards(int id) const;
    std::optional<std::vector<int>> GetArray(int id) const { return GetRewards(id); }
    /// The row of reward `index` at `level`; row 1 for anything below 1.
    static int GetRewardIndex(int level, int index);

private:
    void Init() override;
};

}  // namespace Game
