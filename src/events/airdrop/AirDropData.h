#pragma once

#include <cstdint>
#include <vector>

#include "app/data/FileRecord.h"
#include "app/time/WindowLedger.h"

namespace Game {

/// The air drop's run, in a file of its own: six hours in which taps on producers that cost energy fill three tiers
/// with gasoline, each paid with items dropped onto the board the moment it is reached.
class AirDropData final : public FileRecord<AirDropData> {
public:
    static constexpr std::string_view FileStem = "airdropdata";

    static constexpr const char* CoderKeyJoinNum = "1";
    static constexpr const char* CoderKeyBeginDate = "2";
    static constexpr const char* CoderKeyEndDate = "3";
    static constexpr const char* CoderKeyIsOpen = "4";
    static constexpr const char* CoderKeyLastDailyTriggerCheckDay = "5";
    static constexpr const char* CoderKeyCurrentGasoline = "6";
    static constexpr const char* CoderKeyClaimedRewardTierIndices = "7";
    static constexpr const char* CoderKeyDisplayGasoline = "8";
    static constexpr const char* CoderKeyActivityLevel = "9";
    static constexpr const char* CoderKeyGasolineTierThresholds = "10";
    static constexpr const char* CoderKeyRewardTierQuantities = "11";
    static constexpr const char* CoderKeyIsFinishGuid = "12";
    static constexpr const char* CoderKeyLedger = "13";
    static constexpr const char* CoderKeyWindow = "14";

    static constexpr int64_t RunSeconds = 21600;

    int JoinNum = 0;
    int64_t BeginDate = 0;
    int64_t EndDate = 0;
    bool IsOpen = false;
    /// The start of the local day on which the last run opened.
    int64_t LastDailyTriggerCheckDay = 0;
    int CurrentGasoline = 0;
    /// Where the main view's gauge last stood.
    int DisplayGasoline = 0;
    int ActivityLevel = 0;
    std::vector<int> ClaimedRewardTierIndices;
    /// Cumulative gasoline of tiers 0, 1 and 2.
    std::vector<int> GasolineTierThresholds{250, 600, 1000};
    std::vector<int> RewardTierQuantities{3, 6, 9};
    bool IsFinishGuid = false;
    /// The local days that have had a run, and the tiers paid in each.
    WindowLedger Ledger;
    /// The local day of the current or last run, on the world's clock.
    int64_t Window = 0;

    bool AirDropIsOpen() const { return IsOpen; }
    bool IsExpiredTime() const;
    /// A run whose end an earlier version moved short of its six hours, on a clock set back, takes its own end back,
    /// and saves; answers whether it did. Nothing else moves an end.
    bool TakeOwnEndBack();
    /// What the countdowns show: the time to its end, but never more than the six hours of the run, however far the
    /// clock was set back. The run keeps the end that it opened with.
    int64_t GetShownLeft() const;
    int64_t GetEndDate() const { return EndDate; }
    /// The local day, on the world's clock, that a run opened now would belong to.
    static int64_t PresentWindow();
    bool CouldOpenAirDrop() const;
    void OpenAirDrop();
    void InitAirDropData();
    bool CouldCloseAirDrop() const;
    void CloseAirDrop();
    bool IsClaimAllRewards() const;

    /// Adds the gasoline and saves; answers whether a reached tier is waiting to be paid.
    bool AddGasolineAndHasRewardToClaim(int amount);
    bool HasRewardToClaim() const;
    bool IsTierReachedAndUnclaimed(int tierIndex) const;
    std::vector<int> GetUnclaimedTiers() const;
    int GetRewardQuantityByTier(int tierIndex) const;
    int GetTotalRewardQuantityByTiers(const std::vector<int>& unclaimedTierIndices) const;
    void CliamCompletedTier(const std::vector<int>& tierIndices);
    /// The tiers of these that the run's day has not paid yet, recorded as paid now: only those are paid.
    std::vector<int> PayOnce(const std::vector<int>& tierIndices);
    bool IsTierClaimed(int tierIndex) const;

    int GetCurrentTier() const { return TierOf(CurrentGasoline); }
    int GetDisplayTier() const { return TierOf(DisplayGasoline); }
    int GetCurrentGasolineInCurrentTier() const;
    int GetNextTierGasolineNeed() const;
    int GetTierGasolineTarget(int tierIndex) const;
    int GetLastTierGasolineTarget() const;
    bool GasolineIsSyn() const { return CurrentGasoline == DisplayGasoline; }
    void SynDisplayGasoline();
    int GetTAFinishLevel() const;
    void FinishGuide();

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    int TierOf(int gasoline) const;
};

}  // namespace Game
