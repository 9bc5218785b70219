#pragma once

#include "match3/model/Vocabulary.h"

namespace Game {

/// The general numbers of the match-3 economy and of the rating prompt, from "Configs/Game/GameCfg.json".
struct GameCfg {
    int RefillLifeCoins = 0;
    int LevelCoinsNormal = 0;
    int LevelCoinsHard = 0;
    int LevelCoinsSuperHard = 0;
    int EffectCoinsRowCol = 0;
    int EffectCoinsBomb = 0;
    int EffectCoinsSingle = 0;
    int EffectCoinsRainbow = 0;
    int PlayOnVideoMoves = 0;
    int PremiumDecorationCoins = 0;
    int DailyBonusUnlockLevel = 0;
    int UpdateRewardCoins = 0;
    int VideoFreeCoins = 0;
    int PiggyBankUnlockLevel = 0;
    int RateMaxNum = 0;
    int RateLevel1 = 0;
    int RateLevel2 = 0;
    int RateLevel3 = 0;
    int RateRoomID = 0;
    /// Seconds between two rating prompts. The file has no say in this or the next.
    int RateIntervalTime = 2 * 24 * 60 * 60;
    bool InAppReviewEnabled = true;

    GameCfg() = default;
    explicit GameCfg(const JsonData& cfg);

    int GetLevelBonusCoins(LevelDifficulty difficulty) const;
    int GetEffectBonusCoins(EffectType effect) const;
};

}  // namespace Game
