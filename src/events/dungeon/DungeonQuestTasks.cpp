#include "events/dungeon/DungeonQuestTasks.h"

#include "app/data/DataManager.h"
#include "app/data/GameStats.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "app/views/EventSystemHelper.h"
#include "events/dungeon/DungeonQuestData.h"
#include "events/dungeon/DungeonQuestHelp.h"
#include "events/dungeon/DungeonQuestView.h"
#include "home/tasks/ControllerManager.h"
#include "home/tasks/EventPopups.h"
#include "home/tasks/MainTaskFactory.h"

namespace Game {

namespace {

constexpr float kTouchRelease = 30;

DungeonQuestData& Quest() {
    return DungeonQuestData::Current();
}

/// It opens the quest when it is due, and starts the window of a quest found expired; what it changes is saved.
bool IsStartEnable() {
    DungeonQuestData& quest = Quest();
    if (quest.IsOpenAndInCoolTime()) {
        quest.CheckCoolTimeFinish();
    }
    if (quest.IsOpen()) {
        quest.CheckClose();
    } else {
        quest.CheckOpen();
        // The home screen's buttons were laid out before the quest opened: it takes its button now, as its start
        // popup may never come (a guide that empties the queue drops it) and the quest is played from the button.
        if (quest.IsOpen()) {
            EventPopups::ShowButton(HomeButtonType::DungeonQuest);
        }
    }
    DataManager::SaveUserData();
    if (quest.IsOpenAndInCoolTime() || quest.IsOpenAndActive()) {
        return false;
    }
    if (quest.IsExpired()) {
        quest.CheckResetQuest();
        DataManager::SaveUserData();
        if (quest.IsExpired()) {
            return false;
        }
    }
    return TimeUtil::Now() >= quest.GetNextPopTime();
}

void RunStart(Action<> complete) {
    EventSystemHelper::SetTouchEnable(true, kTouchRelease);
    Log::Info("MainTaskDungeonQuestStart Run!!!!!");
    EventPopups::Pop(AlertType::DungeonQuestStartView, HomeButtonType::DungeonQuest,
                     SelfContained([complete = std::move(complete)] {
                         Log::Info("MainTaskDungeonQuestStart OnDiss!!!!!");
                         complete();
                     }));
    // At most once a local day; the end of a cool time makes it due again at once.
    Quest().SetNextPopTime();
    DataManager::SaveUserData();
}

bool IsRewardEnable() {
    const DungeonQuestData& quest = Quest();
    const DungeonQuestRound* round = quest.GetQuestRound();
    return quest.IsOpen() && round && !round->IsSyned() && round->HasRewardsToClaim();
}

void RunReward(const Action<>& complete) {
    EventSystemHelper::SetTouchEnable(true, kTouchRelease);
    Log::Info("MainTaskDungeonQuestReward Run!!!!!");
    ControllerManager::ClearMainTaskQueue();
    EventPopups::ShowButton(HomeButtonType::DungeonQuest);
    DungeonQuestView::Pop(QuestViewType::Main);
    Log::Info("MainTaskDungeonQuestReward OnDiss!!!!!");
    complete();
}

/// A player at the quest's level whose quest has never opened, so that it opens and offers itself.
void StageStart(TaskStage) {
    UserData& user = DataManager::CurrentUser();
    user.UnlockedLevelID = std::max(user.UnlockedLevelID, DungeonQuestHelp::UnlockLevelID);
    user.Get<DungeonQuestData>() = DungeonQuestData();
    DataManager::SaveUserData();
}

/// An open quest whose round of seven won levels has not been shown; with nothing to pay, a round without its field.
void StageReward(TaskStage stage) {
    StageStart(stage);
    DungeonQuestData& quest = Quest();
    quest.CheckOpen();
    quest.CheckResetQuest();
    quest.FinishGuide();
    auto round = stage == TaskStage::EmptyRewards
                     ? std::make_unique<DungeonQuestRound>()
                     : std::make_unique<DungeonQuestRound>(DungeonQuestHelp::UnlockLevelID, quest.GetJoinNum(), 0);
    round->SetBeginDateForTest(static_cast<double>(TimeUtil::Now()));
    round->SetLevelsForTest(DungeonQuestHelp::TotalLevelNum, false, false);
    quest.StageRound(std::move(round));
    DataManager::SaveUserData();
}

}  // namespace

void RegisterDungeonQuestTasks() {
    MainTaskFactory::Register({.TaskType = EMainTaskType::DungeonQuestStart,
                               .IsEnable = &IsStartEnable,
                               .Run = &RunStart,
                               .IsForce = true,
                               .IsDelayRun = [] { return DataManager::Instance().GetGameStats().IsMergeUser(); },
                               .Stage = &StageStart});
    MainTaskFactory::Register({.TaskType = EMainTaskType::DungeonQuestReward,
                               .IsEnable = &IsRewardEnable,
                               .Run = &RunReward,
                               .IsForce = true,
                               .Stage = &StageReward});
}

}  // namespace Game
