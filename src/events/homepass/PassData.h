#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/time/PassTrackLedger.h"
#include "app/time/WindowLedger.h"
#include "economy/presentation/layer/EventLooks.h"
#include "events/homepass/PassRound.h"
#include "framework/coding/IZDCoding.h"

namespace Game {

/// The player's home pass, in the user record: whether a season is open, its round (kept after the season ends, so
/// that its purchase and claims stay readable), the seasons already played, the look, the extra lives and the guide.
/// It opens and ends seasons on the server's clock. Queries without a round answer 0, false or an empty list.
class PassData final : public IZDCoding {
public:
    static constexpr const char* CoderKey = "38";

    bool IsOpen = false;
    std::optional<PassRound> Round;
    /// UTC year × 100 + month of each finished season's start: seasons before the 28-day loop.
    std::vector<int> FinishPassList;
    PassUIType UIType = PassUIType::Normal;
    /// The season's extra lives: a maximum of 8 instead of 5 until it ends.
    bool IsGetPassMaxLives = false;
    /// The first season's guide was started.
    bool IsFinishGuide = false;
    /// End times of finished seasons: seasons of the 28-day loop.
    std::vector<int64_t> FinishPassEndTimeList;
    /// The seasons that have run, each named by its begin on the pass's calendar, and what each has paid: a level's
    /// free reward by the level, its gold reward by `PaidReward` + the level, the bank by `BankReward`. Whatever the
    /// clock does, no season opens twice and nothing is paid twice in one.
    WindowLedger Ledger;
    static constexpr int PaidReward = PassTrackLedger::PaidReward;
    static constexpr int BankReward = 200;

    static PassData& Current();

    /// The begin, on the pass's calendar, of the season that holds `time`: the UTC month before the 28-day loop.
    static int64_t SeasonWindowOf(int64_t time);
    /// The round's season; 0 without a round.
    int64_t GetWindow() const { return Round ? SeasonWindowOf(Round->BeginDate) : 0; }
    /// Asks the ledger for everything that the round still owes (the free rewards reached, with the gold track its
    /// rewards and the bank): what the season has already paid is marked claimed and is not paid again. Callers that
    /// pay what is left call it first.
    void SettleWithLedger();

    bool CouldPassOpen() const;
    void PassOpen();
    bool CouldPassEnd() const;
    void PassEnd();
    /// Gives an open season saved by an earlier version with an end that a clock set back had moved (before its
    /// begin) its own end back; answers whether it did. No clock moves an end: a season keeps the one it opened with.
    bool TakeBackItsOwnEnd();
    bool PassIsOpen() const { return IsOpen; }
    bool PassIsOpenAndActive() const { return IsOpen && Round.has_value(); }
    bool IsNoPass() const { return !IsOpen && !Round.has_value(); }
    void InitPassUIType();
    void ResetPassUIType();
    void SetFinishGuide(bool finished) { IsFinishGuide = finished; }
    void GetPassMaxLives();
    int64_t GetEndDate() const { return Round ? Round->EndDate : 0; }
    /// The seconds that the season's countdowns show: what is left, but never more than a season lasts, however far
    /// back the clock was set; below zero once it is over.
    int64_t GetShownSecondsLeft() const;
    static bool IsGetSpecialFrame();
    /// Level 0's paid rewards, which buying during the season grants at once; the pass frame not again.
    std::vector<int> GetSpecialRewardsList() const;
    /// The same for showing; frames only when the purchase granted one.
    std::vector<int> GetDisplaySpecialRewardsList() const;
    void GetAllRewards() const;
    void ClaimAllRewards();
    /// Claims level 0's gold reward; answers whether to pay it, false when the season has paid it already.
    bool CliamSpecialPaidReward();
    bool CouldGetBonusBankCoin() const;
    bool IsPassLevelUpInButton() const;
    bool HaveMedalNumUp() const;
    void BuyPass();

    bool IsBuyPass() const { return Round && Round->IsBuyPass; }
    int GetRealPassLevel() const { return Round ? Round->PassLevel : 0; }
    int GetDisplayPassLevel() const { return Round ? Round->DisplayPassLevel : 0; }
    int GetRealPassMedalNum() const { return Round ? Round->PassMedalNum : 0; }
    int GetDisplayPassMedalNum() const { return Round ? Round->DisplayPassMedalNum : 0; }
    int GetDisplayPassMedalNumInButton() const { return Round ? Round->ButtonDisplayPassMedalNum : 0; }
    int GetDisplayCurrentRemainMedalNum() const { return Round ? Round->GetDisplayCurrentMedalNum() : 0; }
    int GetButtonDisplayCurrentMedalNum() const { return Round ? Round->GetButtonDisplayCurrentMedalNum() : 0; }
    int GetDisplayNeedMedalNum() const { return Round ? Round->GetDisplayNextMedalNum() : 0; }
    int GetButtonDisplayNextMedalNum() const { return Round ? Round->GetButtonDisplayNextMedalNum() : 0; }
    int GetNextMedalNumByLevel(int level) const { return Round ? PassRound::GetNextMedalNumByLevel(level) : 0; }
    int GetDisplayNextPassLevel() const { return Round ? Round->GetDisplayNextPassLevel() : 0; }
    float GetDisplayPassProgress() const { return Round ? Round->GetDisplayPassProgress() : 0.0f; }
    float GetButtonDisplayPassProgress() const { return Round ? Round->GetButtonDisplayPassProgress() : 0.0f; }
    float GetRealPassProgress() const { return Round ? Round->GetPassProgress() : 0.0f; }
    int GetDisplayRewardNum() const { return Round ? Round->GetDisplayRewardNum() : 0; }
    int GetButtonDisplayRewardNum() const { return Round ? Round->GetButtonDisplayRewardNum() : 0; }
    int GetRealRewardNum() const { return Round ? Round->GetRealRewardNum() : 0; }
    bool IsFreeRewardClaimed(int level) const { return Round && Round->IsFreeRewardClaimed(level); }
    bool IsPaidRewardClaimed(int level) const { return Round && Round->IsPaidRewardClaimed(level); }
    /// Claim the level's reward; answer whether to pay it: false when the season has paid it already (or, for the
    /// gold reward, without the gold track).
    bool ClaimFreeReward(int level);
    bool ClaimPaidReward(int level);
    void AddPassMedalNum(int num);
    std::vector<int> GetAllRemainRewards() const;
    std::vector<int> GetAllRemainFreeRewards() const;
    std::vector<int> GetAllRemainPaidRewardsInEndTime() const;
    std::vector<int> GetDisplayAllRewardsInEndTime() const;
    bool PassDataNoSyn() const { return Round && Round->PassDataNoSyn(); }
    bool ButtonDisplayPassDataNoSyn() const { return Round && Round->ButtonDisplayPassDataNoSyn(); }
    void SynPassData();
    void SynButtonDisplayPassData();
    bool IsUnlockBonusBank() const { return Round && Round->IsUnlockBonusBank(); }
    bool IsUnlockDisplayBonusBank() const { return Round && Round->IsUnlockDisplayBonusBank(); }
    bool IsDisplayBonusBankMax() const { return Round && Round->IsBonusBankMax(); }
    int GetDisplayBonusBankCoinNum() const { return Round ? Round->GetDisplayBonusBankCoinNum() : 0; }
    int GetFinalBonusBankCoinNum() const { return Round ? Round->GetFinalBonusBankCoinNum() : 0; }

    void GmSetPassLevel(int /*level*/) {}
    void GmAddPassMedalNum(int /*num*/) {}
    void GmAddPassRealMedalNum(int /*num*/) {}
    void GmResetAllData() {}
    void GmResetPassGuide() {}
    void GmSetPassTimeFinish(int64_t /*time*/) {}

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    /// The end of a season that opened now; `key` is the month's key before the loop.
    static int64_t SeasonEnd(int64_t now);
    /// The longest that a season begun at `begin` lasts.
    static int64_t SeasonLength(int64_t begin);
    /// Records what a record of the builds before, without a ledger, shows as run and paid.
    void SeedLedger();
};

}  // namespace Game
