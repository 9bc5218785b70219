/*
 * Carries a level's state between its start, its end and the next launch: rewards waiting to be
 * paid out, fail counts, flags and timestamps. The setters only change fields in memory, and
 * saving is left to the caller. Loading does more than read: a level still marked as unpaid can be
 * counted as a failure at that point.
 */
#include "economy/wallet/PlayData.h"

#include "app/data/DataConstant.h"
#include "app/time/TimeUtil.h"
#include "app/util/Cache.h"
#include "framework/coding/Coding.h"

namespace Game {

namespace {

// A type of its own, so that Global keeps a registry for this record apart from those of others.
struct PlayRecordRegistry : NestedRecords::Registry {};

}  // namespace

NestedRecords::Registry& PlayData::Records() {
    return Global<PlayRecordRegistry>();
}

void PlayData::SetMainSuccess(int coinCount) {
    PlayCoinCount = coinCount;
    // While this is locked the star count is left as it was, not set to zero.
    if (Cache::IsUnlockMainPL()) {
        PlayStarCount = 1;
    }
}

void PlayData::SetMergeEnergy(LevelDifficulty difficulty) {
    constexpr int kEnergyByDifficulty[] = {5, 10, 15};
    // Difficulties 0, 1 and 2 give 5, 10 and 15 energy. A value outside the table leaves the
    // earlier amount in place.
    if (const auto index = static_cast<size_t>(difficulty); index < std::size(kEnergyByDifficulty)) {
        PlayEnergyCount = kEnergyByDifficulty[index];
    }
}

void PlayData::FailGame() {
    FailNum = SaturatingAdd(FailNum, 1);
}

void PlayData::FailTreasureGame() {
    TreasureFailNum = SaturatingAdd(TreasureFailNum, 1);
}

bool PlayData::HasPlayReward() const {
    return HasCoinReward() || HasStarReward() || HasTreasurePlayReward() || HasEnergyRewards() || HasMagicStickReward();
}

bool PlayData::IsFirstSuccess() const {
    return Cache::IsHaveHelpBuild() && FailNum < 1;
}

bool PlayData::IsWinGameBack() {
    return Cache::Instance().IsWinGameBack;
}

void PlayData::ClearRewards() {
    // Also ends the run of failures, but keeps the keys. ResetGame does the reverse: it drops the
    // keys and keeps FailNum.
    PlayStarCount = PlayCoinCount = PlayEnergyCount = PlayMagicStickCount = FailNum = 0;
}

void PlayData::ResetGame() {
    PlayStarCount = PlayCoinCount = PlayEnergyCount = PlayMagicStickCount = PlayKeyCount = 0;
    NeedCostLife = IsAdsPlaying = false;
}

void PlayData::SetLastAdsRewardsTime() {
    LastAdsRewardsTime = TimeUtil::Now();
}

bool PlayData::AbleToGetAdsRewards() const {
    // More than four full hours must pass: after a reward at 10000, the next is allowed from
    // 24401, as 14400 seconds is not yet enough.
    return LastAdsRewardsTime < TimeUtil::Now() - int64_t{4} * DataConstant::SecondsPerHour;
}

void PlayData::UpdateStartGameTime() {
    StartGameTime = TimeUtil::Now();
}

bool PlayData::IsExitGameOverOneHousTime() const {
    // Without a recorded start the answer is false, so LivesData::InitFinished then still charges
    // for the level. Exactly one hour also counts as not over.
    return StartGameTime > 0 && TimeUtil::Now() - StartGameTime > DataConstant::SecondsPerHour;
}

void PlayData::EncodeWithCoder(ZDEncoder& coder) const {
    // The keys are the saved format and must match those in InitWithCoder; renumbering one would
    // misread existing saves.
    coder.EncodeIfPositive("1", PlayStarCount);
    coder.EncodeIfPositive("2", PlayCoinCount);
    coder.EncodeIfPositive("3", PlayKeyCount);
    coder.EncodeIfPositive("4", PlayEnergyCount);
    coder.EncodeIfPositive("5", PlayMagicStickCount);
    coder.Encode("6", FailNum);
    coder.EncodeIfPositive("7", NeedCostLife);
    coder.EncodeIfPositive("8", IsAdsPlaying);
    coder.EncodeIfPositive("9", LastAdsRewardsTime);
    EventRecords.Encode(coder);
    coder.Encode("11", TreasureFailNum);
    coder.EncodeIfPositive("12", IsInTreasure);
    coder.EncodeIfPositive("13", StartGameTime);
}

void PlayData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", PlayStarCount);
    decoder.Decode("2", PlayCoinCount);
    decoder.Decode("3", PlayKeyCount);
    decoder.Decode("4", PlayEnergyCount);
    decoder.Decode("5", PlayMagicStickCount);
    decoder.Decode("6", FailNum);
    decoder.Decode("7", NeedCostLife);
    decoder.Decode("8", IsAdsPlaying);
    decoder.Decode("9", LastAdsRewardsTime);
    EventRecords.Decode(decoder);
    decoder.Decode("11", TreasureFailNum);
    decoder.Decode("12", IsInTreasure);
    decoder.Decode("13", StartGameTime);
    // Must come after all the decoding, because CountInterruptedLevel reads IsInTreasure and
    // raises the fail counts just loaded.
    if (NeedCostLife && AllowToFailGame()) {
        CountInterruptedLevel();
    }
}

void PlayData::CountInterruptedLevel() {
    if (IsInTreasure) {
        FailTreasureGame();
    } else {
        FailGame();
    }
    ContinueWinFail = true;
    // Lowered so that the same level is not counted again on the next load. LivesData has its own
    // flag of this name, which stays as it is.
    NeedCostLife = false;
}

}  // namespace Game
