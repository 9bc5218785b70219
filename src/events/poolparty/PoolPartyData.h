#pragma once

#include <cstdint>
#include <vector>

#include "app/time/WindowLedger.h"
#include "framework/coding/IZDCoding.h"

namespace Game {

/// The day's pool party, in the user record under "41": a ladder of twenty rewards, one paid for each watched video,
/// until local midnight; what is left can be bought at once. None of its operations saves: the caller saves the user
/// record, and the merge record when merge items were paid.
class PoolPartyData final : public IZDCoding {
public:
    static constexpr const char* CoderKey = "41";
    static constexpr const char* CoderKeyIsOpen = "1";
    static constexpr const char* CoderKeyEndTime = "2";
    static constexpr const char* CoderKeyLevel = "3";
    static constexpr const char* CoderKeyIsBuy = "4";
    static constexpr const char* CoderKeyReceivedLvList = "5";
    static constexpr const char* CoderKeyFinalLvReward = "6";
    static constexpr const char* CoderKeyBeginTime = "7";
    static constexpr const char* CoderKeyLedger = "8";

    bool IsOpen = false;
    /// When the current or last party opened, and when it ends: device seconds.
    int64_t BeginTime = 0;
    int64_t EndTime = 0;
    /// The rung that the next video pays, 1 to 20.
    int Level = 0;
    /// Kept for the save format: no rule sets it.
    bool IsBuy = false;
    /// The rungs paid, in the order they were paid.
    std::vector<int> ReceivedLvList;
    /// The last rung's reward, fixed when the party opened.
    std::vector<int> FinalLvReward;
    /// What a purchase just paid, for the home screen to show; not saved.
    std::vector<int> DisplayRemainRewards;
    /// The days that a party has opened on, and the rungs that each has paid: no clock opens a day twice or pays a
    /// rung twice in one.
    WindowLedger Ledger;

    static PoolPartyData& Current();

    /// The next local midnight, or the one after it when less than an hour is left.
    static int64_t CalculateActivityEndTime();
    /// The end of a party that opens at `at`.
    static int64_t CalculateActivityEndTime(int64_t at);
    static bool IsTodayActivityDay() { return true; }
    bool IsActivityExpired() const;
    /// A party whose end an earlier version moved before its begin, on a clock set back, takes its own end back;
    /// answers whether it did. Nothing else moves an end.
    bool TakeOwnEndBack();
    /// What the countdowns show: the time to its end, but never more than the party lasts, however far the device's
    /// clock was set back. The party keeps the end that it opened with.
    int64_t GetShownLeft() const;
    /// The window of a party that opens at `at`: its UTC date's midnight.
    static int64_t DayOf(int64_t at);
    /// Once per UTC date: not while one runs, nor on a date that has had one or is before the world's, nor with a clock
    /// set back before the last opening.
    bool IsCouldOpen() const;
    /// The last party opened on a date that the servers' clock has not reached: a clock run ahead opened it. It runs
    /// on to its end, as its rules say; it only no longer keeps the present date's party from opening after it.
    bool IsLaterThanTheWorld() const;
    void OpenPoolParty();
    bool IsCouldClose() const { return IsOpen && (IsGetAllRewards() || IsActivityExpired()); }
    bool IsGetAllRewards() const;
    void ClosePoolParty() { IsOpen = false; }
    /// Marks the current rung paid and climbs to the next, 20 at most.
    void AddLevel();
    bool IsGetThisLevelReward(int level) const;
    int GetRemainLevel() const;
    /// Every pair of every rung not yet paid, summed by prop in the order they first come.
    std::vector<int> GetRemainRewards() const;
    /// Marks every rung paid, the missing ones in ascending order.
    void ClaimRemainRewards();
    void SetDisplayRemainRewards(const std::vector<int>& rewards) { DisplayRemainRewards = rewards; }
    void ClearDisplayRemainRewards() { DisplayRemainRewards.clear(); }

    // For the test scene's panel: they only log.
    void GMSetLevel(int level) const;
    void GMSetCloseTime(int64_t closeTime) const;
    void GMResetData() const;
    void GMOpenPoolParty() const;
    void GMClosePoolParty() const;

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

/// The pool party's rules that do not belong to one record.
struct PoolPartyHelper {
    static constexpr int PoolPartyMaxLv = 20;
    /// The sprites of a rung's cell: waiting or paid, and current.
    static constexpr const char* PoolPartyNormalBg = "poolparty_bg03";
    static constexpr const char* PoolPartyCurrentBg = "poolparty_bg04";

    /// The rung's reward: for rung 20 the one fixed at opening, else the table's; empty without a row.
    static std::vector<int> GetPoolReward(int poolLv);
    /// Row 20 for a player who has finished the merge game's first orders, else row 30.
    static std::vector<int> GetFinalLvReward();
    /// Not in a purchase area; from the player level and merge level of global key "53".
    static bool IsConfigOpen();
    /// The start task's rule: closes a party that is over, and opens the day's when it may. True when it opened one.
    /// Saves what it changes.
    static bool OpenOrClose();
    /// Pays the current rung after a watched video and climbs. The rewards paid, empty when the rung pays nothing.
    static std::vector<int> PayLevel();
    /// The product's grant: pays what is left, closes the party and keeps the rewards for the home screen.
    static void ClaimRemain();
};

}  // namespace Game
