/*
 * Keeps the record of the treasure: its runs and their end time, the levels drawn for rounds, the
 * chest being collected for, and the chests already paid. `InitEndTime` sets the end before
 * `OpenMusicTreasure` starts a numbered run. A round takes its level from `ReturnGiftLevel` and,
 * once won, `AddGiftLevel` strikes that level from the list. `FinishTreasure` resets the progress
 * but keeps the run number and the ledger, so payments of separate runs stay apart. The record
 * belongs to the current user and is written and read under fixed string keys.
 */
#include "events/musichall/MusicTreasureData.h"

#include <algorithm>
#include <cmath>

#include "app/config/ConfigManager.h"
#include "app/config/GlobalConf.h"
#include "app/config/GlobalConfig.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/UtcTimeUtil.h"
#include "economy/wallet/BagData.h"
#include "engine/core/Random.h"
#include "events/musichall/TreasureRewardsConfig.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/util/ZDString.h"
#include "match3/model/LevelConstant.h"

namespace Game {

namespace {

void Save() {
    DataManager::SaveUserData();
}

}  // namespace

MusicTreasureData& MusicTreasureData::Current() {
    return DataManager::CurrentUser().Get<MusicTreasureData>();
}

// With five days (432000 seconds) left, an open treasure whose end applies shows 172800; one that
// still runs without end shows the full 432000. A past end shows 0.
int64_t MusicTreasureData::ShownLeft(int64_t now) const {
    const int64_t left = EndTime - now;
    return std::max<int64_t>(IsOpenTreasure && !IsInfinityTime ? std::min(left, LastSeconds) : left, 0);
}

// The payment is named by run and chest number together, so chest 1 can be paid again in the next
// run but not twice in this one.
bool MusicTreasureData::PayChest() {
    return Ledger.Pay(JoinNum, GiftAwardLevel);
}

// The very second of `EndTime` already counts as over. While `IsInfinityTime` is set, the end time
// is not looked at.
bool MusicTreasureData::IsTreasureTimeEnd() const {
    return !IsInfinityTime && EndTime <= UtcTimeUtil::Now();
}

bool MusicTreasureData::MarkFinishedOnTimeEnd() {
    if (!IsTreasureTimeEnd()) {
        return false;
    }
    // Saves only on the change itself; the room item asks every second, and without this test each
    // call would write the record.
    if (State != TreasureState::Finished) {
        SetTreasureState(TreasureState::Finished);
    }
    return true;
}

void MusicTreasureData::SetTreasureState(TreasureState state) {
    State = state;
    Save();
}

void MusicTreasureData::OpenMusicTreasure() {
    if (IsOpenTreasure) {
        return;
    }
    IsOpenTreasure = true;
    SetTreasureState(TreasureState::InActivity);
    IsInfinityTime = true;
    // The early return above keeps a repeated entry from starting another run. The number rises
    // before the ledger opens the run under it, and the save inside `SetTreasureState` came too
    // early for these fields, hence the second one.
    ++JoinNum;
    Ledger.Run(JoinNum);
    Save();
}

void MusicTreasureData::FinishTreasure() {
    Log::Info("TreasureFinished!!!!");
    IsOpenTreasure = false;
    SetTreasureState(TreasureState::Finished);
    FinishReInitData();
    Save();
}

// `JoinNum`, `Ledger`, `EndTime` and `State` are left as they are. The emptied level list is
// refilled by `InitGiftLevel` at the next draw, and leftover keys are lost. Saving is left to the
// caller.
void MusicTreasureData::FinishReInitData() {
    CurRangeLevel = 0;
    GiftLevel = 1;
    IsOpenTreasure = false;
    if (GiftLevelRangeList) {
        GiftLevelRangeList->clear();
    }
    IsInTreasureRoom = false;
    GiftAwardLevel = 1;
    RangeRewardsIndex = -1;
    DataManager::CurrentUser().GetBagData().ClearProp(PropID::TreasureKey);
}

void MusicTreasureData::UpdateSetEndTime() {
    IsInfinityTime = false;
    EndTime = UtcTimeUtil::Now() + LastSeconds;
}

int MusicTreasureData::ReturnTreasureKeyNeed() const {
    return ConfigManager::GetConfig<TreasureRewardsConfig>().ReturnNeedKey(GiftAwardLevel);
}

int MusicTreasureData::GetKeyProgress() const {
    const int need = ReturnTreasureKeyNeed();
    // Guards the division for a chest that needs no keys. The result is cut, not rounded: 2 of 3
    // keys give 66.
    if (need == 0) {
        return 0;
    }
    const int keys = DataManager::CurrentUser().GetBagData().GetPropCount(PropID::TreasureKey);
    return static_cast<int>(static_cast<float>(keys) / static_cast<float>(need) * 100.0f);
}

void MusicTreasureData::SaveRangeRewardIndex(int index) {
    RangeRewardsIndex = index;
    Save();
}

void MusicTreasureData::ClearRangeRewardIndex() {
    RangeRewardsIndex = -1;
    Save();
}

// Leaves out multiples of 50 and guide levels. 301 is itself a guide level, so the list starts at
// 302, and around 350 it goes from 349 to 352.
std::vector<int> MusicTreasureData::RoundLevels() {
    std::vector<int> levels;
    for (int level = FirstRoundLevel; level <= LevelConstant::MaxLevelCount - 50; ++level) {
        if (level % 50 != 0 && !IsGuideLevel(level)) {
            levels.push_back(level);
        }
    }
    return levels;
}

// Above 1000 every hundredth level counts (1001, 1101), from 301 to 1000 every fiftieth (301, 351,
// up to 951), and below that only the listed ones.
bool MusicTreasureData::IsGuideLevel(int levelId) {
    if (levelId > 1000) {
        return (levelId - 1000) % 100 == 1;
    }
    if (levelId > 300) {
        return (levelId - 300) % 50 == 1;
    }
    constexpr int kEarlyGuides[] = {71, 81, 91, 101, 121, 151, 181, 211, 241, 271};
    return std::ranges::find(kEarlyGuides, levelId) != std::end(kEarlyGuides);
}

// The result is zero or negative, to be added to the level's moves, and the fraction is dropped.
// Round 10 with 35 moves gives -3 and round 60 with 30 moves gives -4. In round 201, 30 moves
// still give -4, but 31 give -6.
int MusicTreasureData::RoundExtraMoves(int round, int moves) {
    constexpr int kFirstRounds = 50;
    constexpr int kMiddleRounds = 200;
    constexpr int kFewMoves = 31;
    float share = 0.10f;
    if (round > kMiddleRounds) {
        share = moves < kFewMoves ? 0.15f : 0.20f;
    } else if (round > kFirstRounds) {
        share = 0.15f;
    }
    return -static_cast<int>(std::trunc(static_cast<double>(moves) * share));
}

void MusicTreasureData::InitGiftLevel() {
    if (!GiftLevelRangeList) {
        GiftLevelRangeList.emplace();
    }
    // An emptied list is filled with all levels again, so rounds go on after each has been played.
    if (GiftLevelRangeList->empty()) {
        *GiftLevelRangeList = RoundLevels();
        Save();
    }
}

int MusicTreasureData::ReturnGiftLevel() {
    InitGiftLevel();
    // A level once drawn stays until `AddGiftLevel` clears it, so asking again, or after a
    // restart, gives the same round.
    if (CurRangeLevel != 0) {
        return CurRangeLevel;
    }
    const int index = Random::Rules().Index(GiftLevelRangeList->size());
    SetCurGiftRangeLevel(GiftLevelRangeList->empty() ? 0 : (*GiftLevelRangeList)[index]);
    return CurRangeLevel;
}

void MusicTreasureData::SetCurGiftRangeLevel(int level) {
    // Throws away the remaining list too, so levels already won can come up again.
    if (level == 0) {
        GiftLevelRangeList.emplace();
        InitGiftLevel();
        level = GiftLevelRangeList->empty() ? 0 : Random::Rules().Pick(*GiftLevelRangeList);
    }
    CurRangeLevel = level;
    Save();
}

void MusicTreasureData::AddGiftLevel() {
    ++GiftLevel;
    // Must come before the reset to 0, which would lose the level to remove. A drawn level stays
    // in the list until its round is won.
    RemoveFinishedLevel(CurRangeLevel);
    CurRangeLevel = 0;
}

void MusicTreasureData::RemoveFinishedLevel(int level) {
    if (GiftLevelRangeList) {
        std::erase(*GiftLevelRangeList, level);
    }
}

// The keys must match those in `InitWithCoder`. The levels are written as one text, such as
// `302|303|304`, and an empty list is not written at all.
void MusicTreasureData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode("1", GiftLevel);
    coder.Encode("2", GiftAwardLevel);
    coder.Encode("3", CurRangeLevel);
    coder.Encode("4", IsOpenTreasure);
    coder.Encode("7", RangeRewardsIndex);
    if (GiftLevelRangeList && !GiftLevelRangeList->empty()) {
        std::string text;
        for (const int level : *GiftLevelRangeList) {
            text += (text.empty() ? "" : "|") + std::to_string(level);
        }
        coder.Encode("5", text);
    }
    coder.Encode("6", EndTime);
    coder.Encode("8", IsInTreasureRoom);
    coder.Encode("9", static_cast<int>(State));
    coder.Encode("10", JoinNum);
    coder.Encode("11", IsInfinityTime);
    // A record that has run nothing writes what the builds before wrote.
    if (!Ledger.IsEmpty()) {
        coder.Encode("12", Ledger);
    }
}

void MusicTreasureData::InitWithCoder(const ZDDecoder& decoder) {
    GiftLevel = decoder.DecodeIntForKey("1", GiftLevel);
    GiftAwardLevel = decoder.DecodeIntForKey("2", GiftAwardLevel);
    CurRangeLevel = decoder.DecodeIntForKey("3", CurRangeLevel);
    IsOpenTreasure = decoder.DecodeBoolForKey("4", IsOpenTreasure);
    RangeRewardsIndex = decoder.DecodeIntForKey("7", RangeRewardsIndex);
    // An empty list has no key "5", so without this the levels held before would survive the load.
    if (GiftLevelRangeList) {
        GiftLevelRangeList->clear();
    }
    const std::string levels = decoder.DecodeStringForKey("5", "");
    if (!levels.empty()) {
        GiftLevelRangeList.emplace();
        for (const std::string& part : Engine::Strings::Split(levels, '|')) {
            GiftLevelRangeList->push_back(ZDString::IntValue(part));
        }
    }
    EndTime = decoder.DecodeInt64ForKey("6", EndTime);
    IsInTreasureRoom = decoder.DecodeBoolForKey("8", IsInTreasureRoom);
    const int state = decoder.DecodeIntForKey("9", static_cast<int>(State));
    // A stored number outside the enum, such as 7, falls back to `Unlock` instead of becoming a
    // state that no switch handles.
    State = state >= 0 && state <= static_cast<int>(TreasureState::Finished) ? static_cast<TreasureState>(state)
                                                                             : TreasureState::Unlock;
    JoinNum = decoder.DecodeIntForKey("10", JoinNum);
    IsInfinityTime = decoder.DecodeBoolForKey("11", IsInfinityTime);
    decoder.Decode("12", Ledger);
    if (Ledger.IsEmpty() && IsOpenTreasure && JoinNum > 0) {
        // A save of the builds that kept no ledger: the chests below the current one were paid in the open run.
        Ledger.Run(JoinNum);
        // With chest 4 being collected for, chests 1 to 3 are marked paid and 4 stays open.
        for (int chest = 1; chest < GiftAwardLevel; ++chest) {
            Ledger.Pay(JoinNum, chest);
        }
    }
}

bool TreasureHelper::IsInTreasureRoom() {
    return MusicTreasureData::Current().IsInTreasureRoom;
}

int64_t TreasureHelper::SeasonEnd() {
    return ZDString::Int64Value(ConfigManager::GetConfig<GlobalConf>().GetString(GlobalConfig::TreasureEndTime));
}

bool TreasureHelper::HasSeason() {
    return !ConfigManager::GetConfig<GlobalConf>().GetString(GlobalConfig::TreasureEndTime).empty();
}

bool TreasureHelper::JudgeOpenTreasure() {
    return HasSeason() && DataManager::CurrentUser().IsPassedAllLevels();
}

void TreasureHelper::InitEndTime() {
    MusicTreasureData& treasure = MusicTreasureData::Current();
    if (treasure.IsOpenTreasure || !HasSeason()) {
        return;
    }
    constexpr int64_t kLeastSeconds = 3600;
    const int64_t end = SeasonEnd();
    const int64_t now = UtcTimeUtil::Now();
    // With 600 seconds left the player gets 3600. A season already over keeps its past end and is
    // not extended.
    treasure.EndTime = end > now && end - now < kLeastSeconds ? now + kLeastSeconds : end;
    DataManager::SaveUserData();
}

// The room flag alone is enough; without it, an open treasure counts only while the player has
// passed all levels.
bool TreasureHelper::JudgeInitInTreasure() {
    const MusicTreasureData& treasure = MusicTreasureData::Current();
    return treasure.IsInTreasureRoom || (treasure.IsOpenTreasure && DataManager::CurrentUser().IsPassedAllLevels());
}

}  // namespace Game
