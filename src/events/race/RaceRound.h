#pragma once

#include <vector>

#include "framework/coding/IZDCoding.h"
#include "services/analytics/TAEnums.h"

namespace Game {

enum class PlayerType { You = 0, NPC = 1 };
/// A simulated racer's strength; it indexes the table's per-ability arrays.
enum class RacePlayerAbility { Expert = 0, Pro = 1, Good = 2, Normal = 3, Bad = 4 };
enum class RaceAirShipLevelConfig { None = 0, AirShipLevel_A = 1, AirShipLevel_B = 2 };

/// One racer of a round: the real level count and place, the copies last shown by the race view ("Alert") and by
/// the home button ("Item"), and for a simulated racer its strength and clocks.
class RacePlayer final : public IZDCoding {
public:
    static constexpr const char* CoderKeyRaceType = "1";
    static constexpr const char* CoderKeyRoundId = "2";
    static constexpr const char* CoderKeyPlayerType = "3";
    static constexpr const char* CoderKeyRaceTrackID = "4";
    static constexpr const char* CoderKeyAvatarID = "5";
    static constexpr const char* CoderKeyFrameID = "6";
    static constexpr const char* CoderKeyIsFinished = "7";
    static constexpr const char* CoderKeyLevels = "8";
    static constexpr const char* CoderKeyLevelsFailbackAlert = "9";
    static constexpr const char* CoderKeyLevelsDisplayAlert = "10";
    static constexpr const char* CoderKeyLevelsDisplayItem = "11";
    static constexpr const char* CoderKeyRanking = "12";
    static constexpr const char* CoderKeyRankingDisplayAlert = "13";
    static constexpr const char* CoderKeyRankingDisplayItem = "14";
    static constexpr const char* CoderKeyAbility = "15";
    static constexpr const char* CoderKeyLevelEndedTime = "16";
    static constexpr const char* CoderKeyLevelEndedTimeLocal = "17";
    static constexpr const char* CoderKeyMissLevelNum = "18";

    RacePlayer() = default;
    RacePlayer(RaceChallengeType raceType, int roundId, PlayerType playerType);

    RaceChallengeType GetRaceType() const { return RaceType; }
    int GetRoundId() const { return RoundId; }
    PlayerType GetPlayerType() const { return Type; }
    int GetRaceTrackID() const { return RaceTrackID; }
    bool GetIsFinished() const { return IsFinished; }
    int GetLevels() const { return Levels; }
    int GetLevelsFailbackAlert() const { return LevelsFailbackAlert; }
    int GetLevelsDisplayAlert() const { return LevelsDisplayAlert; }
    int GetLevelsDisplayItem() const { return LevelsDisplayItem; }
    int GetRanking() const { return Ranking; }
    int GetRankingDisplayAlert() const { return RankingDisplayAlert; }
    int GetRankingDisplayItem() const { return RankingDisplayItem; }
    RacePlayerAbility GetAbility() const { return Ability; }
    int64_t GetLevelEndedTime() const { return LevelEndedTime; }
    int64_t GetLevelEndedTimeLocal() const { return LevelEndedTimeLocal; }
    int GetMissLevelNum() const { return MissLevelNum; }
    void SetRaceTrackID(int track) { RaceTrackID = track; }
    void SetRanking(int ranking) { Ranking = ranking; }
    void SetAbility(RacePlayerAbility ability) { Ability = ability; }
    /// Places every copy at once, as a new round does.
    void SetAllRankings(int ranking) { Ranking = RankingDisplayAlert = RankingDisplayItem = ranking; }

    /// The player's racer shows the player's current choice.
    std::string GetAvatarID() const;
    std::string GetFrameID() const;

    bool isSynedAlert() const;
    void SynAlert();
    bool IsSynedItem() const { return Ranking == RankingDisplayItem && Levels == LevelsDisplayItem; }
    void SynItem();

    /// One level result; whether anything changed.
    bool doLevelEnded(bool isFailed, int goalLevels);
    /// The simulation's two updates: at a player's level end and when a race view catches up.
    bool LevelEnded(bool isFailed, int goalLevels, bool ignoreTimeCheck);
    bool CheckLevelProgress(int goalLevels);
    void GmSetLevelEndTime(int64_t seconds);

    /// For tests and the developer panel: sets a racer's standing directly.
    void SetLevelsForTest(int levels, bool finished) { Levels = levels, IsFinished = finished; }
    void SetClocksForTest(int64_t server, int64_t device) { LevelEndedTime = server, LevelEndedTimeLocal = device; }
    void SetMissLevelNumForTest(int missed) { MissLevelNum = missed; }

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    /// One simulated level, failing by the racer's fail rate.
    bool PlayOne(int goalLevels);

    RaceChallengeType RaceType = RaceChallengeType::None;
    int RoundId = 0;
    PlayerType Type = PlayerType::You;
    int RaceTrackID = 1;
    std::string AvatarID;
    std::string FrameID;
    bool IsFinished = false;
    int Levels = 0;
    int LevelsFailbackAlert = 0;
    int LevelsDisplayAlert = 0;
    int LevelsDisplayItem = 0;
    int Ranking = 1;
    int RankingDisplayAlert = 1;
    int RankingDisplayItem = 1;
    RacePlayerAbility Ability = RacePlayerAbility::Normal;
    int64_t LevelEndedTime = 0;
    int64_t LevelEndedTimeLocal = 0;
    int MissLevelNum = 0;
};

/// One round of a race: the five racers in lane order, the player's first, and the rules of its end.
class RaceRound final : public IZDCoding {
public:
    static constexpr int kMaxPlayers = 5;
    static constexpr const char* CoderKeyIsClaimedRewards = "1";
    static constexpr const char* CoderKeyType = "2";
    static constexpr const char* CoderKeyRoundId = "3";
    static constexpr const char* CoderKeyRacePlayers = "4";

    /// More levels first; among equal counts the better previous place.
    struct RacePlayerComParer {
        bool operator()(const RacePlayer* x, const RacePlayer* y) const {
            return x->GetLevels() != y->GetLevels() ? x->GetLevels() > y->GetLevels()
                                                    : x->GetRanking() < y->GetRanking();
        }
    };
    struct GetRankingPlayersComParer {
        bool operator()(const RacePlayer* x, const RacePlayer* y) const { return x->GetRanking() < y->GetRanking(); }
    };

    RaceRound() = default;
    RaceRound(RaceChallengeType type, int roundId, int winNum, int loseNum);

    /// The number of won levels that finishes a racer; 0 when the table has none.
    int GetLevels() const;
    bool IsFinished() const;
    bool IsWin() const;
    bool HasRewardToClaim() const { return IsWin() && !IsClaimedRewards; }
    void RewardClaimed() { IsClaimedRewards = true; }
    bool ReturnIsClaimed() const { return IsClaimedRewards; }

    void LevelEnded(bool isFailed, bool ignoreTimeCheck);
    void CheckLevelProgress();

    static std::vector<RacePlayer*> RandomPlayers(std::vector<RacePlayer*> players);
    /// More levels first; equal counts keep their previous order.
    static void CheckPlayerRankings(std::vector<RacePlayer*> players, int rankingBegin);

    RacePlayer* GetRacePlayer(int index);
    const RacePlayer* GetRacePlayer(int index) const;
    RacePlayer& GetRacePlayerYou() { return RacePlayers.front(); }
    const RacePlayer& GetRacePlayerYou() const { return RacePlayers.front(); }
    std::vector<RacePlayer>& GetRacePlayers() { return RacePlayers; }
    const std::vector<RacePlayer>& GetRacePlayers() const { return RacePlayers; }
    const RacePlayer* GetRacePlayerRanking(int ranking) const;
    const RacePlayer* GetRacePlayerRankingDisplayAlert(int ranking) const;
    std::vector<const RacePlayer*> GetRankingPlayers() const;
    int Return1stTrackId() const;
    bool IsSynedAlert() const;
    bool HasNewPlayerFinishedAlert() const;
    bool IsRankingBoxDisplayChanged() const;
    int GetRoundId() const { return RoundId; }
    RaceChallengeType GetType() const { return Type; }

    void GmLevelEnded(bool isFailed, bool ignoreTimeCheck);
    void GmPlayerLevelEnded();
    void GmLastAILevelEnded();

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    void InitPlayers(int winNum, int loseNum);
    /// The unfinished racers in lane order, and the first place left to them.
    std::vector<RacePlayer*> Unfinished(int& rankingBegin);
    /// Has each racer still running take its turn (`turn(racer, goal)`, true when it moved), in a random order, and
    /// ranks them again when any of them moved.
    template <class Turn>
    void TakeTurns(Turn turn);
    void GmGiveLevel(RacePlayer& racer);

    bool IsClaimedRewards = false;
    RaceChallengeType Type = RaceChallengeType::None;
    int RoundId = 0;
    std::vector<RacePlayer> RacePlayers;
};

}  // namespace Game
