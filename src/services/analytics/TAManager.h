/*
 * Static entry points through which game code reports analytics, so a caller needs no object to
 * send an event. TAReport, which gathers an event's properties, asks IsInited before it tracks,
 * and drops the event while the answer is no. Its calls that set facts about the player do not
 * ask, so a report that sends such facts has to check for itself. Larger events arrive as
 * structures from TAEvents.h, smaller ones as separate arguments whose order matters.
 */
#pragma once

#include <string>

#include "services/analytics/ABTestGroups.h"
#include "services/analytics/TAEvents.h"

namespace Zendal3D {
// The fixed underlying type lets the enumeration be passed by value without its definition. It
// must be the same type at the definition, or the two declarations conflict.
enum class ZDLanguageType : int;
}

namespace Game {

enum class CollectTargetType : int;
enum class CollectType : int;
namespace WeeklyMission {
enum class WeeklyMissionType : int;
enum class WeeklyMissionTaskType : int;
}  // namespace WeeklyMission

/// The one place through which the game reports analytics. Whatever is reported before the launch, or by a test
/// player, is dropped. A fact about the player is sent only when it has changed.
class TAManager {
public:
    static void Init();
    // Read by TAReport::Track at the moment of sending: an event tracked while this is false is
    // not kept for later.
    static bool IsInited();
    static std::string GetDistinctId();

    // Reports that also keep the facts about the player up to date.
    static void AppLaunch(bool isFirstLaunch, Zendal3D::ZDLanguageType gameLanguage, int unlockLevel, int userCoins);
    static void AppResume();
    static void Pay(const TAEventPay& eventPay);
    // Coins come before the unlock level here, the reverse of AppLaunch. Both are int, so the
    // compiler accepts a swapped pair.
    static void LevelEnd(const TAEventLevel& eventLevel, int userCoins, int unlockLevel);
    static void VideoAdCompleted(const TAEventVideoAd& eventVideoAd);
    static void TownLevelUp(int townLevel);
    static void ABTestStart(ABTestTag tagValue);
    // The type is written with its namespace because the method has the same name and hides the
    // enumeration inside the class.
    static void ABTestLevel(Game::ABTestLevel eventABLevel);
    static void ABTestFuncStart(ABTestFunc funcValue);
    static void ABTestFunc3Start(ABTestFunc3 func3Value);

    // Plain events.
    static void CoinsChanged(const TAEventCoins& eventCoins);
    static void DesignCompleted(int roomID);
    static void HelpDesignCompleted(int roomID);
    // Seven int arguments in a row: a call with two of them exchanged still compiles.
    static void TownBuildCompleted(int buildID, int buildLevel, int wood, int saw, int color, int hammer, int money);
    static void MergeGuideOrderStart(int orderGroup);
    static void LimitOrder(TAActivityStatus status, int townLevel);
    static void RecordDailyStats(const TAEventDailyStats& eventData);
    static void RaceStart(RaceChallengeType raceChallengeType, int round);
    static void RaceEnd(RaceChallengeType raceChallengeType, int round, int ranking, int level);
    static void DungeonQuestEnd(TADungeonStatus status, int bginLevelID, int playOnCoins, float playOnPayUSD,
                                int winCoins);
    static void InAppReview(int roomID, int levelID);
    static void PassLevelUp(int passLevel);
    static void MergePassLevelUp(int passLevel);
    static void MergePassStart(int joinNum);
    // Here the level precedes joinNum, while MergeMiniEnd takes joinNum first.
    static void MergeMiniLevelUp(int level, int joinNum, int type);
    static void MergeMiniEnd(int joinNum, int chessLevel, int type);
    static void CollectStart(CollectTargetType collectTargetType, CollectType collectType, int roundId);
    // Unlike CollectStart, this begins with joinNum. The two enumerations keep the same order in
    // both calls and cannot be swapped unnoticed.
    static void CollectLevelUp(int joinNum, CollectTargetType collectTargetType, CollectType collectType, int level);
    static void ReturnReward(TAReturnRewardType returnRewardType, int level);
    static void CardCollectionStart(int joinNum, int activityRound);
    static void CardCollectionEnd(int joinNum, int activityRound, const TAEventCard& eventCard);
    static void CardCollectionFinish(int joinNum, int activityRound, int titleId, TAActivityStatus status);
    static void MergeDessertStart(int joinNum);
    static void MergeDessertLevelUp(int level);
    static void MergeHamburgerStart(int round);
    static void MergeHamburgerEnd(int round, int ranking);
    // The array type fixes the number of task types at five; a caller with fewer still passes five
    // elements.
    static void WeeklyMissionStart(WeeklyMission::WeeklyMissionType missionType, int joinNum,
                                   const std::array<int, 5>& taskTypes);
    static void WeeklyMissionTaskFinish(WeeklyMission::WeeklyMissionType missionType,
                                        WeeklyMission::WeeklyMissionTaskType taskType, int stage);
    static void WeeklyMissionRewardClaim(WeeklyMission::WeeklyMissionType missionType, int rewardId);
    static void HairyRewardClaim(int level, int joinNum);
    static void AirDropStart(int type, int joinNum);
    static void AirDropClaimReward(int type, int rewardLevel);
};

}  // namespace Game
