#include "home/tasks/ControllerManager.h"

namespace Game {

bool ControllerManager::Fill(MainTaskType type) {
    if (Slot(type)) {
        Log::Error("MainTaskNoClear!!!!");
        return false;
    }
    const Queue queue = Slot(type) = std::make_shared<MainTaskController>();
    if (type != MainTaskType::Main) {
        queue->OnCompletedAllTasks.Add(SelfContained([type] { Slot(type) = nullptr; }));
    }
    queue->InitTasks(type);
    return true;
}

void ControllerManager::Run(MainTaskType type) {
    if (const Queue queue = Slot(type)) {
        queue->RunTasks();
    }
}

void ControllerManager::Discard(MainTaskType type) {
    if (const Queue queue = std::exchange(Slot(type), nullptr)) {
        queue->ClearTaskQueue();
    }
}

void ControllerManager::PrepareMainTask() {
    if (const Queue queue = GetMainTaskController()) {
        queue->PrepareTask();
    }
}

bool ControllerManager::HasForceTask() {
    return GetMainTaskController() && GetMainTaskController()->HasForceTask();
}

void ControllerManager::InitPageTask() {
    if (Fill(MainTaskType::Change)) {
        Run(MainTaskType::Change);
    }
}

void ControllerManager::ClearControllers() {
    Slot(MainTaskType::Main) = Slot(MainTaskType::Change) = nullptr;
}

}  // namespace Game
