#pragma once

#include <array>
#include <cstdint>

#include "services/analytics/TAEnums.h"

// The records that carry one report from the feature that gathers it to TAManager.
namespace Game {

enum class IAPProductID : int;

/// One purchase. The view that starts it makes the record, and the purchase observer completes it.
struct TAEventPay {
    /// Whether this report is about the product; none is no product's.
    template <class Product>
    bool IsSameProduct(const Product* product) const {
        return product && product->ID == ProductID;
    }

    IAPProductID ProductID{};
    bool IsFirstPay = false;
    float PriceInUSD = 0;
    int UserLevel = 0;
    TALevelType LevelType = TALevelType::None;
    int LevelID = 0;
    int LevelRound = 0;
    TAPayScene PayScene = TAPayScene::Unknow;
    int PayCoins = 0;
    /// Before the purchase.
    int UserCoins = 0;
    int Quantity = 1;
    /// Percent of extra coins.
    int Discount = 0;
    int TownLevel = 0;
};

/// One attempt at a level, filled in while it is played.
struct TAEventLevel {
    TAEventLevel() = default;
    TAEventLevel(TALevelType levelType, int levelID, int levelRound)
        : LevelType(levelType), LevelID(levelID), LevelRound(levelRound) {}

    void PlayOnDisplay(bool hasFreeButton) {
        ++PlayOnDisplayNum;
        PlayOnFreeDisplayNum += hasFreeButton;
    }

    void PlayOnMoreDisplay(bool hasFreeButton) {
        ++PlayOnDisplayNum;
        PlayOnMoreDisplayNum += hasFreeButton;
    }

    void PlayOn() { ++PlayOnNum; }
    void PlayOnForFree(TALevelPlayOnFree playOnFree) { PlayOnFree = playOnFree; }
    void AddUsedCoins(int coins) { UsedCoins += coins; }
    void SetJoinNum(int joinNum) { JoinNum = joinNum; }
    void SetWinStreak(int winNum) { WinStreakNum = winNum; }
    void SetFirstTry() { IsFirstTry = true; }
    void SetSuperLightBall() { IsSuperLightBall = true; }

    TALevelType LevelType = TALevelType::None;
    int LevelID = 0;
    int LevelRound = 0;
    int PlayOnNum = 0;
    TALevelPlayOnFree PlayOnFree = TALevelPlayOnFree::None;
    int PlayOnDisplayNum = 0;
    int PlayOnFreeDisplayNum = 0;
    int PlayOnMoreDisplayNum = 0;
    int UsedCoins = 0;
    int ShuffleNum = 0;
    TALevelEndStatus EndStatus = TALevelEndStatus::Unknow;
    int JoinNum = 0;
    int WinStreakNum = 0;
    bool IsFirstTry = false;
    bool IsSuperLightBall = false;
};

/// One rewarded video that paid out.
struct TAEventVideoAd {
    TAEventVideoAd(TAVideoAdScene videoScene, int todayCompleted)
        : VideoScene(videoScene), TodayCompleted(todayCompleted) {}

    void SetLevelType(TALevelType levelType) { LevelType = levelType; }
    void SetRoomID(int roomID) { RoomID = roomID; }

    TAVideoAdScene VideoScene;
    int TodayCompleted;
    TALevelType LevelType = TALevelType::None;
    int RoomID = 0;
};

/// Coins spent or gained.
struct TAEventCoins {
    TAEventCoins(TACoinConsume consumeScene, int coins) : IsConsumed(true), ConsumeScene(consumeScene), Coins(coins) {}
    TAEventCoins(TACoinBonus bonusScene, int coins) : BonusScene(bonusScene), Coins(coins) {}

    void AddCoins(int coins) { Coins += coins; }

    bool IsConsumed = false;
    TACoinConsume ConsumeScene = TACoinConsume::Unknow;
    TACoinBonus BonusScene = TACoinBonus::Unknow;
    int Coins;
};

/// One season of the card collection.
struct TAEventCard {
    /// Cards owned with one to five stars.
    using StarCounts = std::array<int, 5>;

    TAEventCard(int joinNum, int activityRound, TAActivityStatus status)
        : JoinNum(joinNum), ActivityRound(activityRound), Status(status) {}

    void SetMatchStar(const StarCounts& counts) { MatchStar = counts; }
    void SetMergeStar(const StarCounts& counts) { MergeStar = counts; }

    int JoinNum;
    int ActivityRound;
    TAActivityStatus Status;
    StarCounts MatchStar{};
    StarCounts MergeStar{};
};

/// One day in the merge game.
struct TAEventDailyStats {
    int64_t StatsTime = 0;
    int MergeOrderCount = 0;
    int MergeEnergyCost = 0;
};

}  // namespace Game
