#pragma once

#include <string>
#include <vector>

#include "economy/wallet/Reward.h"
#include "framework/coding/IZDCoding.h"
#include "services/ads/AdTypes.h"

namespace Game {

/// How often a placement's video was watched today, and when last. Whoever counts a video saves the user record.
class VideoAdData : public IZDCoding {
public:
    /// Names the remote value that holds the daily limit, the unlock level and the cool-down.
    std::string FirebaseKey;

    VideoAdData(VideoAdType type, std::string firebaseKey) : FirebaseKey(std::move(firebaseKey)), _videoAdType(type) {}

    /// The placement it counts for; treasure-challenge records carry their main-level kinds.
    VideoAdType GetVideoAdType() const { return _videoAdType; }

    int WatchedCount() const { return _watchedCount; }
    double WatchedTime() const { return _watchedTime; }

    int LimitedCount() const;
    int UnlockLevel() const;
    /// The seconds to wait after each video.
    int WatchCD() const;

    bool IsActive() const;
    bool CanWatchVideoAd();
    int GetRemainCount() const { return std::max(0, LimitedCount() - _watchedCount); }
    /// A clock that was set back starts the cool-down anew.
    int GetRemainSeconds();

    virtual void DidWatchCompleted();
    /// Starts the count anew once the local date has changed.
    void CheckResetWatchedCount();
    virtual void ResetWatchedCount();
    /// Until local midnight; 0 when a reset is due.
    int GetResetRemainSeconds() const;
    /// Until midnight in the player's stored zone, by server time.
    static int GetResetUtcRemainSeconds();

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

protected:
    static constexpr double kNever = -1;

    /// The clock that days are counted on.
    virtual double Now() const;
    void CountWatch(double time);

private:
    bool WasWatchedOnAnotherDay(double now) const;

    VideoAdType _videoAdType;
    int _watchedCount = 0;
    double _watchedTime = kNever;
};

/// Also counts the videos that double the free coins.
class FreeCoinsAdData final : public VideoAdData {
public:
    int WatchedDoubleCount = 0;

    using VideoAdData::VideoAdData;

    void DidDoubleWatchCompleted() { WatchedDoubleCount = SaturatingAdd(WatchedDoubleCount, 1); }
    void ResetWatchedCount() override;
    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

/// Also counts the second and third videos of a continue offer.
class PlayOnMoreAdData final : public VideoAdData {
public:
    int WatchedPlay2Count = 0;
    int WatchedPlay3Count = 0;

    using VideoAdData::VideoAdData;

    // NOLINTBEGIN(bugprone-virtual-near-miss): the second and third videos count apart from the first.
    void DidWatch2Completed() { WatchedPlay2Count = SaturatingAdd(WatchedPlay2Count, 1); }
    void DidWatch3Completed() { WatchedPlay3Count = SaturatingAdd(WatchedPlay3Count, 1); }
    // NOLINTEND(bugprone-virtual-near-miss)
    void ResetWatchedCount() override;
    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

/// Counts its days on server time.
class MergeShopDailyGiftAdData final : public VideoAdData {
public:
    using VideoAdData::VideoAdData;

protected:
    double Now() const override;
};

/// Also holds a jackpot, whose video counts from when it began.
class SpinVideoAdData final : public VideoAdData {
public:
    std::vector<Reward> JackpotRewards;
    bool IsJackpotVideoAd = false;
    double VideoAdStartTime = kNever;
    double AutoPopTime = kNever;

    using VideoAdData::VideoAdData;

    void DidWatchCompleted() override;
    void ResetWatchedCount() override;
    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

}  // namespace Game
