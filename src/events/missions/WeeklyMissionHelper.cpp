/*
 * Works out which form is due and in what window, draws the tasks of a new mission, and looks up
 * scores, rewards and texts. `GenerateTasks` is the main path: it takes the form's categories in
 * order, gathers the `Candidates` of each, draws one, and has `CreateTask` fill in the targets and
 * any progress already made. The functions keep no state of their own; they read the user, the
 * clock, the config tables and the other events' modules at each call, so an answer can change
 * between calls. The reward keys also depend on the running mission's `IsABTestConfig`.
 */
#include "events/missions/WeeklyMissionHelper.h"

#include <algorithm>

#include "app/config/ConfigManager.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/UtcTimeUtil.h"
#include "app/util/CommonUtil.h"
#include "app/util/RandomHelper.h"
#include "events/album/CardPackData.h"
#include "events/dig/MergeDessertData.h"
#include "events/duel/HamburgerModule.h"
#include "events/missions/WeeklyMissionConf.h"
#include "events/race/RaceModule.h"
#include "framework/language/ZDLocalizedString.h"
#include "match3/model/LevelConstant.h"
#include "merge/state/MergeData.h"

namespace Game::WeeklyMission {
namespace {

using enum WeeklyMissionTaskType;
using Category = WeeklyMissionTaskCategory;

constexpr int kUnlockMergeLevel = 20;
constexpr int kLastLevelsSpan = 120;
// The two lengths add up to 7, so the windows fill the week: the gem mission ends at the Friday
// midnight where the puzzle begins. Change one and they overlap or leave a gap.
constexpr int64_t kType1Days = 4;
constexpr int64_t kType2Days = 3;

const RaceModule& Race() {
    return DataManager::CurrentUser().Get<RaceModule>();
}

bool IsRaceOf(RaceChallengeType kind) {
    // The race module holds one challenge at a time, so the kind must match as well as the race
    // being active; otherwise wins in one race would count for the other's task.
    const RaceModule& race = Race();
    return race.GetRaceChallengeType() == kind && race.IsOpenAndActive();
}

/// The categories of a form, in the order of its tasks.
std::vector<Category> CategoriesOf(WeeklyMissionType missionType) {
    // The order fixes each task's index, and the puzzle's score is looked up by that index. The
    // energy category goes in fourth place for the puzzle alone, giving it five tasks to the gem
    // mission's four.
    std::vector<Category> categories{Category::BasicResource, Category::RaceCollection, Category::BusinessProduction};
    if (missionType != WeeklyMissionType::Type1) {
        categories.push_back(Category::EnergyConsumption);
    }
    categories.push_back(Category::LevelChallenge);
    return categories;
}

}  // namespace

bool WeeklyMissionHelper::IsCanOpen() {
    return DataManager::CurrentUser().CurrentLevelID() >= OPEN_LEVEL;
}

// The weekday and the window's end both take their zone from here. With two different zones it
// could be Thursday for one and already Friday for the other, and a form would get the wrong
// window. The device's zone serves only when the saved one is not valid.
int WeeklyMissionHelper::MissionZone() {
    const int saved = DataManager::CurrentUser().LocalZone;
    return UtcTimeUtil::IsZone(saved) ? saved : UtcTimeUtil::LocalZone();
}

WeeklyMissionType WeeklyMissionHelper::GetCurrentMissionType() {
    const DayOfWeek today = UtcTimeUtil::GetTodayZeroDateTimeByZone(MissionZone()).GetDayOfWeek();
    switch (today) {
        case DayOfWeek::Monday:
        case DayOfWeek::Tuesday:
        case DayOfWeek::Wednesday:
        case DayOfWeek::Thursday: return WeeklyMissionType::Type1;
        // Friday, Saturday and Sunday.
        default: return WeeklyMissionType::Type2;
    }
}

int64_t WeeklyMissionHelper::GetActivityEndTime(WeeklyMissionType missionType) {
    const int zone = MissionZone();
    return missionType == WeeklyMissionType::Type1 ? UtcTimeUtil::GetFridayZeroByZone(zone)
                                                   : UtcTimeUtil::GetMondayZeroByZone(zone);
}

int64_t WeeklyMissionHelper::GetActivityStartTime(WeeklyMissionType missionType) {
    const int64_t days = missionType == WeeklyMissionType::Type1 ? kType1Days : kType2Days;
    // The start is counted back from the end: Friday midnight less four days is Monday, and Monday
    // midnight less three days is Friday.
    return GetActivityEndTime(missionType) - days * UtcTimeUtil::DaySecond;
}

bool WeeklyMissionHelper::IsRemainTimeLessThanMin(int64_t endTime) {
    // Exactly the minimum left is still enough. Once the end has passed the difference is
    // negative, so the answer is true.
    return endTime - UtcTimeUtil::Now() < MIN_ACTIVITY_TIME;
}

std::vector<WeeklyMissionTaskType> WeeklyMissionHelper::Candidates(WeeklyMissionType missionType, Category category) {
    const bool gem = missionType == WeeklyMissionType::Type1;
    std::vector<WeeklyMissionTaskType> candidates;
    switch (category) {
        case Category::BasicResource: candidates = {CollectCard, ConsumeCoin}; break;
        case Category::RaceCollection:
            // The airship race runs from Monday to Thursday, the balloon race from Friday to Sunday: each form asks
            // for the race of its days while that race has rounds left.
            candidates = {CompleteCollection};
            if (gem ? !IsShipFinish() : !IsBalloonFinish()) {
                candidates.push_back(gem ? CompleteShip : CompleteBalloon);
            }
            break;
        case Category::BusinessProduction:
            candidates = {CompleteOrder, MergeCount};
            // Only the gem form offers this task, and only while the player's merge level allows
            // it and the dig has something left to do.
            if (gem && CheckTaskUnlockCondition(CompleteMining) && !IsMergeMiningFinish()) {
                candidates.insert(candidates.begin(), CompleteMining);
            }
            break;
        case Category::EnergyConsumption:
            candidates = {ConsumeEnergy};
            if (CheckTaskUnlockCondition(CompletePK) && !IsMergePKFinish()) {
                candidates.push_back(CompletePK);
            }
            break;
        case Category::LevelChallenge:
            // A player near the last level gets only the plain level task; the others draw between
            // a hard level and a first-try pass.
            candidates = IsLastLevelUser() ? std::vector{PassLevel} : std::vector{PassHardLevel, FirstPassLevel};
            break;
        default: candidates = {ConsumeCoin}; break;
    }
    // Filtering comes last so that it covers each category's list. It may leave the list empty, a
    // case that `GenerateTasks` meets by checking its draw against `None`.
    std::erase_if(candidates, [](WeeklyMissionTaskType type) { return !MissionProgress::IsReported(type); });
    return candidates;
}

WeeklyMissionTaskType WeeklyMissionHelper::RandomByList(const std::vector<WeeklyMissionTaskType>& taskTypes) {
    return RandomHelper::GetRandomItem(taskTypes);
}

WeeklyMissionTaskType WeeklyMissionHelper::RandomTaskType(WeeklyMissionType missionType, Category category) {
    return RandomByList(Candidates(missionType, category));
}

std::vector<WeeklyMissionTask> WeeklyMissionHelper::GenerateTasks(WeeklyMissionType missionType) {
    const std::vector<Category> categories = CategoriesOf(missionType);
    std::vector<WeeklyMissionTaskType> types(categories.size(), None);
    std::vector<WeeklyMissionTaskType> spare;
    for (size_t at = 0; at < categories.size(); ++at) {
        std::vector<WeeklyMissionTaskType> candidates = Candidates(missionType, categories[at]);
        types[at] = RandomByList(candidates);
        // What was not drawn becomes a spare for a category that has nothing. If `CollectCard` is
        // drawn, `ConsumeCoin` goes to `spare`. No type belongs to two categories, so a spare
        // never repeats a drawn task.
        std::erase(candidates, types[at]);
        spare.insert(spare.end(), candidates.begin(), candidates.end());
    }
    // A category that nothing in the game reports takes a type that another category left, so that the mission
    // keeps its number of tasks and every task can be done.
    for (WeeklyMissionTaskType& type : types) {
        // The gaps are filled only after all categories have drawn, so a gap can also use what a
        // later category left over.
        if (type == None && !spare.empty()) {
            type = RandomByList(spare);
            // Removed once used, so that two empty categories cannot end up with the same task.
            std::erase(spare, type);
        }
    }
    std::vector<WeeklyMissionTask> tasks;
    for (const WeeklyMissionTaskType type : types) {
        // With no spare left a gap stays `None` and is dropped. The mission then has fewer tasks,
        // and those after the gap move down one index.
        if (type != None) {
            tasks.push_back(CreateTask(type, missionType));
        }
    }
    return tasks;
}

WeeklyMissionTask WeeklyMissionHelper::CreateTask(WeeklyMissionTaskType taskType, WeeklyMissionType missionType) {
    WeeklyMissionTask task;
    // A task of an event that runs already begins with what the player did in it this week.
    if ((taskType == CompleteShip && IsRaceOf(RaceChallengeType::AirShip)) ||
        (taskType == CompleteBalloon && IsRaceOf(RaceChallengeType::Balloon))) {
        task.CurrentProgress = Race().GetWinNum();
    } else if (const MergeDessertData& dig = MergeDessertData::Current();
               taskType == CompleteMining && dig.ThisWeekJoined()) {
        // The level being played is not finished yet, so level 4 counts as 3 done. The lower bound
        // keeps a level of 0 from giving -1.
        task.CurrentProgress = std::max(0, dig.DessertLevel - 1);
    } else if (const HamburgerModule& duel = HamburgerModule::Current();
               taskType == CompletePK && duel.ThisWeekJoined()) {
        task.CurrentProgress = std::max(0, duel.GetCurFinishRoundNum());
    }
    task.TaskType = taskType;
    // The task starts in stage 1 even if the progress taken over above already reaches the first
    // target.
    task.CurrentStage = 1;
    task.StageTargets = GetTaskStageTargets(missionType, taskType);
    // One flag for each target, so the two lists keep the same length, also when the config has no
    // row and both are empty.
    task.StageClaimed.assign(task.StageTargets.size(), false);
    task.UnlockStatus = WeeklyMissionTaskUnlockStatus::Unlocked;
    return task;
}

std::vector<int> WeeklyMissionHelper::GetTaskStageTargets(WeeklyMissionType missionType, WeeklyMissionTaskType type) {
    // Each form has its own table. A type without a row gives an empty list, and the task that
    // gets it has no targets.
    const std::vector<int>* stages = missionType == WeeklyMissionType::Type1
                                         ? ConfigManager::GetConfig<WeeklyMissionConf>().GetStages(type)
                                         : ConfigManager::GetConfig<WeeklyMissionConf_2>().GetStages(type);
    return stages ? *stages : std::vector<int>();
}

bool WeeklyMissionHelper::CheckTaskUnlockCondition(WeeklyMissionTaskType taskType) {
    if (taskType == CompletePK || taskType == CompleteMining) {
        // The level must be above 20, so 21 is the first that unlocks these two tasks.
        return MergeData::Current().MergeLevel > kUnlockMergeLevel;
    }
    return true;
}

bool WeeklyMissionHelper::IsShipFinish() {
    const RaceModule& race = Race();
    // A closed race counts as finished only during its cooldown. Closed for another reason it
    // counts as unfinished, and its task may still be offered.
    return race.IsOpen() ? race.IsAllRaceComplete() : race.IsInCoolTime();
}

bool WeeklyMissionHelper::IsMergeMiningFinish() {
    const MergeDessertData& dig = MergeDessertData::Current();
    // While the dig is closed, having joined it this week or being unable to open it both count as
    // finished, as the player could make no progress in either case.
    return dig.DessertIsOpen() ? dig.IsFinishAllLevel() : dig.ThisWeekJoined() || !dig.CouldDessertOpen();
}

bool WeeklyMissionHelper::IsMergePKFinish() {
    const HamburgerModule& duel = HamburgerModule::Current();
    // Here a closed duel that was not joined this week counts as unfinished, with no test of
    // whether it could open.
    return duel.HamburgerIsOpen() ? duel.IsFinishAllRound() : duel.ThisWeekJoined();
}

bool WeeklyMissionHelper::IsLastLevelUser() {
    // The span covers the last 120 levels: with a maximum of 1000, level 881 is the first that
    // counts.
    return DataManager::CurrentUser().CurrentLevelID() > LevelConstant::MaxLevelCount - kLastLevelsSpan;
}

bool WeeklyMissionHelper::IsImmediatePlayCompleted(WeeklyMissionTaskType taskType) {
    // False for the three tasks that are done by passing a level, true for the other types.
    return taskType != PassHardLevel && taskType != FirstPassLevel && taskType != PassLevel;
}

int WeeklyMissionHelper::GetPuzzleTaskScore(int stage, int taskIndex) {
    const std::vector<int>* scores =
        ConfigManager::GetConfig<MissionRewardConf>().GetArray(std::to_string(200 + stage));
    return scores && taskIndex >= 0 && taskIndex < static_cast<int>(scores->size()) ? (*scores)[taskIndex] : 0;
}

int WeeklyMissionHelper::GetPuzzleBoxScore(int boxIndex) {
    constexpr int kFirst = 500;
    constexpr int kSecond = 1500;
    constexpr int kLast = 3000;
    // The thresholds are totals, not steps: the second box needs 1000 points more than the first,
    // and claiming a box spends none. An index other than 0 or 1 gets the last threshold.
    return boxIndex == 0 ? kFirst : boxIndex == 1 ? kSecond : kLast;
}

std::string WeeklyMissionHelper::GetRewardBoxKey(int boxIndex) {
    // Only the last box has a second row for the new rewards; the first two pay the same under
    // either setting.
    if (boxIndex == 2) {
        return WeeklyMissionData::Current().IsABTestConfig ? "108" : "8";
    }
    return boxIndex == 1 ? "7" : "6";
}

std::optional<std::vector<int>> WeeklyMissionHelper::GetPuzzleBoxRewards(int boxIndex) {
    const MissionRewardConf& table = ConfigManager::GetConfig<MissionRewardConf>();
    const std::string key = GetRewardBoxKey(boxIndex);
    const std::vector<int>* pairs = table.GetArray(key);
    if (!pairs) {
        return std::nullopt;
    }
    // A copy, because the card rewards are appended to it and the config table must stay as
    // loaded.
    std::vector<int> rewards = *pairs;
    // Cards are added only while the album is open. A missing row has already returned no value,
    // which differs from a row with an empty list.
    if (CardPackData::Current().IsOpen) {
        if (const auto cards = table.GetCardReward(key)) {
            rewards.insert(rewards.end(), cards->begin(), cards->end());
        }
    }
    return rewards;
}

std::optional<std::vector<int>> WeeklyMissionHelper::GetGemRewards(const std::string& key) {
    return ConfigManager::GetConfig<MissionRewardConf>().GetRewardHasCard(key);
}

std::optional<std::vector<int>> WeeklyMissionHelper::GetGemFinalRewards() {
    // The flag belongs to the mission running now, so ask before another is opened or taken back:
    // `Open` clears it and `TakeAside` swaps it.
    return GetGemRewards(WeeklyMissionData::Current().IsABTestConfig ? "105" : "5");
}

std::string WeeklyMissionHelper::GetTaskTextKey(WeeklyMissionTaskType taskType) {
    // These strings are looked up in `MissionText.xml`, so their spelling must match the entries
    // there, including "Colloct". A type without a text gives an empty key.
    switch (taskType) {
        case CollectCard: return "MissionText.Cards";
        case ConsumeCoin: return "MissionText.Coins";
        case CompleteCollection: return "MissionText.Colloct";
        case CompleteShip: return "MissionText.SpaceRace";
        case CompleteBalloon: return "MissionText.BalloonRaces";
        case CompleteMining: return "MissionText.Desserts";
        case CompleteOrder: return "MissionText.Orders";
        case MergeCount: return "MissionText.Merge";
        case CompletePK: return "MissionText.BurgerPK";
        case ConsumeEnergy: return "MissionText.Energy";
        case PassHardLevel: return "MissionText.SuperHardLevel";
        case FirstPassLevel: return "MissionText.Try";
        case PassLevel: return "MissionText.Level";
        default: return "";
    }
}

// Returns the finished text and not a key: the localized string is the pattern, and the formatted
// target is put into it.
std::string WeeklyMissionHelper::GetTaskDescriptionKey(WeeklyMissionTaskType taskType, int value) {
    // The target reads as every count of the game does: "Spend 3 000 coins".
    return Strings::Format(ZDLocalizedString::Localized(GetTaskTextKey(taskType), "MissionText/MissionText.xml"),
                           CommonUtil::NumberFormatting(value));
}

}  // namespace Game::WeeklyMission
