/*
 * Copies named integers out of a JSON object into same-named fields once, at construction, then
 * turns a level difficulty or an effect kind into a coin amount. The two lookups read only those
 * fields, so an object built by the default constructor answers 0 to both until its fields are
 * set.
 */
#include "match3/model/GameCfg.h"

#include "match3/model/levelfile/CfgText.h"

namespace Game {

GameCfg::GameCfg(const JsonData& cfg) {
    // Keys are spelled exactly like the fields, so a renamed field still needs the old key here
    // unless the config changes with it.
    const auto read = [&](std::string_view name) { return CfgText::JsonInt(cfg[name]); };
    RefillLifeCoins = read("RefillLifeCoins");
    LevelCoinsNormal = read("LevelCoinsNormal");
    LevelCoinsHard = read("LevelCoinsHard");
    LevelCoinsSuperHard = read("LevelCoinsSuperHard");
    EffectCoinsRowCol = read("EffectCoinsRowCol");
    EffectCoinsBomb = read("EffectCoinsBomb");
    EffectCoinsSingle = read("EffectCoinsSingle");
    EffectCoinsRainbow = read("EffectCoinsRainbow");
    PlayOnVideoMoves = read("PlayOnVideoMoves");
    PremiumDecorationCoins = read("PremiumDecorationCoins");
    DailyBonusUnlockLevel = read("DailyBonusUnlockLevel");
    UpdateRewardCoins = read("UpdateRewardCoins");
    VideoFreeCoins = read("VideoFreeCoins");
    PiggyBankUnlockLevel = read("PiggyBankUnlockLevel");
    RateMaxNum = read("RateMaxNum");
    RateLevel1 = read("RateLevel1");
    RateLevel2 = read("RateLevel2");
    RateLevel3 = read("RateLevel3");
    RateRoomID = read("RateRoomID");
}

int GameCfg::GetLevelBonusCoins(LevelDifficulty difficulty) const {
    switch (difficulty) {
        case LevelDifficulty::Normal: return LevelCoinsNormal;
        case LevelDifficulty::Hard: return LevelCoinsHard;
        case LevelDifficulty::SuperHard: return LevelCoinsSuperHard;
        default: return 0;
    }
}

int GameCfg::GetEffectBonusCoins(EffectType effect) const {
    switch (effect) {
        case EffectType::Single: return EffectCoinsSingle;
        // Row and column effects share one configured price.
        case EffectType::Row:
        case EffectType::Col: return EffectCoinsRowCol;
        case EffectType::Bomb: return EffectCoinsBomb;
        case EffectType::Rainbow: return EffectCoinsRainbow;
        // EffectType::None ends here and earns no coins.
        default: return 0;
    }
}

}  // namespace Game
