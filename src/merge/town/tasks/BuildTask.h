#pragma once

#include "economy/wallet/PropID.h"
#include "framework/Prelude.h"

/// What the views that offer a building's task have in common: its price, its pay, and completing it.
namespace Game::BuildTask {

/// What came of trying to complete a task.
enum class Outcome { Refused, Done, Upgraded };

struct Need {
    PropID Prop;
    int Count;
    int Held;

    bool IsMet() const { return Held >= Count; }
};

std::vector<Need> NeedsOf(int taskId);
/// False for a task that asks for nothing.
bool IsCanFinishRequire(int taskId);
/// Checks, pays, records, rewards and saves. A task that is done or cannot be paid changes nothing.
Outcome Complete(int taskId);
/// Flies a completed task's experience and item to the home screen, on the given layer.
void FlyRewards(int taskId, const Ref<GameObject>& layer, Action<> onExpLanded = {});
/// Has the town present the upgrade that this task has brought.
void AnnounceUpgrade(int taskId);

std::string Text(std::string_view key);
/// The building's name with its level out of its last one.
std::string Title(int buildId, int level);
std::string FinishedTitle(int buildId);
/// From 10000 on, in thousands.
std::string Amount(int count);
/// Fills a list with the task's item and experience.
void ShowRewards(int taskId, const Ref<GameObject>& list);
/// Adds a cell for each need. Counts are shown at `fontSize`, or smaller when they are long.
/// A short count moves by `shortShift` across when the held amount is the much shorter text of the two.
void ShowNeeds(int taskId, std::string_view cellKey, const Ref<GameObject>& list, int fontSize, float shortShift = 0);
void ShowShortageTip(const GameObject& button);

}  // namespace Game::BuildTask
