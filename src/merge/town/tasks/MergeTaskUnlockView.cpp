/*
 * Offers the first task of a plot with its rewards and price, and completes it when the player
 * pays. Init picks the task and shows one of two buttons, by whether the price is met; Unlock then
 * works on the task that Init stored.
 */
#include "merge/town/tasks/MergeTaskUnlockView.h"

#include "economy/presentation/Stagecraft.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "home/guides/GuideMainData.h"
#include "home/screen/HomeView.h"
#include "merge/config/MergeBuildingTaskConf.h"
#include "merge/town/tasks/BuildTask.h"

namespace Game {

using namespace Stagecraft;

void MergeTaskUnlockView::Awake() {
    TownViewBase::Awake();
    BindButton("UnlockBtn", Bind(this, &MergeTaskUnlockView::Unlock));
    // The tip answers even while the view pops in or out.
    ButtonManager::AddListener(Container().Child<ZDButton>("NoEnoughBtn"),
                               Bind(this, [this] { BuildTask::ShowShortageTip(*Container().Child("NoEnoughBtn")); }));
}

void MergeTaskUnlockView::Init(int buildId, int buildLevel) {
    constexpr size_t kLongText = 8;
    _curBuildId = buildId;
    // Above level 1 only the building id is taken; the task, texts and buttons stay as they were.
    if (buildLevel > 1) {
        return;
    }
    _curTaskId = MergeBuildingTaskConf::Get().GetTaskLists(buildId, buildLevel).at(0);
    Write(Container(), "UnlockTitle/Text", BuildTask::Text(fmt::format("BuildingTask.title{}", buildId)));
    BuildTask::ShowRewards(_curTaskId, Container().Child("RewardsList"));

    // Both the task list and its needs must have a first entry, since at(0) throws on an empty
    // one.
    const BuildTask::Need price = BuildTask::NeedsOf(_curTaskId).at(0);
    // The held amount is capped at the price: 3 held of 10 gives 3 and 10, while 12 held gives 10
    // and 10.
    const std::string text =
        BuildTask::Amount(std::min(price.Held, price.Count)) + "/" + BuildTask::Amount(price.Count);
    Show(Container(), "UnlockBtn", price.IsMet());
    Show(Container(), "NoEnoughBtn", !price.IsMet());
    const std::string_view label = price.IsMet() ? "UnlockBtn/Num" : "NoEnoughBtn/Num";
    Write(Container(), label, text);
    SetFontSize(Container(), label, text.size() < kLongText ? 70 : 60);
}

void MergeTaskUnlockView::Unlock() {
    // A repair refused (the bricks gone since the view opened) leaves the guide's step on show, for its guard to end.
    if (BuildTask::Complete(_curTaskId) == BuildTask::Outcome::Refused) {
        return;
    }
    if (const GuideMainData& guides = GuideMainData::Instance(); guides.HasMergeGuide(GuideID::UnlockBuild)) {
        guides.HideGuide();
    }
    BuildTask::FlyRewards(_curTaskId, &HomeView::Instance()->Node());
    BuildTask::AnnounceUpgrade(_curTaskId);
    // The event is emptied before its listeners run, so each of them hears of one unlock.
    std::exchange(OnUnlockFinished, {}).Run();
    PlayDismissAnimaton(true);
}

}  // namespace Game
