#include "app/views/PrefabFile.h"
#include "home/tasks/ControllerManager.h"
#include "home/tasks/MainTaskFactory.h"
#include "playtest/events/EventPlugins.h"
#include "playtest/gallery/Exhibit.h"
#include "playtest/merge/MergePlayer.h"

namespace Playtest {
using namespace Game;
namespace {

/// A popup task of the home screen, set up as play would make it due, and shown by the queue as on entering home.
Exhibit StagedTask(const MainTask& task) {
    return {.Name = "Task_" + std::string(EnumName(task.TaskType)), .Open = [kind = task.TaskType](Driver& driver) {
                const auto tasks = MainTaskFactory::Registered();
                const auto task = std::ranges::find(tasks, kind, &MainTask::TaskType);
                // A stage may take the player past other events' starts, which the others' settling puts behind
                // them; the task is staged again over it.
                task->Stage(TaskStage::Due);
                EventPlugins::SettleAll();
                task->Stage(TaskStage::Due);
                ControllerManager::ClearMainTask();
                ControllerManager::InitMainTask();
                ControllerManager::RunMainTask();
                driver.Wait(1);
            }};
}

}  // namespace

Exhibit OnMergeBoard(std::string name, std::function<void()> open, int level, float settle) {
    return {.Name = std::move(name),
            .Open =
                [open = std::move(open)](Driver& driver) {
                    MergePlayer(driver).Enter();
                    driver.Wait(1);
                    open();
                },
            .Level = level,
            .SettleSeconds = settle,
            .Prepare = &EventPlugins::SettleAll};
}

Exhibits AllExhibits() {
    Exhibits exhibits;
    AddHomeExhibits(exhibits);
    AddMergeBoardExhibits(exhibits);
    AddLevelExhibits(exhibits);
    AddRewardExhibits(exhibits);
    AddRoomExhibits(exhibits);
    AddShopExhibits(exhibits);
    AddTownExhibits(exhibits);
    for (const EventPlugin& event : EventPlugins::All()) {
        exhibits.insert(exhibits.end(), event.Popups.begin(), event.Popups.end());
    }
    // A task whose stage does not make it due here (the feedback after a won level, without an event to show) has
    // nothing to show. The listing runs in a game of its own, which the stages may change.
    for (const MainTask& task : MainTaskFactory::Registered()) {
        if (!task.Stage || MainTaskFactory::QueueOf(task.TaskType) != MainTaskType::Main) {
            continue;
        }
        task.Stage(TaskStage::Due);
        if (task.IsEnable()) {
            exhibits.push_back(StagedTask(task));
        }
    }

    for (const AlertType type : EnumValues<AlertType>()) {
        const bool isStaged = std::ranges::count(exhibits, EnumName(type), &Exhibit::Name) > 0;
        if (!isStaged && type != AlertType::None && Catalogue::Contains(PrefabFile::GetAlertPrefabFile(type))) {
            exhibits.push_back(Popup<BaseView>(type, [](BaseView&) {}));
        }
    }
    return exhibits;
}

}  // namespace Playtest
