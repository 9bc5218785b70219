/*
 * Turns finished game actions into single analytics events: builds, orders, races, passes,
 * collections and missions. Each method puts its arguments into a temporary TAReport under
 * property names from TAProperty and ends the chain with Track, which names the event. Nothing
 * here reads or changes the saved TAData, so the calls do not depend on one another and repeating
 * one reports the action again. Methods with a guard drop the whole report when a required number
 * is zero or less; the others pass on whatever they are given.
 */
#include "services/analytics/TAManager.h"
#include "services/analytics/TAProperty.h"
#include "services/analytics/TAReport.h"

namespace Game {
using Engine::AnalyticsPort;
using namespace TAProperty;

// Room IDs count from 1 here, so zero or a negative ID sends nothing.
void TAManager::DesignCompleted(int roomID) {
    if (roomID > 0) {
        TAReport().With(TA_EVENT_PROPERTY_ROOM_ID, roomID).Track(TA_EVENT_DESIGN_COMPLETED);
    }
}

// Carries the same room property as DesignCompleted; the event name alone tells a help room from
// the player's own.
void TAManager::HelpDesignCompleted(int roomID) {
    if (roomID > 0) {
        TAReport().With(TA_EVENT_PROPERTY_ROOM_ID, roomID).Track(TA_EVENT_HELP_DESIGN_COMPLETED);
    }
}

// The building ID alone decides whether to report. Level, materials and money are sent even at
// zero, so a build that took no saw still reports saw as 0.
void TAManager::TownBuildCompleted(int buildID, int buildLevel, int wood, int saw, int color, int hammer, int money) {
    if (buildID > 0) {
        TAReport()
            .With(TA_EVENT_PROPERTY_TOWN_BUILD_ID, buildID)
            .With(TA_EVENT_PROPERTY_TOWN_BUILD_LEVEL, buildLevel)
            .With(TA_EVENT_PROPERTY_MATERIAL_WOOD, wood)
            .With(TA_EVENT_PROPERTY_MATERIAL_SAW, saw)
            .With(TA_EVENT_PROPERTY_MATERIAL_COLOR, color)
            .With(TA_EVENT_PROPERTY_MATERIAL_HAMMER, hammer)
            .With(TA_EVENT_PROPERTY_TOWN_MONEY, money)
            .Track(TA_EVENT_TOWN_BUILD_COMPLETED);
    }
}

// Has no guard, so group 0 is reported like any other.
void TAManager::MergeGuideOrderStart(int orderGroup) {
    TAReport().With(TA_EVENT_PROPERTY_MERGE_ORDER_GROUP, orderGroup).Track(TA_EVENT_MERGE_GUIDE_ORDER_START);
}

// The guard covers the town level but not the status, so TAActivityStatus::None would be sent as
// 0.
void TAManager::LimitOrder(TAActivityStatus status, int townLevel) {
    if (townLevel > 0) {
        TAReport()
            .With(TA_EVENT_PROPERTY_ACTIVITY_STATUS, status)
            .With(TA_EVENT_PROPERTY_TOWN_LEVEL, townLevel)
            .Track(TA_EVENT_LIMIT_ORDER);
    }
}

// The time comes from the record rather than the clock, so a day's totals can be sent after that
// day has ended. Wrapping it in LocalTime marks the number as a time; a bare int64_t would lose
// that distinction.
void TAManager::RecordDailyStats(const TAEventDailyStats& eventData) {
    TAReport()
        .With(TA_EVENT_PROPERTY_DAILY_STATS_TIME, AnalyticsPort::LocalTime{eventData.StatsTime})
        .With(TA_EVENT_PROPERTY_MERGE_ORDER_COUNT, eventData.MergeOrderCount)
        .With(TA_EVENT_PROPERTY_MERGE_ENERGY_COST, eventData.MergeEnergyCost)
        .Track(TA_EVENT_DAILY_STATS);
}

// Sends the type and round that RaceEnd repeats under the same property names, which lets a start
// be paired with its end.
void TAManager::RaceStart(RaceChallengeType raceChallengeType, int round) {
    TAReport()
        .With(TA_EVENT_PROPERTY_RACE_OPEN_TYPE, raceChallengeType)
        .With(TA_EVENT_PROPERTY_RACE_OPEN_ROUND, round)
        .Track(TA_EVENT_RACE_START);
}

void TAManager::RaceEnd(RaceChallengeType raceChallengeType, int round, int ranking, int level) {
    TAReport()
        .With(TA_EVENT_PROPERTY_RACE_OPEN_TYPE, raceChallengeType)
        .With(TA_EVENT_PROPERTY_RACE_OPEN_ROUND, round)
        .With(TA_EVENT_PROPERTY_RACE_PLAYER_RANKING, ranking)
        .With(TA_EVENT_PROPERTY_RACE_PLAYER_LEVELS, level)
        .Track(TA_EVENT_RACE_END);
}

// Coins and money spent on continuing are sent even when zero, while coins won go through
// WithPositive: a lost quest with winCoins 0 carries no bonus property. The money shares its
// property name with the amount in the pay event, so both must stay in US dollars.
void TAManager::DungeonQuestEnd(TADungeonStatus status, int bginLevelID, int playOnCoins, float playOnPayUSD,
                                int winCoins) {
    TAReport()
        .With(TA_EVENT_PROPERTY_QUEST_END_STATUS, status)
        .With(TA_EVENT_PROPERTY_LEVEL_ID, bginLevelID)
        .With(TA_EVENT_PROPERTY_USE_COINS, playOnCoins)
        .With(TA_EVENT_PROPERTY_PAY_MONEY, playOnPayUSD)
        .WithPositive(TA_EVENT_PROPERTY_BONUS_COINS, winCoins)
        .Track(TA_EVENT_QUEST_END);
}

// One positive ID is enough. With room 0 and level 12 the event carries the level alone; with both
// at 0 nothing is sent.
void TAManager::InAppReview(int roomID, int levelID) {
    if (roomID > 0 || levelID > 0) {
        TAReport()
            .WithPositive(TA_EVENT_PROPERTY_ROOM_ID, roomID)
            .WithPositive(TA_EVENT_PROPERTY_LEVEL_ID, levelID)
            .Track(TA_EVENT_IN_APP_REVIEW);
    }
}

void TAManager::PassLevelUp(int passLevel) {
    if (passLevel > 0) {
        TAReport().With(TA_EVENT_PROPERTY_PASS_LEVEL, passLevel).Track(TA_EVENT_PASS_LEVEL_UP);
    }
}

// Uses the same level property as PassLevelUp, so the two passes are told apart by event name.
void TAManager::MergePassLevelUp(int passLevel) {
    if (passLevel > 0) {
        TAReport().With(TA_EVENT_PROPERTY_PASS_LEVEL, passLevel).Track(TA_EVENT_MERGE_PASS_LEVEL_UP);
    }
}

void TAManager::MergePassStart(int joinNum) {
    TAReport().With(TA_EVENT_PROPERTY_JOIN_NUM, joinNum).Track(TA_EVENT_MERGE_PASS_START);
}

// Needs all three numbers to be positive: level 3 with join number 0 sends nothing at all, not a
// partial event.
void TAManager::MergeMiniLevelUp(int level, int joinNum, int type) {
    if (level > 0 && joinNum > 0 && type > 0) {
        TAReport()
            .With(TA_EVENT_PROPERTY_ACTIVITY_LEVEL, level)
            .With(TA_EVENT_PROPERTY_JOIN_NUM, joinNum)
            .With(TA_EVENT_PROPERTY_ACTIVITY_TYPE, type)
            .Track(TA_EVENT_MINI_MERGE_LEVEL_UP);
    }
}

// The final chess level has its own property, unlike the activity level sent by MergeMiniLevelUp.
// The join number and type are common to both events and link them.
void TAManager::MergeMiniEnd(int joinNum, int chessLevel, int type) {
    if (joinNum > 0 && chessLevel > 0 && type > 0) {
        TAReport()
            .With(TA_EVENT_PROPERTY_CHESS_LEVEL, chessLevel)
            .With(TA_EVENT_PROPERTY_JOIN_NUM, joinNum)
            .With(TA_EVENT_PROPERTY_ACTIVITY_TYPE, type)
            .Track(TA_EVENT_MINI_MERGE_END);
    }
}

// Identifies the activity by round, whereas CollectLevelUp identifies it by join number; the
// target and collect types appear in both.
void TAManager::CollectStart(CollectTargetType collectTargetType, CollectType collectType, int roundId) {
    TAReport()
        .With(TA_EVENT_PROPERTY_COLLECT_TARGET_TYPE, collectTargetType)
        .With(TA_EVENT_PROPERTY_COLLECT_TYPE, collectType)
        .With(TA_EVENT_PROPERTY_ACTIVITY_ROUND, roundId)
        .Track(TA_EVENT_COLLECT_START);
}

// The guard checks the two numbers only; the two types are sent as they come.
void TAManager::CollectLevelUp(int joinNum, CollectTargetType collectTargetType, CollectType collectType, int level) {
    if (joinNum > 0 && level > 0) {
        TAReport()
            .With(TA_EVENT_PROPERTY_JOIN_NUM, joinNum)
            .With(TA_EVENT_PROPERTY_COLLECT_TARGET_TYPE, collectTargetType)
            .With(TA_EVENT_PROPERTY_COLLECT_TYPE, collectType)
            .With(TA_EVENT_PROPERTY_ACTIVITY_LEVEL, level)
            .Track(TA_EVENT_COLLECT_LEVEL_UP);
    }
}

// A level of zero or less drops the report, whatever the reward type.
void TAManager::ReturnReward(TAReturnRewardType returnRewardType, int level) {
    if (level > 0) {
        TAReport()
            .With(TA_EVENT_PROPERTY_RETURN_TYPE, returnRewardType)
            .With(TA_EVENT_PROPERTY_ACTIVITY_LEVEL, level)
            .Track(TA_EVENT_RETURN_REWARD);
    }
}

void TAManager::CardCollectionStart(int joinNum, int activityRound) {
    TAReport()
        .With(TA_EVENT_PROPERTY_JOIN_NUM, joinNum)
        .With(TA_EVENT_PROPERTY_ACTIVITY_ROUND, activityRound)
        .Track(TA_EVENT_CARD_COLLECTION_START);
}

// Join number and round are taken from the arguments, while the record supplies the star counts
// and the status. The arrays are indexed from 0 but the properties from 1, so MatchStar[0] is the
// count of one-star cards and MatchStar[4] that of five-star cards.
void TAManager::CardCollectionEnd(int joinNum, int activityRound, const TAEventCard& eventCard) {
    TAReport()
        .With(TA_EVENT_PROPERTY_JOIN_NUM, joinNum)
        .With(TA_EVENT_PROPERTY_ACTIVITY_ROUND, activityRound)
        .With(TA_EVENT_PROPERTY_MATCH_STAR_1, eventCard.MatchStar[0])
        .With(TA_EVENT_PROPERTY_MATCH_STAR_2, eventCard.MatchStar[1])
        .With(TA_EVENT_PROPERTY_MATCH_STAR_3, eventCard.MatchStar[2])
        .With(TA_EVENT_PROPERTY_MATCH_STAR_4, eventCard.MatchStar[3])
        .With(TA_EVENT_PROPERTY_MATCH_STAR_5, eventCard.MatchStar[4])
        .With(TA_EVENT_PROPERTY_MERGE_STAR_1, eventCard.MergeStar[0])
        .With(TA_EVENT_PROPERTY_MERGE_STAR_2, eventCard.MergeStar[1])
        .With(TA_EVENT_PROPERTY_MERGE_STAR_3, eventCard.MergeStar[2])
        .With(TA_EVENT_PROPERTY_MERGE_STAR_4, eventCard.MergeStar[3])
        .With(TA_EVENT_PROPERTY_MERGE_STAR_5, eventCard.MergeStar[4])
        .With(TA_EVENT_PROPERTY_ACTIVITY_STATUS, eventCard.Status)
        .Track(TA_EVENT_CARD_COLLECTION_END);
}

// Reports a title with the status given by the caller, without the star counts that
// CardCollectionEnd sends.
void TAManager::CardCollectionFinish(int joinNum, int activityRound, int titleId, TAActivityStatus status) {
    TAReport()
        .With(TA_EVENT_PROPERTY_JOIN_NUM, joinNum)
        .With(TA_EVENT_PROPERTY_ACTIVITY_ROUND, activityRound)
        .With(TA_EVENT_PROPERTY_CARD_TITLE_ID, titleId)
        .With(TA_EVENT_PROPERTY_ACTIVITY_STATUS, status)
        .Track(TA_EVENT_CARD_COLLECTION_FINISH);
}

void TAManager::MergeDessertStart(int joinNum) {
    TAReport().With(TA_EVENT_PROPERTY_JOIN_NUM, joinNum).Track(TA_EVENT_MERGE_DESSERT_START);
}

// Levels start at 1; the join number is sent by MergeDessertStart and not repeated here.
void TAManager::MergeDessertLevelUp(int level) {
    if (level > 0) {
        TAReport().With(TA_EVENT_PROPERTY_ACTIVITY_LEVEL, level).Track(TA_EVENT_MERGE_DESSERT_LEVEL_UP);
    }
}

void TAManager::MergeHamburgerStart(int round) {
    TAReport().With(TA_EVENT_PROPERTY_RACE_OPEN_ROUND, round).Track(TA_EVENT_MERGE_HAMBURGER_START);
}

// Round and ranking reuse the property names of the race events but without a race type, so a
// query on those properties must also filter by event name.
void TAManager::MergeHamburgerEnd(int round, int ranking) {
    TAReport()
        .With(TA_EVENT_PROPERTY_RACE_OPEN_ROUND, round)
        .With(TA_EVENT_PROPERTY_RACE_PLAYER_RANKING, ranking)
        .Track(TA_EVENT_MERGE_HAMBURGER_END);
}

// The fixed-size array guarantees five entries, so the indexing cannot run past the end. Position
// matters: taskTypes[0] always becomes task type 1, and an entry of 0 is still sent.
void TAManager::WeeklyMissionStart(WeeklyMission::WeeklyMissionType missionType, int joinNum,
                                   const std::array<int, 5>& taskTypes) {
    TAReport()
        .With(TA_EVENT_PROPERTY_JOIN_NUM, joinNum)
        .With(TA_EVENT_PROPERTY_MISSION_TYPE, missionType)
        .With(TA_EVENT_PROPERTY_MISSION_TASK_TYPE_1, taskTypes[0])
        .With(TA_EVENT_PROPERTY_MISSION_TASK_TYPE_2, taskTypes[1])
        .With(TA_EVENT_PROPERTY_MISSION_TASK_TYPE_3, taskTypes[2])
        .With(TA_EVENT_PROPERTY_MISSION_TASK_TYPE_4, taskTypes[3])
        .With(TA_EVENT_PROPERTY_MISSION_TASK_TYPE_5, taskTypes[4])
        .Track(TA_EVENT_WEEKLY_MISSION_START);
}

// The stage travels as the activity level, and the single task property here is distinct from the
// five numbered ones sent at the start.
void TAManager::WeeklyMissionTaskFinish(WeeklyMission::WeeklyMissionType missionType,
                                        WeeklyMission::WeeklyMissionTaskType taskType, int stage) {
    TAReport()
        .With(TA_EVENT_PROPERTY_MISSION_TYPE, missionType)
        .With(TA_EVENT_PROPERTY_MISSION_TASK_TYPE, taskType)
        .With(TA_EVENT_PROPERTY_ACTIVITY_LEVEL, stage)
        .Track(TA_EVENT_WEEKLY_MISSION_TASK_FINISH);
}

// The reward ID also travels as the activity level, so that property means a stage in the task
// event and a reward in this one.
void TAManager::WeeklyMissionRewardClaim(WeeklyMission::WeeklyMissionType missionType, int rewardId) {
    TAReport()
        .With(TA_EVENT_PROPERTY_MISSION_TYPE, missionType)
        .With(TA_EVENT_PROPERTY_ACTIVITY_LEVEL, rewardId)
        .Track(TA_EVENT_WEEKLY_MISSION_REWARD_CLAIM);
}

void TAManager::HairyRewardClaim(int level, int joinNum) {
    TAReport()
        .With(TA_EVENT_PROPERTY_ACTIVITY_LEVEL, level)
        .With(TA_EVENT_PROPERTY_JOIN_NUM, joinNum)
        .Track(TA_EVENT_HAIRY_REWARD_CLAIM);
}

// The join number is sent here and not by AirDropClaimReward; the type is the property the two
// events have in common.
void TAManager::AirDropStart(int type, int joinNum) {
    TAReport()
        .With(TA_EVENT_PROPERTY_ACTIVITY_TYPE, type)
        .With(TA_EVENT_PROPERTY_JOIN_NUM, joinNum)
        .Track(TA_EVENT_AIR_DROP_START);
}

void TAManager::AirDropClaimReward(int type, int rewardLevel) {
    TAReport()
        .With(TA_EVENT_PROPERTY_ACTIVITY_TYPE, type)
        .With(TA_EVENT_PROPERTY_ACTIVITY_LEVEL, rewardLevel)
        .Track(TA_EVENT_AIR_DROP_CLAIM_REWARD);
}

}  // namespace Game
