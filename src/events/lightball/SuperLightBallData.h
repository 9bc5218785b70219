#pragma once

#include <cstdint>

#include "framework/coding/IZDCoding.h"

namespace Game {

class GameData;

/// The super light ball: from level 300 on, ten won levels in a row make the rainbow piece super in every level that
/// starts while the power lasts, until a level is lost. It lives in the user record.
class SuperLightBallData final : public IZDCoding {
public:
    static constexpr const char* CoderKey = "43";
    static constexpr int FullProgress = 10;
    static constexpr int OpenLevel = 300;

    /// Won levels counted toward the power, 0 to 10.
    int Progress = 0;
    /// Kept for the save format: no rule sets it.
    int64_t EndDate = 0;
    bool IsFinishGuide = false;
    bool IsFinishHelp = false;
    /// The level start view has pointed at the ball's button once.
    bool IsFinishLevelGuide = false;
    /// Levels won while the power was active.
    int WinCount = 0;
    /// The progress already shown to the player; not saved.
    int DisplayProgress = 0;

    bool IsActive() const { return Progress >= FullProgress; }
    void AddProgress();
    void AddWinCount() { ++WinCount; }
    /// A loss while the power is active takes it away; a loss on the way there keeps the progress.
    void Reset();
    /// The power has come, and the player has not been told yet.
    bool IsPlayActive() const { return Progress >= FullProgress && DisplayProgress < Progress; }
    void UpdateDisplayProgress() { DisplayProgress = Progress; }

    /// The rules of the level scene that the record serves.
    static SuperLightBallData& Current();
    /// The ball counts from level 300 on.
    static bool IsSuperLightBallOpen();
    static bool IsSuperLightBallActive();
    /// At the level scene's set-up: whether this level is played with the super rainbow piece.
    static void InitSuperLightBall(GameData& level);
    /// A won level, main or music-hall round.
    static void LevelCompleted();
    /// A failed level, one given up, or one cut short by closing the game.
    static void LevelFailed();
    /// The ball never takes the free-video continue away.
    static bool IsSuperLightBallCloseAds() { return false; }

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

}  // namespace Game
