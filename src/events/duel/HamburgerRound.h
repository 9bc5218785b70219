#pragma once

#include <optional>
#include <string>
#include <vector>

#include "events/duel/HamburgerHelper.h"
#include "events/race/RaceRound.h"
#include "framework/coding/IZDCoding.h"

namespace Game {

/// One side of a duel round: the real hamburger count and the one the views last showed, and for the simulated
/// opponent its face, strength and the clocks of its turns.
class HamburgerPlayer final : public IZDCoding {
public:
    static constexpr const char* CoderKeyRoundId = "1";
    static constexpr const char* CoderKeyPlayerType = "2";
    static constexpr const char* CoderKeyAvatarID = "3";
    static constexpr const char* CoderKeyFrameID = "4";
    static constexpr const char* CoderKeyIsFinished = "5";
    static constexpr const char* CoderKeyHamburgerNum = "6";
    static constexpr const char* CoderKeyHamburgerDisplayAlert = "7";
    static constexpr const char* CoderKeyAbility = "8";
    static constexpr const char* CoderKeyLevelEndedTime = "9";
    static constexpr const char* CoderKeyLevelEndedTimeLocal = "10";
    static constexpr const char* CoderKeyMissLevelNum = "11";

    HamburgerPlayer() = default;
    HamburgerPlayer(int roundID, PlayerType playerType);

    /// The player shows the profile's current choice; the opponent the face drawn for it.
    std::string GetAvatarID() const;
    std::string GetFrameID() const;
    int GetRoundId() const { return RoundId; }
    PlayerType GetPlayerType() const { return Type; }
    bool GetIsFinished() const { return IsFinished; }
    int GetHamburgerNum() const { return HamburgerNum; }
    int GetHamburgerDisplayAlert() const { return HamburgerDisplayAlert; }
    HamburgerPlayerAbility GetAbility() const { return Ability; }
    int GetHamburgerMissNum() const { return MissLevelNum; }
    int64_t GetLevelEndedTime() const { return LevelEndedTime; }
    void SetAbility(HamburgerPlayerAbility ability) { Ability = ability; }
    bool isSynedAlert() const { return HamburgerDisplayAlert == HamburgerNum; }
    void SynAlert() { HamburgerDisplayAlert = HamburgerNum; }

    /// The player's gain; true once the goal is reached.
    bool AddHamburgerNum(int hamburgerNum, int goalHamburgerNum);
    /// The opponent catches up with the levels due from the server time elapsed; whether any paid.
    bool CheckLevelProgress(int goalHamburgerNum);
    /// The opponent's timed turn.
    bool LevelEnded(bool isFailed, int goalHamburgerNum, bool ignoreTimeCheck);
    /// One level of the opponent.
    bool doLevelEnded(bool isFailed, int goalHamburgerNum);
    /// Starts the opponent's clock.
    void SplashEndTime();
    /// Seeds the generator of the opponent's levels from its state, and `device`, the device's time that the draws
    /// may read (0 for none).
    void SeedLevels(int64_t device) const;

    /// Developer operations: the game's flow never calls them.
    void GmSetLevelEndTime(int64_t time);
    /// Adds to the count and finishes at the goal, without the round's end report.
    void GMAddHamburgerNum(int num, int goalHamburgerNum);
    /// Sets the last turn that many minutes back.
    void GMSplashLevelByTime(int minute);

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    bool IsEarly(int goal) const;
    /// Reaches the goal: the count is cut to it and the round's end is told.
    void Finish(int goal);

    int RoundId = 0;
    PlayerType Type = PlayerType::You;
    std::string AvatarID;
    std::string FrameID;
    bool IsFinished = false;
    int HamburgerNum = 0;
    int HamburgerDisplayAlert = 0;
    HamburgerPlayerAbility Ability = HamburgerPlayerAbility::Normal;
    int64_t LevelEndedTime = 0;
    int64_t LevelEndedTimeLocal = 0;
    int MissLevelNum = 0;
};

/// A duel round: the player against one simulated opponent, first to the round's goal of hamburgers.
class HamburgerRound final : public IZDCoding {
public:
    static constexpr const char* CoderKeyIsClaimedRewards = "1";
    static constexpr const char* CoderKeyRoundId = "2";
    static constexpr const char* CoderKeyHamburgerPlayers = "3";

    HamburgerRound() = default;
    /// Draws the opponent's class for the round from the table, shifted by the losses of this round number.
    HamburgerRound(int rounId, int loseNum);

    const HamburgerPlayer* GetHamburgerPlayerYou() const;
    const HamburgerPlayer* GetHamburgerPlayerNPC() const;
    HamburgerPlayer* GetHamburgerPlayerYou();
    HamburgerPlayer* GetHamburgerPlayerNPC();

    bool IsFinished() const { return IsWin() || IsLose(); }
    bool IsWin() const;
    bool IsLose() const;
    bool HasRewardToClaim() const { return !IsClaimedRewards && IsWin(); }
    void RewardClaimed() { IsClaimedRewards = true; }
    bool ReturnIsClaimed() const { return IsClaimedRewards; }
    int GetRoundId() const { return RoundId; }
    int GetHamburgeGoalNum() const;
    std::vector<int> GetRewards() const { return HamburgerHelper::GetHamburgerRoundReward(RoundId); }
    /// 1, or 2 while the opponent has more; a tie ranks the player first.
    int GetPlayerRanking() const;
    int GetPlayerHamburgerNum() const;
    int GetNPCHamburgerNum() const;
    int GetPlayerHamburgerDisplayAlert() const;
    int GetNPCHamburgerDisplayAlert() const;
    bool IsSynedAlert() const { return PlayerIsSynedAlert() && NPCIsSynedAlert(); }
    bool PlayerIsSynedAlert() const;
    bool NPCIsSynedAlert() const;
    void SynAlert();
    void PlayerSynAlert();
    void NPCSynAlert();
    bool HasNewPlayerFinishedAlert() const;
    std::string GetPlayerAvatarID() const;
    std::string GetPlayerFrameID() const;
    std::string GetNPCAvatarID() const;
    std::string GetNPCFrameID() const;
    HamburgerPlayerAbility GetAIAbility() const;
    int GetAIMissNum() const;

    bool PlayerAddHamburgerNum(int hamburgerNum);
    void LevelEnded(bool isFailed, bool ignoreTimeCheck);
    void CheckLevelProgress();
    void SplashNpcEndTime();

    void GMSetAIAbility(HamburgerPlayerAbility /*ability*/) {}
    void GMAddPlayerHamburgerNum(int /*num*/) {}
    void GMAddNPCHamburgerNum(int /*num*/) {}
    void GMNPCSplashLevelByTime(int /*minute*/) {}

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    void InitPlayers(int loseNum);

    bool IsClaimedRewards = false;
    int RoundId = 0;
    std::optional<std::vector<HamburgerPlayer>> HamburgerPlayers;
};

}  // namespace Game
