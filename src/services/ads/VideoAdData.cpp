/*
 * Counts the videos watched per placement and day, and decides from remote limits whether another
 * may be watched now. The count is brought up to date first: CheckResetWatchedCount clears it when
 * the day has changed, and only then is it read or raised. Subclasses add their own counters by
 * extending the reset and the two coding methods, and may replace the clock that days are judged
 * by.
 */
#include "services/ads/VideoAdData.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/UtcTimeUtil.h"
#include "framework/coding/Coding.h"
#include "framework/time/ZDDate.h"
#include "services/remote/FirebaseHelper.h"

namespace Game {

int VideoAdData::LimitedCount() const {
    constexpr int kUsualLimit = 5;
    // The limit, the unlock level and the cool-down sit at positions 0, 1 and 2 of one remote
    // value, so their order there matters.
    return FirebaseHelper::Instance().GetParamByIndex(FirebaseKey, 0, kUsualLimit);
}

int VideoAdData::UnlockLevel() const {
    constexpr int kUsualLevel = 21;
    return FirebaseHelper::Instance().GetParamByIndex(FirebaseKey, 1, kUsualLevel);
}

int VideoAdData::WatchCD() const {
    constexpr int kUsualSeconds = 300;
    return FirebaseHelper::Instance().GetParamByIndex(FirebaseKey, 2, kUsualSeconds);
}

bool VideoAdData::IsActive() const {
    return DataManager::CurrentUser().UnlockedLevelID >= UnlockLevel();
}

bool VideoAdData::CanWatchVideoAd() {
    // Without this, a limit used up yesterday would still block the first video of today.
    CheckResetWatchedCount();
    return IsActive() && GetRemainCount() > 0 && GetRemainSeconds() < 1;
}

int VideoAdData::GetRemainSeconds() {
    if (_watchedTime <= 0 || WatchCD() < 1) {
        return 0;
    }
    const double now = ZDDate::Timestamp();
    // After the clock is set back, this keeps the wait at one cool-down. With a cool-down of 300,
    // a video at 1000 and a clock now at 400, the wait is 300 and not 900.
    _watchedTime = std::min(_watchedTime, now);
    // The elapsed time is capped before the cast, so it cannot overflow the int and the result
    // does not fall below 0. Fractions are cut off: after 299.5 seconds, 1 second still remains.
    return WatchCD() - static_cast<int>(std::min<double>(now - _watchedTime, WatchCD()));
}

double VideoAdData::Now() const {
    return ZDDate::Timestamp();
}

void VideoAdData::DidWatchCompleted() {
    // The reset comes before the count, so after five videos yesterday the first one today gives
    // 1, not 6.
    CheckResetWatchedCount();
    CountWatch(Now());
}

void VideoAdData::CountWatch(double time) {
    _watchedCount = SaturatingAdd(_watchedCount, 1);
    _watchedTime = time;
}

bool VideoAdData::WasWatchedOnAnotherDay(double now) const {
    // A record that was never watched has no day to compare. The dates only need to differ, so a
    // clock set back to an earlier day also counts as a new one.
    return _watchedTime > 0 &&
           ZDDate::DateLocalFromTimestamp(_watchedTime).Date() != ZDDate::DateLocalFromTimestamp(now).Date();
}

void VideoAdData::CheckResetWatchedCount() {
    if (WasWatchedOnAnotherDay(Now())) {
        // The call is virtual, so a subclass's extra counters are cleared along with the count.
        ResetWatchedCount();
    }
}

void VideoAdData::ResetWatchedCount() {
    _watchedCount = 0;
    _watchedTime = kNever;
}

int VideoAdData::GetResetRemainSeconds() const {
    const double now = ZDDate::Timestamp();
    // At 23:00 local time, second 82800 of the day, 3600 seconds remain.
    return WasWatchedOnAnotherDay(now)
               ? 0
               : static_cast<int>(UtcTimeUtil::DaySecond) - ZDDate::DateLocalFromTimestamp(now).SecondOfDay();
}

int VideoAdData::GetResetUtcRemainSeconds() {
    return static_cast<int>(UtcTimeUtil::GetTomorrowZeroByZone(DataManager::CurrentUser().LocalZone) -
                            UtcTimeUtil::Now());
}

void VideoAdData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.EncodeIfPositive("1", _watchedCount);
    coder.EncodeIfPositive("2", _watchedTime);
}

void VideoAdData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", _watchedCount);
    decoder.Decode("2", _watchedTime);
}

void FreeCoinsAdData::ResetWatchedCount() {
    VideoAdData::ResetWatchedCount();
    WatchedDoubleCount = 0;
}

void FreeCoinsAdData::EncodeWithCoder(ZDEncoder& coder) const {
    VideoAdData::EncodeWithCoder(coder);
    // The base record uses digits as keys and subclasses use letters, so the two do not collide in
    // one record.
    coder.EncodeIfPositive("a", WatchedDoubleCount);
}

void FreeCoinsAdData::InitWithCoder(const ZDDecoder& decoder) {
    VideoAdData::InitWithCoder(decoder);
    decoder.Decode("a", WatchedDoubleCount);
}

void PlayOnMoreAdData::ResetWatchedCount() {
    VideoAdData::ResetWatchedCount();
    WatchedPlay2Count = WatchedPlay3Count = 0;
}

void PlayOnMoreAdData::EncodeWithCoder(ZDEncoder& coder) const {
    VideoAdData::EncodeWithCoder(coder);
    coder.EncodeIfPositive("a", WatchedPlay2Count);
    coder.EncodeIfPositive("b", WatchedPlay3Count);
}

void PlayOnMoreAdData::InitWithCoder(const ZDDecoder& decoder) {
    VideoAdData::InitWithCoder(decoder);
    decoder.Decode("a", WatchedPlay2Count);
    decoder.Decode("b", WatchedPlay3Count);
}

double MergeShopDailyGiftAdData::Now() const {
    return static_cast<double>(UtcTimeUtil::Now());
}

void SpinVideoAdData::DidWatchCompleted() {
    if (IsJackpotVideoAd) {
        // A jackpot video is stamped with its start and skips the day check, which would clear
        // JackpotRewards. One that begins at 23:59 and ends at 00:01 belongs to the old day, and
        // the next check clears it from the count.
        CountWatch(VideoAdStartTime);
    } else {
        VideoAdData::DidWatchCompleted();
    }
}

void SpinVideoAdData::ResetWatchedCount() {
    VideoAdData::ResetWatchedCount();
    JackpotRewards.clear();
    VideoAdStartTime = kNever;
    // AutoPopTime is left alone and so outlives the daily reset.
    IsJackpotVideoAd = false;
}

void SpinVideoAdData::EncodeWithCoder(ZDEncoder& coder) const {
    VideoAdData::EncodeWithCoder(coder);
    coder.EncodeIfPositive("a", AutoPopTime);
    std::vector<std::string> rewards;
    std::ranges::transform(JackpotRewards, std::back_inserter(rewards), &Reward::GetRewardCfg);
    // The jackpot's start time and its running flag are not written; only the rewards are.
    coder.Encode("b", Strings::Join(rewards, "#"));
}

void SpinVideoAdData::InitWithCoder(const ZDDecoder& decoder) {
    VideoAdData::InitWithCoder(decoder);
    decoder.Decode("a", AutoPopTime);
    // Clearing first keeps a second decode from adding the rewards twice.
    JackpotRewards.clear();
    for (const std::string& reward : Strings::SplitNonEmpty(decoder.DecodeStringForKey("b"), '#')) {
        JackpotRewards.emplace_back(reward);
    }
}

}  // namespace Game
