#pragma once

#include <array>

namespace Game {

/// The dungeon quest's numbers: who opens it, how long its day and its rounds last, and how the field of one hundred
/// is thinned on the way to the pot.
struct DungeonQuestHelp {
    /// The prize bands: how many rivals reach the end beside the player.
    static constexpr int FirstWinMinFinalOtherPlayers = 6;
    static constexpr int FirstWinMaxFinalOtherPlayers = 10;
    static constexpr int MaxFinalOtherPlayers = 24;
    static constexpr int LowPrizeFinalOtherPlayers = 11;
    static constexpr int HighPrizeFinalOtherPlayers = 7;
    static constexpr int MinFinalOtherPlayers = 5;

    static constexpr float DefalutLowPrizeMaxRate_New = 0.85f;
    static constexpr float DefalutLowPrizeMinRate_New = 0.75f;
    static constexpr float DefaultHighPrizeMaxRate = 0.10f;
    static constexpr float DefaultHighPrizeMinRate = 0.03f;
    static constexpr float DefaultUltimatePrizeRate = 0.005f;
    static constexpr float LowPrizeMaxLevel = 150;
    static constexpr float HighPrizeMinLevel = 200;
    static constexpr float LowPrizeMaxLevel_New = 300;

    /// How the rivals who fall are spread over the seven levels.
    static constexpr float FailMinPercentInRange1 = 0.6f;
    static constexpr float FailMaxPercentInRange1 = 0.8f;
    static constexpr float FailMinPercentInRange2 = 0.5f;
    static constexpr float FailMaxPercentInRange2 = 0.75f;
    static constexpr float FailMinPercentInLevel1 = 0.2f;
    static constexpr float FailMaxPercentInLevel1 = 0.6f;
    static constexpr float FailMinPercentInLevel2 = 0.4f;
    static constexpr float FailMaxPercentInLevel2 = 0.8f;
    static constexpr float FailMinPercentInLevel4 = 0.4f;
    static constexpr float FailMaxPercentInLevel4 = 0.7f;
    static constexpr float FailMinPercentInLevel6 = 0.2f;
    static constexpr float FailMaxPercentInLevel6 = 0.9f;

    /// What spending on play-ons does to the field.
    static constexpr float ExtraRateForUsedCoinsLowPrize = 0.35f;
    static constexpr float ExtraRateForUsedCoins = 0.2f;
    static constexpr float ExtraRateForPurchase = 0.8f;
    static constexpr int ExtraCoinsForPurchaseTimes = 1000;
    static constexpr float RateAddFailNumToCurrentLevel = 0.7f;

    static constexpr int DisplayLevelID = 25;
    static constexpr int UnlockLevelID = 56;
    static constexpr int TotalLevelNum = 7;
    static constexpr int ChallengeDuration = 86400;
    static constexpr int ChallengeCoolTime = 1800;
    static constexpr int TotalPlayerNum = 100;
    static constexpr int TotalCoinsNum = 10000;
    static constexpr int SearchOtherPlayerAvatarNum = 32;
    static constexpr int DisplayMaxOtherPlayerAvatarNum = 10;

    /// The most rivals shown standing after each number of passed levels, 0 to 7.
    static constexpr std::array<int, TotalLevelNum + 1> MaxShowAvatarNums = {11, 11, 11, 11, 10, 9, 8, 7};
    /// At most so many figures fall at one level's end.
    static constexpr int MaxLostAvatarNum = 3;
};

}  // namespace Game
