#pragma once

#include <vector>

#include "app/time/WindowLedger.h"
#include "events/collect/CollectActivityData.h"

namespace Game {

class MatchCollectData;

/// A round of the collect event set aside, whole: one that a clock ahead of the world opened early for a later day,
/// which waits for that day, or the round of a day that such a round took the place of while the game could not tell
/// that the day still ran. It comes back on its day with what it gathered and claimed, so that what the clock ahead
/// opened or paid early stands for its day and no day on the way is lost.
class CollectRound final : public IZDCoding {
public:
    int64_t BeginTime = 0;
    int64_t EndTime = 0;
    int64_t Window = 0;
    int64_t WorldBeginTime = 0;
    std::vector<CollectActivityData> CollectActivityList;
    std::vector<int> LoopCollectActivityList;
    int NextLoopCollectActivityIndex = 0;

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

/// The daily collect event, kept in the user record: a loop of six kinds of activity drawn when it opens, of which
/// exactly one runs at a time; claiming all of one starts the next, round the loop, until the device's next local
/// midnight. Its callers save the user record after each change.
class CollectData final : public IZDCoding {
public:
    static constexpr const char* CoderKey = "40";
    static constexpr const char* CoderKeyIsOpen = "1";
    static constexpr const char* CoderKeyBeginTime = "2";
    static constexpr const char* CoderKeyEndTime = "3";
    static constexpr const char* CoderKeyTriggerNum = "4";
    static constexpr const char* CoderKeyCollectActivityList = "5";
    static constexpr const char* CoderKeyLoopCollectActivityList = "6";
    static constexpr const char* CoderKeyNextLoopCollectActivityIndex = "7";
    static constexpr const char* CoderKeyIsFinishGuide = "8";
    static constexpr const char* CoderKeyLedger = "9";
    static constexpr const char* CoderKeyWindow = "10";
    static constexpr const char* CoderKeyWorldBeginTime = "11";
    static constexpr const char* CoderKeyAside = "12";
    static constexpr const char* CoderKeyCameBack = "13";
    /// Rounds set aside that are kept, the newest days' first.
    static constexpr size_t kAsideKept = 4;
    /// An event opened with less than this left of the day runs through the next day as well.
    static constexpr int64_t kLastHour = 3599;

    bool IsOpen = false;
    int64_t BeginTime = 0;
    int64_t EndTime = 0;
    /// Events opened in this game.
    int TriggerNum = 0;
    std::vector<CollectActivityData> CollectActivityList;
    /// The day's loop, as collect name indices.
    std::vector<int> LoopCollectActivityList;
    int NextLoopCollectActivityIndex = 0;
    /// Activities started and not yet shown to the player, by collect name index. Not saved.
    std::vector<int> NewCollectActivityList;
    bool IsFinishGuide = false;
    /// The day windows, by the world's time, in which an event opened: one a day, whatever the device's clock says.
    WindowLedger Ledger;
    /// The day window of the world's time in which the event opened; for an event of the builds before, that of its
    /// begin on the device's calendar.
    int64_t Window = 0;
    /// When the event opened by the world's time, which names the hour of its window's day that it opened at; 0 for an
    /// event of the builds before, whose hour is that of its begin.
    int64_t WorldBeginTime = 0;
    /// Rounds set aside for their day (`CollectRound`).
    std::vector<CollectRound> Aside;
    /// Whether the round that the record holds came back from being set aside, rather than opening on its day.
    bool CameBack = false;

    static CollectData& Current();

    bool CouldOpenCollect() const;
    void OpenCollect();
    bool CouldCloseCollect() const;
    void CloseCollect() { IsOpen = false; }
    static bool IsConfigOpen() { return true; }

    bool IsActive() const;
    bool IsExpired() const;
    int64_t GetEndDate() const { return IsOpen ? EndTime : 0; }
    /// Holds the round to its day window (`KeepToWindow`), and a round whose end an earlier version moved before its
    /// begin, on a clock set back, takes its own end back; answers whether either moved it. Nothing else moves an end.
    bool TakeOwnEndBack();
    /// A round that a clock ahead of the world opened for a later day ends once the clock is back before its opening,
    /// and one of a day gone by whose end a clock set back has not reached ends once the servers' time is past it;
    /// one opened on another day of the device's clock than its window's (the clock ahead or back) ends with its
    /// window's day once the device's day is the world's, and one that a clock set back further opened runs on past
    /// the midnight it opened with to that day's end while the world's time is in it. One that a clock an hour or so
    /// off opened on its own day, on the other side of the day's last hour from the world's, takes the end of the
    /// world's hour once the clock is right. Answers whether it moved.
    bool KeepToWindow();
    /// Brings back a round set aside whose day the world's time has reached, in place of one whose day is over (or
    /// none): the round that a clock ahead opened early, once its day comes, or the present day's, once the round that
    /// took its place is set aside. Answers whether it brought one back.
    bool TakeBackItsDay();
    /// The time of day at which the round opened, by the world's time, on its window's day.
    int64_t HourOfItsDay() const;
    /// The end that the round would have had, opened at the same hour on its window's day.
    int64_t WindowEnd() const;
    /// The same, on the calendar of the zone that named the window, whose midnight it begins at.
    int64_t WindowEndInItsZone() const;
    /// Whether the round opened on another day of the device's clock than its window's: a clock ahead or back.
    bool IsOffItsDay() const;
    /// Whether the round opened on its own day, but by a clock that read the day's last hour where the world's time
    /// did not, or the other way round: its end is not the one that the world's hour gives.
    bool IsOffItsHour() const;
    /// What the countdowns show: the time to its end, but never more than the round lasts, however far the device's
    /// clock was set back. The round keeps the end that it opened with.
    int64_t GetShownLeft() const;

    void InitLoopCollectActivityList();
    void InitCurrentCollectActivityList();
    /// Takes a claimed activity off and starts the next kind of the loop.
    void FinishCollectActivity(const CollectActivityData* collectActivityData);
    bool NeedToAddNewCollectActivity() const { return CollectActivityList.empty(); }
    void AddNextLoopCollectActivity();
    void AddNextLoopIndex();
    bool IsLastCollectActivity(const CollectActivityData* collectActivityData) const;
    bool IsHaveCollectActivity(CollectType collectType) const { return GetCollectActivityData(collectType) != nullptr; }
    CollectActivityData* GetCollectActivityData(CollectType collectType);
    const CollectActivityData* GetCollectActivityData(CollectType collectType) const;
    std::vector<CollectType> GetCurrentCollectType() const;
    std::vector<CollectActivityData*> GetNewCollectActivityList();
    void ClearNewCollectActivityList() { NewCollectActivityList.clear(); }

    /// A won level's counts, for every running activity of a type that it gathered.
    void AddLevelCollect(const MatchCollectData* matchCollectData);
    bool HaveRemainReward() const;
    std::vector<CollectActivityData*> GetRemainRewardCollectActivityList();
    bool IsNeedPopViewCliamReward() const;
    std::vector<CollectActivityData*> GetNeedPopViewCliamRewardCollectActivityList();
    bool NeedToShowCollectIconAni() const;

    /// Whether the level being played counts this type: the event was active when it started and an activity of
    /// the type runs.
    bool NeedShowCollectInGame(MatchCollectType matchCollectType) const;
    /// What leaving the level now would lose: the first running type that it has gathered any of.
    CollectType GetDetainmentCollectType() const;
    int GetDetainmentCollectNum() const;
    bool IsShowCollectDetainment() const;

    /// Puts claimed rewards in the bag (which draws their card packs), and notes them for `TakePaid`.
    static void Pay(const std::vector<int>& rewards, bool notify);
    /// What the event has paid since the last call, as (prop id, count) pairs.
    static std::vector<int> TakePaid();

    void FinishGuide() { IsFinishGuide = true; }
    void GMResetGuide() { IsFinishGuide = false; }
    void GMResetCollect() {}
    void GMOpenCollect() {}
    void GMCloseCollect() {}
    void GMAddCollectActivity(CollectType, int) {}
    void GMFinishCollectInTime(int64_t) {}

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    CollectRound TakeRound() const;
    void PutRound(const CollectRound& round);
    void SetAside(const CollectRound& round);
    /// Lists the running activities as new, for the start task to show with their buttons.
    void ListAsNew();
    /// Starts the kind of a loop place and lists it as new.
    void StartActivity(int collectNameIndex);
};

}  // namespace Game
