/*
 * Holds the saved state of an air drop run and the rules for opening, filling, paying and ending
 * it. A caller asks CouldOpenAirDrop before OpenAirDrop, which fixes the run's day, end,
 * thresholds and rewards; gasoline then adds up in CurrentGasoline, and the tier queries compare
 * it with the thresholds. Payment has two records: PayOnce writes to the Ledger by day, while
 * CliamCompletedTier fills the run's own claimed list, which a new run clears. The world's clock
 * names the day in Window, but UtcTimeUtil::Now sets the run's begin and end.
 */
#include "events/airdrop/AirDropData.h"

#include <algorithm>
#include <memory>

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/SeasonWindow.h"
#include "app/time/UtcTimeUtil.h"
#include "app/time/WorldClock.h"
#include "events/airdrop/AirDropHelper.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "services/analytics/TAManager.h"

namespace Game {
namespace {

// Midnight in the device's present zone, not in the zone of NamingZone. The daily mark is both
// written and compared through this function.
int64_t TodayStart() {
    return UtcTimeUtil::GetTodayZeroByZone(UtcTimeUtil::LocalZone());
}

/// The zone that names the days: the one the user record keeps, so that a flight across zones renames no day.
int NamingZone() {
    // Before the user data is loaded, the device's zone stands in for the saved one; a saved value
    // that is no valid zone falls back to it as well.
    const int saved = DataManager::IsLoaded() ? DataManager::CurrentUser().LocalZone : UtcTimeUtil::LocalZone();
    return UtcTimeUtil::IsZone(saved) ? saved : UtcTimeUtil::LocalZone();
}

// An index outside the list answers 0, so a tier that does not exist has no reward and no target.
int At(const std::vector<int>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : 0;
}

}  // namespace

bool AirDropData::IsExpiredTime() const {
    // The comparison is strict: in the very second of EndDate the run still counts as running.
    return EndDate < UtcTimeUtil::Now();
}

bool AirDropData::TakeOwnEndBack() {
    const int64_t end = SeasonWindow::OwnEndOf(BeginDate, EndDate, RunSeconds);
    // A closed run keeps whatever end it has, and an end that is already right costs no save.
    if (!IsOpen || end == EndDate) {
        return false;
    }
    Log::Info("AirDropData run from {0}: its end {1} is its own {2} again", BeginDate, EndDate, end);
    EndDate = end;
    Save();
    return true;
}

int64_t AirDropData::GetShownLeft() const {
    // The cap is for display alone: with the clock set back two hours just after opening, EndDate
    // lies 28800 seconds away but 21600 are shown, while IsExpiredTime still goes by EndDate.
    return SeasonWindow::Left(EndDate, RunSeconds, UtcTimeUtil::Now());
}

int64_t AirDropData::PresentWindow() {
    // This midnight is the key under which the Ledger files runs and payments, so it must come out
    // the same for the whole day.
    return UtcTimeUtil::DayZeroAt(WorldClock::Now(), NamingZone());
}

bool AirDropData::CouldOpenAirDrop() const {
    // A day is a day of the world's clock, which has its one run whatever the device's clock says. A day that begins
    // after the world's present was marked by a clock ahead of it: no wait once the clock is right.
    const bool dayWaits = LastDailyTriggerCheckDay >= TodayStart() && LastDailyTriggerCheckDay <= WorldClock::Now();
    // Both the daily mark and the Ledger must allow the day. The energy trigger stands last
    // because it refreshes the day's stats, which happens only once the other conditions hold.
    return !IsOpen && AirDropHelper::IsOpenAirDrop() && AirDropHelper::IsConfigOpen() && !dayWaits &&
           !Ledger.HasRun(PresentWindow()) && AirDropHelper::CouldTriggerAirDrop();
}

// Checks nothing itself, so calling it without CouldOpenAirDrop would restart a run in progress
// and wipe its gasoline.
void AirDropData::OpenAirDrop() {
    IsOpen = true;
    // Window is stored for the run, so tiers reached after midnight are still paid under the day
    // on which it opened.
    Window = PresentWindow();
    Ledger.Run(Window);
    BeginDate = UtcTimeUtil::Now();
    EndDate = BeginDate + RunSeconds;
    LastDailyTriggerCheckDay = TodayStart();
    ++JoinNum;
    // Must come before the save and the analytics call, which both need the new ActivityLevel.
    InitAirDropData();
    Save();
    TAManager::AirDropStart(ActivityLevel, JoinNum);
}

// Levels, thresholds and quantities are copied into the run here, so a later change in the
// player's average moves no target midway. Saving is left to the caller.
void AirDropData::InitAirDropData() {
    CurrentGasoline = 0;
    DisplayGasoline = 0;
    ClaimedRewardTierIndices.clear();
    ActivityLevel = AirDropHelper::GetAirDropActivityLevel();
    GasolineTierThresholds = AirDropHelper::GetGasolineTierThresholds(ActivityLevel);
    RewardTierQuantities = AirDropHelper::GetRewardTierQuantities(ActivityLevel);
}

bool AirDropData::CouldCloseAirDrop() const {
    // A run of a later day than the world's was opened by a clock ahead of it, and ends once the clock is known.
    return IsOpen && (IsClaimAllRewards() || IsExpiredTime() || Window > PresentWindow());
}

// Gasoline, claimed tiers and Window stay as they are until the next opening.
void AirDropData::CloseAirDrop() {
    IsOpen = false;
    Save();
}

bool AirDropData::IsClaimAllRewards() const {
    // Compares sizes, not contents, and so relies on CliamCompletedTier never listing a tier
    // twice.
    return ClaimedRewardTierIndices.size() == GasolineTierThresholds.size();
}

bool AirDropData::AddGasolineAndHasRewardToClaim(int amount) {
    // Zero or less changes nothing and answers false, even if a reached tier is still waiting.
    if (amount < 1) {
        return false;
    }
    CurrentGasoline += amount;
    Save();
    return HasRewardToClaim();
}

bool AirDropData::HasRewardToClaim() const {
    // Fewer than three thresholds count as no reward at all, whereas GetUnclaimedTiers goes by the
    // list's real length.
    if (GasolineTierThresholds.size() < 3) {
        return false;
    }
    for (int tier = 0; tier < 3; ++tier) {
        if (IsTierReachedAndUnclaimed(tier)) {
            return true;
        }
    }
    return false;
}

bool AirDropData::IsTierReachedAndUnclaimed(int tierIndex) const {
    // The range check must stay ahead of the lookup. Reaching a threshold exactly is enough: 250
    // gasoline reaches a tier of 250.
    return tierIndex >= 0 && tierIndex < static_cast<int>(GasolineTierThresholds.size()) &&
           CurrentGasoline >= GasolineTierThresholds[tierIndex] && !IsTierClaimed(tierIndex);
}

// Tiers come out in ascending order, so the last entry is the highest one reached.
std::vector<int> AirDropData::GetUnclaimedTiers() const {
    std::vector<int> tiers;
    for (int tier = 0; tier < static_cast<int>(GasolineTierThresholds.size()); ++tier) {
        if (IsTierReachedAndUnclaimed(tier)) {
            tiers.push_back(tier);
        }
    }
    return tiers;
}

int AirDropData::GetRewardQuantityByTier(int tierIndex) const {
    return At(RewardTierQuantities, tierIndex);
}

int AirDropData::GetTotalRewardQuantityByTiers(const std::vector<int>& unclaimedTierIndices) const {
    int total = 0;
    // A tier passed twice is added twice; with quantities 3, 6 and 9, tiers 0 and 1 give 9.
    for (const int tier : unclaimedTierIndices) {
        total += GetRewardQuantityByTier(tier);
    }
    return total;
}

void AirDropData::CliamCompletedTier(const std::vector<int>& tierIndices) {
    if (tierIndices.empty()) {
        return;
    }
    for (const int tier : tierIndices) {
        // Skipping claimed tiers keeps the list free of duplicates and reports each claim to
        // analytics once per run, numbered from 1. The Ledger is not touched here.
        if (!IsTierClaimed(tier)) {
            ClaimedRewardTierIndices.push_back(tier);
            TAManager::AirDropClaimReward(ActivityLevel, tier + 1);
        }
    }
    Save();
}

std::vector<int> AirDropData::PayOnce(const std::vector<int>& tierIndices) {
    std::vector<int> paid;
    for (const int tier : tierIndices) {
        if (Ledger.Pay(Window, tier)) {
            paid.push_back(tier);
        }
    }
    // The payment is on record before the caller learns which tiers to hand out.
    Save();
    return paid;
}

bool AirDropData::IsTierClaimed(int tierIndex) const {
    return std::ranges::count(ClaimedRewardTierIndices, tierIndex) > 0;
}

int AirDropData::TierOf(int gasoline) const {
    if (GasolineTierThresholds.empty()) {
        return 0;
    }
    // Finds the first threshold strictly above the amount. With 250, 600 and 1000, 249 is in tier
    // 0 and 250 already in tier 1; from 1000 on, the answer stays at the last tier, 2.
    const auto above = std::ranges::find_if(GasolineTierThresholds, [gasoline](int need) { return need > gasoline; });
    return above == GasolineTierThresholds.end() ? static_cast<int>(GasolineTierThresholds.size()) - 1
                                                 : static_cast<int>(above - GasolineTierThresholds.begin());
}

int AirDropData::GetCurrentGasolineInCurrentTier() const {
    int reached = 0;
    // Relies on ascending thresholds, the last one reached being subtracted: 700 gasoline passes
    // 250 and 600 and leaves 100.
    for (const int need : GasolineTierThresholds) {
        if (CurrentGasoline >= need) {
            reached = need;
        }
    }
    return CurrentGasoline - reached;
}

int AirDropData::GetNextTierGasolineNeed() const {
    for (size_t tier = 0; tier < GasolineTierThresholds.size(); ++tier) {
        if (CurrentGasoline < GasolineTierThresholds[tier]) {
            // The width of the tier being filled, not what is still missing: at 700 gasoline it is
            // 1000 - 600 = 400, to go with the 100 of GetCurrentGasolineInCurrentTier. Past the
            // last tier the answer is 0, so a caller must not divide by it unchecked.
            return tier == 0 ? GasolineTierThresholds[0]
                             : GasolineTierThresholds[tier] - GasolineTierThresholds[tier - 1];
        }
    }
    return 0;
}

int AirDropData::GetTierGasolineTarget(int tierIndex) const {
    return At(GasolineTierThresholds, tierIndex);
}

int AirDropData::GetLastTierGasolineTarget() const {
    return GasolineTierThresholds.empty() ? 0 : GasolineTierThresholds.back();
}

void AirDropData::SynDisplayGasoline() {
    DisplayGasoline = CurrentGasoline;
    Save();
}

int AirDropData::GetTAFinishLevel() const {
    // Takes the tier claimed last, which is the highest as long as tiers are claimed in ascending
    // order.
    return ClaimedRewardTierIndices.empty() ? 0 : ClaimedRewardTierIndices.back() + 1;
}

void AirDropData::FinishGuide() {
    IsFinishGuid = true;
    Save();
}

void AirDropData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyJoinNum, JoinNum);
    coder.Encode(CoderKeyBeginDate, BeginDate);
    coder.Encode(CoderKeyEndDate, EndDate);
    coder.Encode(CoderKeyIsOpen, IsOpen);
    coder.Encode(CoderKeyLastDailyTriggerCheckDay, LastDailyTriggerCheckDay);
    coder.Encode(CoderKeyCurrentGasoline, CurrentGasoline);
    coder.Encode(CoderKeyDisplayGasoline, DisplayGasoline);
    coder.Encode(CoderKeyActivityLevel, ActivityLevel);
    // The pairs hold pointers, so no list is copied. An empty list writes no key, as with the
    // claimed tiers between a run's opening and its first claim.
    for (const auto& [key, list] : {std::pair(CoderKeyClaimedRewardTierIndices, &ClaimedRewardTierIndices),
                                    std::pair(CoderKeyGasolineTierThresholds, &GasolineTierThresholds),
                                    std::pair(CoderKeyRewardTierQuantities, &RewardTierQuantities)}) {
        if (!list->empty()) {
            coder.Encode(key, *list);
        }
    }
    coder.Encode(CoderKeyIsFinishGuid, IsFinishGuid);
    coder.Encode(CoderKeyLedger, Ledger);
    coder.Encode(CoderKeyWindow, Window);
}

void AirDropData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyJoinNum, JoinNum);
    decoder.Decode(CoderKeyBeginDate, BeginDate);
    decoder.Decode(CoderKeyEndDate, EndDate);
    decoder.Decode(CoderKeyIsOpen, IsOpen);
    decoder.Decode(CoderKeyLastDailyTriggerCheckDay, LastDailyTriggerCheckDay);
    decoder.Decode(CoderKeyCurrentGasoline, CurrentGasoline);
    decoder.Decode(CoderKeyDisplayGasoline, DisplayGasoline);
    decoder.Decode(CoderKeyActivityLevel, ActivityLevel);
    decoder.Decode(CoderKeyClaimedRewardTierIndices, ClaimedRewardTierIndices);
    decoder.Decode(CoderKeyGasolineTierThresholds, GasolineTierThresholds);
    decoder.Decode(CoderKeyRewardTierQuantities, RewardTierQuantities);
    decoder.Decode(CoderKeyIsFinishGuid, IsFinishGuid);
    decoder.Decode(CoderKeyLedger, Ledger);
    decoder.Decode(CoderKeyWindow, Window);
    // Must follow the decoding above, since it rebuilds the Ledger from the dates and claimed
    // tiers just read. A zero mark means that no run has opened yet, and the Ledger stays empty.
    if (Ledger.IsEmpty() && LastDailyTriggerCheckDay != 0) {
        // A save of the builds that kept no ledger: its last run's day is the one it marked, and paid the tiers that
        // it lists as claimed.
        Window = UtcTimeUtil::DayZeroAt(BeginDate != 0 ? BeginDate : LastDailyTriggerCheckDay, NamingZone());
        Ledger.Run(Window);
        for (const int tier : ClaimedRewardTierIndices) {
            Ledger.Pay(Window, tier);
        }
    }
}

}  // namespace Game
