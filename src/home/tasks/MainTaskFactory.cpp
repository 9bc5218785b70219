/*
 * Holds a registry of popup tasks, one for each kind, and three fixed lists that decide the order
 * in which each queue tries them. Features register in any order; filling a queue walks its list
 * and copies out the tasks found in the registry. Nothing here asks whether a task is due: the
 * caller does that with the copies. A task must therefore be registered before its queue is
 * filled.
 */
#include "home/tasks/MainTaskFactory.h"

namespace Game {

namespace {

using enum EMainTaskType;

// clang-format off
constexpr EMainTaskType kMainOrder[] = {
    SavesUnreadable,
    MergeGuide, MergeGuideBuild, TreasureGameBack, TreasureGift, UnlockedProp, UnlockSuperLightBall, PopPLGameStart,
    UnlockNewRoom, UnlockNewHelpRoom, PromptView, VersionUpdateReward, VersionTip, WeeklyMissionCompletedTip,
    TreasureFinish, ReturnRewards, MergeGalleryGuide, CardPackRewards, CardPackNewRound, CardPackStart, PassStart,
    PassEnd, MergePassStart, MergePassEnd, MergePassTaskStart, WeeklyMissionStart, PoolPartyStart, DungeonQuestReward,
    DungeonQuestStart, CollectReward, CollectStart, Race, PiggyBank, PiggyBankStart, DeepLink, InfiniteGiftEnd,
    InfiniteGiftStart, SpecialPack, WeekendGiftBag, HalloweenGift, WinterSale, ChristmasGitf24, GoldChristmas,
    NewYearGift, LunarNYGift, ValentineGift, PatrickGift, SpringGift, EasterGift, MotherFestivalGift, AnniversaryGift,
    FatherFestivalGift, JulyGift, SurfSeasonGift, MusicSeasonGift, SummerParkGift, AutumnGift, HarvestGift,
    CampingGift, HalloweenGift_25, BlackFridayGift, ChristmasGift, CouponStart, CouponEnd, RaceRewards, ATTConsent,
    AdConsent, PLPlotOpen, PLPlot1Guide, HelpPlotOpen, HelpGuideEnterBuild, FinishHelpBuildGuide, HelpToPLPlotGuide,
    OldPlayerEnterHelp, LevelStart, Praise,
};
// Four of these kinds also stand in the main order, so QueueOf answers Main for them; only
// OldPlayerHelpGuidePlotOpen and HelpToPLPlotGuide2 give Change.
constexpr EMainTaskType kPageOrder[] = {
    UnlockNewRoom, UnlockNewHelpRoom, OldPlayerHelpGuidePlotOpen, HelpToPLPlotGuide, HelpToPLPlotGuide2,
    MergeGalleryGuide,
};
constexpr EMainTaskType kMergeOrder[] = {
    MergeSailingEnd, MergeMushroomEnd, MergeDessertEnd, AirDropEnd, MergeHamburgerEnd, HairyStart, MergeDessertStart,
    AirDropStart, MergeHamburgerStart, MergeInitTask,
};
// clang-format on

constexpr std::span<const EMainTaskType> kOrders[] = {kMainOrder, kPageOrder, kMergeOrder};

}  // namespace

void MainTaskFactory::Register(MainTask task) {
    // A second task of the same kind replaces the first.
    Global<MainTaskFactory>()._tasks[task.TaskType] = std::move(task);
}

std::vector<MainTask> MainTaskFactory::Create(MainTaskType queue) {
    const auto& registered = Global<MainTaskFactory>()._tasks;
    std::vector<MainTask> tasks;
    // The queue's numeric value is the index, so kOrders must list its orders as MainTaskType
    // numbers them.
    for (const EMainTaskType kind : kOrders[ToInt(queue)]) {
        if (const auto task = registered.find(kind); task != registered.end()) {
            // A copy, so the controller may move from it and the registry can still fill a later
            // queue.
            tasks.push_back(task->second);
        }
    }
    return tasks;
}

std::optional<MainTaskType> MainTaskFactory::QueueOf(EMainTaskType kind) {
    for (const MainTaskType queue : {MainTaskType::Main, MainTaskType::Change, MainTaskType::Merge}) {
        if (std::ranges::count(kOrders[ToInt(queue)], kind) > 0) {
            return queue;
        }
    }
    return std::nullopt;
}

std::vector<MainTask> MainTaskFactory::Registered() {
    std::vector<MainTask> tasks;
    // The map sorts by the enum's value, not by any queue's order.
    for (const auto& [kind, task] : Global<MainTaskFactory>()._tasks) {
        tasks.push_back(task);
    }
    return tasks;
}

}  // namespace Game
