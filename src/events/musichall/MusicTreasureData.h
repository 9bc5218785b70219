#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/time/WindowLedger.h"
#include "framework/coding/IZDCoding.h"

namespace Game {

/// What the entry widgets show of the treasure. `TimeEnd` is never assigned.
enum class TreasureState { Unlock = 0, InActivity = 1, TimeEnd = 2, Finished = 3 };

/// The music-hall treasure of a player past the last level: rounds of earlier levels with fewer moves, a key for each
/// won round, and chests that the keys open. It lives in the user record; every operation but the saving ones leaves
/// the saving to its caller.
class MusicTreasureData final : public IZDCoding {
public:
    static constexpr const char* CoderKey = "29";
    /// From the start of a newer version, the treasure has two days left.
    static constexpr int64_t LastSeconds = 172800;
    static constexpr int FirstRoundLevel = 301;

    /// The round played next: won rounds + 1.
    int GiftLevel = 1;
    /// The chest whose keys are being collected, from 1.
    int GiftAwardLevel = 1;
    /// The level of the current round; 0 while none is drawn.
    int CurRangeLevel = 0;
    bool IsOpenTreasure = false;
    /// The levels not yet played as rounds; none before the first draw.
    std::optional<std::vector<int>> GiftLevelRangeList;
    /// Unix seconds, by the servers' clock.
    int64_t EndTime = 0;
    /// The random bonus pair drawn for the current chest; -1 for none.
    int RangeRewardsIndex = -1;
    bool IsInTreasureRoom = false;
    TreasureState State = TreasureState::Unlock;
    int JoinNum = 0;
    /// The treasure runs without end until a newer version starts.
    bool IsInfinityTime = false;
    /// The treasure's runs, each named by its number (`JoinNum` at its opening), and the chests paid in each.
    WindowLedger Ledger;

    static MusicTreasureData& Current();

    bool IsTreasureTimeEnd() const;
    /// What the countdowns show at `now`: the time to the end, never more than the two days that an open treasure
    /// keeps once its end applies, and never below zero.
    int64_t ShownLeft(int64_t now) const;
    /// Records the payment of the current chest in this run; false when it was paid already, and then nothing is.
    bool PayChest();
    /// Once the time is over the entry widgets show the treasure finished: marks it so, and answers whether it is over.
    bool MarkFinishedOnTimeEnd();
    void SetTreasureState(TreasureState state);
    void OpenMusicTreasure();
    void FinishTreasure();
    void FinishReInitData();
    void UpdateSetEndTime();
    int ReturnTreasureKeyNeed() const;
    /// The keys held against the current chest's need, in percent: above 100 with more keys than it needs.
    int GetKeyProgress() const;
    void SaveRangeRewardIndex(int index);
    void ClearRangeRewardIndex();
    void InitGiftLevel();
    /// The level of the current round, drawn when there is none.
    int ReturnGiftLevel();
    /// 0 draws one afresh from a refilled list.
    void SetCurGiftRangeLevel(int level);
    /// After a won round.
    void AddGiftLevel();
    void RemoveFinishedLevel(int level);

    void TreasureGiftLevelUp() { ++GiftAwardLevel; }
    void ResetGiftAwardLevel() { GiftAwardLevel = 1; }
    void SetEndTime(int64_t time) { EndTime = time; }
    bool IsTreasureEnd() const { return !IsOpenTreasure; }
    int ReturnLevelNum() const { return GiftLevelRangeList ? static_cast<int>(GiftLevelRangeList->size()) : 0; }

    // Developer hooks of the GM panel. They change nothing: the treasure moves only by the rules above.
    void GmResetData() {}
    void SetLastGiftLevel() {}
    void SetTreasureRound(int /*round*/) {}
    void RemoveCurRangeLevel() {}
    void GMResetInfinityTime() {}

    /// The level numbers that rounds are drawn from, in ascending order.
    static std::vector<int> RoundLevels();
    /// Levels that teach something new never become rounds.
    static bool IsGuideLevel(int levelId);
    /// How many moves a round takes off its level's: a tenth at first, more as the rounds go on.
    static int RoundExtraMoves(int round, int moves);

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

/// The static rules of the treasure.
struct TreasureHelper {
    static bool IsInTreasureRoom();
    /// Offered to a player past the last level while the season's end (global key "26") is set.
    static bool JudgeOpenTreasure();
    /// The season's end as Unix seconds; 0 when the key is empty or no number.
    static int64_t SeasonEnd();
    static bool HasSeason();
    /// Sets the end time from the season's as the player enters, with at least an hour left.
    static void InitEndTime();
    static bool IsGuideLevel(int levelId) { return MusicTreasureData::IsGuideLevel(levelId); }
    static bool JudgeInitInTreasure();
};

}  // namespace Game
