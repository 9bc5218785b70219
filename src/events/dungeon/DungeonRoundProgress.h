#pragma once

#include <vector>

#include "framework/coding/IZDCoding.h"

namespace Engine {
class Random;
}

namespace Game {

/// The rivals' side of a dungeon round, drawn once when it starts: how many reach the end, how many fall at each of
/// the seven levels, and the play-on spending that can push more of them out. The finishers and the fallen always
/// add up to the 99 rivals.
class DungeonRoundProgress final : public IZDCoding {
public:
    static constexpr const char* CoderKeyFinalOtherPlayers = "1";
    static constexpr const char* CoderKeyInitFinalOtherPlayers = "2";
    static constexpr const char* CoderKeyFailPlayersWithLevels = "3";
    static constexpr const char* CoderKeyPlayOnUsedCoins = "4";
    static constexpr const char* CoderKeyPlayOnUsedCoinsWithExtraRewards = "5";
    static constexpr const char* CoderKeyPlayOnPaidTimes = "6";
    static constexpr const char* CoderKeyPlayOnPaidTimesWithExtraRewards = "7";
    static constexpr const char* CoderKeyPlayOnPaidUSD = "8";

    /// For reading.
    DungeonRoundProgress() = default;
    /// Draws the field of a round that starts at the player's level `userLevel` after `winNum` won rounds.
    DungeonRoundProgress(int userLevel, int joinNum, int winNum);
    /// The same, drawn from a generator of the round's own.
    DungeonRoundProgress(int userLevel, int joinNum, int winNum, Engine::Random& draws);

    /// The coins each finisher takes when so many players, the player included, reach the end.
    static int GetRewardCoinsWithPlayers(int players);

    int GetFinalOtherPlayers() const { return FinalOtherPlayers; }
    int GetInitFinalOtherPlayers() const { return InitFinalOtherPlayers; }
    /// The rivals who fall at a level, 1 to 7; 0 outside.
    int GetFailOtherPlayerNumForLevel(int level) const;
    /// The rivals still in after so many levels.
    int GetRemainOtherPlayerNum(int passedLevels) const;
    int GetFinalRewardCoins() const { return GetRewardCoinsWithPlayers(FinalOtherPlayers + 1); }
    const std::vector<int>& GetFailPlayersWithLevels() const { return FailPlayersWithLevels; }

    void AddPlayonCoins(int coins, int passedLevels);
    void AddPlayonPurchaseUSD(float usdPrice, int passedLevels);
    int GetPlayonCoins() const { return PlayOnUsedCoins; }
    float GetPlayonPurchaseUSD() const { return PlayOnPaidUSD; }
    int GetPlayOnPaidTimes() const { return PlayOnPaidTimes; }
    int GetPlayOnUsedCoinsWithExtraRewards() const { return PlayOnUsedCoinsWithExtraRewards; }
    int GetPlayOnPaidTimesWithExtraRewards() const { return PlayOnPaidTimesWithExtraRewards; }

    /// For tests: a field laid out by hand.
    void SetFieldForTest(int finalOtherPlayers, std::vector<int> failPlayersWithLevels) {
        FinalOtherPlayers = InitFinalOtherPlayers = finalOtherPlayers;
        FailPlayersWithLevels = std::move(failPlayersWithLevels);
    }

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    void DrawFinalOtherPlayers(int userLevel, int winNum, Engine::Random& draws);
    void DrawFailSchedule(Engine::Random& draws);
    /// No rival falls at the round's first gold level: its share goes to the other levels.
    void MoveFailsOffGoldLevel(int userLevel, Engine::Random& draws);
    void CheckExtraRewards(int passedLevels, bool isPurchase, int coins);
    /// The round level at which a rival pushed out by spending falls.
    static int ExtraFailLevel(int passedLevels);
    void AddFailNum(int level, int count);

    int FinalOtherPlayers = 0;
    int InitFinalOtherPlayers = 0;
    std::vector<int> FailPlayersWithLevels;
    int PlayOnUsedCoins = 0;
    int PlayOnUsedCoinsWithExtraRewards = 0;
    int PlayOnPaidTimes = 0;
    int PlayOnPaidTimesWithExtraRewards = 0;
    float PlayOnPaidUSD = 0;
};

}  // namespace Game
