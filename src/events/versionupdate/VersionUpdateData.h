#pragma once

#include <cstdint>
#include <string>

#include "framework/coding/IZDCoding.h"

namespace Game {

/// The update reward and the update reminder, in the user record under "26": the client version whose reward the
/// player has had, and from when the reminder button's red point shows again.
class VersionUpdateData final : public IZDCoding {
public:
    static constexpr const char* CoderKey = "26";
    static constexpr const char* CoderKeyRewardsVersion = "1";
    static constexpr const char* CoderKeyVersionUpdateTipTime = "2";
    static constexpr const char* CoderKeyVersionIconTipTime = "3";
    /// Players below this level are counted as served without a reward.
    static constexpr int RewardLevel = 21;

    std::string RewardsVesion;
    /// Kept for the save format: only its setter writes it.
    int64_t VersionUpdateTipTime = 0;
    /// Device seconds.
    int64_t UpdateIconTipTime = 0;

    static VersionUpdateData& Current();
    /// The version that this build runs, from the settings.
    static std::string ClientVersion();

    void SetRewardsVesion(std::string version) { RewardsVesion = std::move(version); }
    void SetVersionUpdateTipTime(int64_t time) { VersionUpdateTipTime = time; }
    void SetUpdateIconTipTime(int64_t time) { UpdateIconTipTime = time; }
    // For the test scene's panel: they do nothing.
    void TestResetTipTime() {}
    void TestSetRewardsVersion() {}

    /// The home queue's check: a player from level 21 on whose rewarded version is older by its major or minor number.
    /// Marks newer players as served, and saves.
    static bool IsRewardDue();

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

}  // namespace Game
