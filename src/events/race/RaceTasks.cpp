#include "events/race/RaceTasks.h"

#include "app/data/DataManager.h"
#include "app/data/GameStats.h"
#include "app/data/UserData.h"
#include "app/views/EventSystemHelper.h"
#include "events/race/RaceAIHelp.h"
#include "events/race/RaceHome.h"
#include "events/race/RaceModule.h"
#include "home/tasks/EventPopups.h"
#include "home/tasks/MainTaskFactory.h"

namespace Game {
namespace {

constexpr float kTouchRelease = 30;

using RaceHome::Race;

/// Opens the race of this week's window, and shows its start view.
class MaintaskRace {
public:
    static bool IsEnable() { return !Race().IsOpen() && Race().IsCanOpen(); }
    static bool IsDelayRun() { return DataManager::Instance().GetGameStats().IsMergeUser(); }

    static void Run(const Action<>& complete) {
        EventSystemHelper::SetTouchEnable(true, kTouchRelease);
        Log::Info("MaintaskRace Run!!!!!");
        Race().OpenNewRace();
        DataManager::SaveUserData();
        RaceHome::JudgeShowRaceIcon();
        RaceHome::OnRaceButtonClick(SelfContained([complete] {
            Log::Info("MaintaskRace OnDiss!!!!!");
            complete();
        }));
    }
};

/// Shows the race view again while a won round's reward waits, even after the race window has ended.
class MainTaskRaceRewards {
public:
    static bool IsEnable() {
        const RaceRound* round = Race().GetRaceRound();
        return round && round->GetRoundId() > 0 && round->HasRewardToClaim();
    }

    static void Run(const Action<>& complete) {
        Log::Info("MainTaskRaceRewards Run!!!");
        EventSystemHelper::SetTouchEnable(true, kTouchRelease);
        EventPopups::ShowButton(HomeButtonType::Race);
        RaceHome::PopRaceView(EventPopups::Once(SelfContained([complete] {
            Log::Info("MainTaskRaceRewards OnDismiss!!!");
            complete();
        })));
    }
};

/// A player who has reached the race, with no race open and the last window over.
void StageRace(TaskStage) {
    UserData& user = DataManager::CurrentUser();
    user.UnlockedLevelID = std::max(user.UnlockedLevelID, RaceAIHelp::GetRaceStartLevel());
    Race() = RaceModule();
    DataManager::SaveUserData();
}

/// The first round of a new race, won in first place and not yet claimed.
void StageRewards(TaskStage stage) {
    StageRace(stage);
    Race().OpenNewRace();
    Race().JoinNextRace();
    if (RaceRound* round = Race().GetRaceRound()) {
        round->GetRacePlayerYou().SetLevelsForTest(round->GetLevels(), true);
    }
    DataManager::SaveUserData();
}

}  // namespace

void RegisterRaceTasks() {
    MainTaskFactory::Register({.TaskType = EMainTaskType::Race,
                               .IsEnable = &MaintaskRace::IsEnable,
                               .Run = &MaintaskRace::Run,
                               .IsForce = true,
                               .IsDelayRun = &MaintaskRace::IsDelayRun,
                               .Stage = &StageRace});
    MainTaskFactory::Register({.TaskType = EMainTaskType::RaceRewards,
                               .IsEnable = &MainTaskRaceRewards::IsEnable,
                               .Run = &MainTaskRaceRewards::Run,
                               .IsForce = true,
                               .Stage = &StageRewards});
}

}  // namespace Game
