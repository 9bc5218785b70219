/*
 * Drives the mission core through a mock clock: a test picks a second of one fixed week, calls
 * Init and reads the round that the controller has opened. The clock is shared with the
 * controller, so moving it changes at once whether the round is active, and the tests call Init
 * again to bring the next round. The later tests feed progress to tasks, through the controller by
 * task type or on a task directly, and check which stages can be claimed. Times are UTC seconds
 * counted from kMonday, and no real time passes.
 */
#include <gtest/gtest.h>

#include "events/missions/core/WeeklyMissionCore.h"

namespace Test::WeeklyMission {
namespace {

using enum WeeklyMissionTaskType;

constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;
/// 2026-12-28 00:00 UTC, a Monday.
constexpr int64_t kMonday = 1798416000;

// The clock is declared before the controller because members are built in that order and the
// controller is built from it. Nothing is opened here: Round() dereferences CurrentRound, so a
// test has to call Init first.
struct Core {
    std::shared_ptr<MockTimeProvider> clock;
    WeeklyMissionController controller;

    explicit Core(int64_t at) : clock(std::make_shared<MockTimeProvider>(at)), controller(clock) {}
    WeeklyMissionRound& Round() { return *controller.Data().CurrentRound; }
};

std::vector<WeeklyMissionTaskType> TypesOf(const WeeklyMissionRound& round) {
    std::vector<WeeklyMissionTaskType> types;
    types.reserve(round.Tasks.size());
    for (const WeeklyMissionTask& task : round.Tasks) {
        types.push_back(task.TaskType);
    }
    return types;
}

TEST(WeeklyMissionCore, TheMockClockMovesOnlyWhenTold) {
    MockTimeProvider clock(kMonday);
    clock.AddDays(2);
    clock.AddSeconds(-10);
    EXPECT_EQ(clock.Now(), kMonday + 2 * kDay - 10);
}

TEST(WeeklyMissionCore, RoundsFollowTheWeekAndHandOverAtMidnightWithoutAGap) {
    Core core(kMonday + 2 * kDay + 12 * kHour);
    core.controller.Init();
    ASSERT_TRUE(core.controller.Data().IsOpen);
    EXPECT_EQ(core.Round().MissionType, WeeklyMissionType::Type1);
    EXPECT_EQ(TypesOf(core.Round()), (std::vector{CollectCard, CompleteRace, CompleteOrder, PassHardLevel}));
    EXPECT_EQ(core.Round().BeginTime, kMonday);
    EXPECT_EQ(core.Round().EndTime, kMonday + 4 * kDay - 1) << "Thursday 23:59:59";

    // The Type1 round opened on Wednesday is kept through this Init, although two hours are left
    // of it. The same hour without a round opens Type2, as LateOnThursdayTheNextFormOpens shows.
    core.clock->SetTime(kMonday + 3 * kDay + 22 * kHour);
    core.controller.Init();
    EXPECT_EQ(core.Round().MissionType, WeeklyMissionType::Type1);
    core.clock->SetTime(kMonday + 4 * kDay - 1);
    EXPECT_TRUE(core.controller.Data().IsOpenAndActive()) << "the last second still counts";
    core.clock->SetTime(kMonday + 4 * kDay);
    EXPECT_FALSE(core.controller.Data().IsOpenAndActive()) << "Friday's first second belongs to the next form";
    core.controller.Init();
    EXPECT_EQ(core.Round().MissionType, WeeklyMissionType::Type2);
    EXPECT_EQ(core.Round().BeginTime, kMonday + 4 * kDay);
    EXPECT_EQ(core.Round().EndTime, kMonday + 7 * kDay - 1);
    // The round that Init replaced leaves its end time in the list, here Thursday 23:59:59.
    EXPECT_EQ(core.controller.Data().FinishedRoundEndTimeList, std::vector<int64_t>{kMonday + 4 * kDay - 1});
}

TEST(WeeklyMissionCore, WindowsStartBeforeTheyEndOnEveryDay) {
    for (int day = 0; day < 7; ++day) {
        const auto clock = std::make_shared<MockTimeProvider>(kMonday + day * kDay + 12 * kHour);
        for (const WeeklyMissionType form : {WeeklyMissionType::Type1, WeeklyMissionType::Type2}) {
            const int64_t begin = WeeklyMissionHelper::GetActivityStartTime(form, clock);
            const int64_t end = WeeklyMissionHelper::GetActivityEndTime(form, clock);
            // EndTime is the last second that counts, so the length is end + 1 - begin: 345600
            // seconds for the four days of Type1. On Sunday noon Type1's days are past, and since
            // the end must still lie ahead, its window has to be the coming week's.
            EXPECT_EQ(end + 1 - begin, (form == WeeklyMissionType::Type1 ? 4 : 3) * kDay) << day;
            EXPECT_GT(end, clock->Now()) << day;
        }
    }
}

TEST(WeeklyMissionCore, LateOnThursdayTheNextFormOpens) {
    Core core(kMonday + 3 * kDay + 22 * kHour);
    core.controller.Init();
    EXPECT_EQ(core.Round().MissionType, WeeklyMissionType::Type2);
    EXPECT_EQ(core.Round().BeginTime, kMonday + 4 * kDay);
}

TEST(WeeklyMissionCore, OnlyReachedStagesAreDueOrClaimedAtTheEnd) {
    Core core(kMonday + 12 * kHour);
    core.controller.Init();
    EXPECT_FALSE(core.controller.Data().HasUnclaimedRewards()) << "a fresh round";
    core.controller.AddTaskProgress(CollectCard, 15);
    EXPECT_TRUE(core.controller.ClaimTaskReward(0));
    EXPECT_EQ(core.Round().Tasks[0].CurrentStage, 1);
    EXPECT_FALSE(core.controller.Data().HasUnclaimedRewards()) << "the other tasks have not reached stage 1";
    core.controller.UpdateTaskProgress(CollectCard, 30);
    for (const WeeklyMissionTaskType type : {CompleteRace, CompleteOrder, PassHardLevel}) {
        core.controller.AddTaskProgress(type, 20);
    }
    EXPECT_TRUE(core.controller.Data().HasUnclaimedRewards());
    // Two kinds of claim are settled here. CollectCard has reached two stages of its own and gets
    // both flags, while the reward shared by the four tasks goes no further than the slowest of
    // them.
    core.controller.AutoClaimAllRewards();
    // Orders stop at 20 of 25, so only stage 1 was reached by every task.
    EXPECT_EQ(core.Round().StageRewardClaimed, (std::vector{true, false, false, false}));
    EXPECT_EQ(core.Round().Tasks[0].StageClaimed, (std::vector{true, true, false, false}));
    EXPECT_FALSE(core.Round().FinalRewardClaimed);
    EXPECT_FALSE(core.controller.ClaimFinalReward());
}

TEST(WeeklyMissionCore, ATaskClaimsOneStageAtATime) {
    WeeklyMissionTask task = WeeklyMissionHelper::CreateTask(CollectCard, WeeklyMissionType::Type1);
    task.SetProgress(25);
    EXPECT_TRUE(task.ClaimCurrentStage());
    EXPECT_EQ(task.CurrentStage, 2);
    // The pointer stays at 2 after this claim, since 25 does not reach the third target. The next
    // AddProgress moves it past the claimed stage, even when it adds 0.
    EXPECT_TRUE(task.ClaimCurrentStage());
    EXPECT_EQ(task.CurrentStage, 2);
    task.AddProgress(0);
    EXPECT_EQ(task.CurrentStage, 3);
    EXPECT_EQ(task.GetTaskStatus(), WeeklyMissionTaskStatus::NotCompleted);
    EXPECT_EQ(WeeklyMissionHelper::CreateTask(CompleteMining, WeeklyMissionType::Type2).GetTaskStatus(),
              WeeklyMissionTaskStatus::Completed);
}

TEST(WeeklyMissionCore, ATaskPointedBeforeItsFirstStageHasNothingToClaim) {
    WeeklyMissionTask task = WeeklyMissionHelper::CreateTask(CollectCard, WeeklyMissionType::Type1);
    // Stages count from 1 and their claim flags from index 0, so stage 1 has flag 0 and a pointer
    // at 0 would look in front of the first flag.
    task.CurrentStage = 0;
    task.AddProgress(15);
    EXPECT_EQ(task.CurrentStage, 0) << "stage 0 has no claim flag to pass";
    EXPECT_EQ(task.GetTaskStatus(), WeeklyMissionTaskStatus::NotCompleted);
    EXPECT_FALSE(task.ClaimCurrentStage());
}

}  // namespace
}  // namespace Test::WeeklyMission
