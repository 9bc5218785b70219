#pragma once

#include <functional>

#include "home/tasks/EMainTaskType.h"

namespace Game {

/// The home scene's own popups: booster unlocks, prompts, deep links and the steps of the tutorial.
void RegisterHomeTasks();

/// A step of the tutorial takes the screen over, so the rest of the queue is dropped.
void RegisterGuideStep(EMainTaskType kind, std::function<bool()> isDue, std::function<void()> show);

}  // namespace Game
