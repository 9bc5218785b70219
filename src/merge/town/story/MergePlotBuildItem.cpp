/*
 * Shows one task as a row in a story's list, either as a finished mark or as a price with a button
 * that pays it. A press runs `BuildTask::Complete`; when that succeeds the row changes itself to
 * the finished form, flies the rewards, and fires one of two events that tell its owner to close
 * the story or go on with it.
 */
#include "merge/town/story/MergePlotBuildItem.h"

#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "engine/ui/Image.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "home/screen/HomeView.h"
#include "merge/town/tasks/BuildTask.h"

namespace Game {

using namespace Stagecraft;

void MergePlotBuildItem::Init(int orderId, PlotBuildItemType type) {
    _orderId = orderId;
    ShowForm(type);
    if (type == PlotBuildItemType::Build) {
        ShowPrice();
        Show(Node(), BuildTask::IsCanFinishRequire(orderId) ? "BuildRoot/FinishBtn" : "BuildRoot/NoFinishBtn");
        Child<ZDButton>("BuildRoot/FinishBtn")->OnClickedEvent += Bind(this, &MergePlotBuildItem::OnClickUpgradeBtn);
    }
}

void MergePlotBuildItem::ShowForm(PlotBuildItemType type) const {
    Show(Node(), "BuildRoot", type == PlotBuildItemType::Build);
    Show(Node(), "FinishRoot", type == PlotBuildItemType::Finish);
    if (type == PlotBuildItemType::Finish) {
        Node().GetRectTransform()->SetHeight(Child<RectTransform>("FinishRoot")->Height());
    }
}

void MergePlotBuildItem::ShowPrice() const {
    constexpr int kFontSize = 30;
    const std::vector<BuildTask::Need> needs = BuildTask::NeedsOf(_orderId);
    // A price of gold alone gets a progress bar. Several needs, or none, go to the cells, so
    // `needs.front()` below is reached with exactly one need.
    const bool isGoldOnly = needs.size() == 1 && needs.front().Prop == PropID::BuildGold;
    Show(Node(), "BuildRoot/BuildCoinPro", isGoldOnly);
    Show(Node(), "BuildRoot/BuildObjPro", !isGoldOnly);
    if (!isGoldOnly) {
        return BuildTask::ShowNeeds(_orderId, "Merge/UI/MergePlotBuildObjtem", Child("BuildRoot/BuildObjPro"),
                                    kFontSize);
    }
    const BuildTask::Need& gold = needs.front();
    // The held amount is capped at the price: 700 held for a price of 500 reads 500/500, while 200
    // held reads 200/500 and fills the bar to 0.4.
    Write(Node(), "BuildRoot/BuildCoinPro/ProgressTxt",
          fmt::format("{}/{}", std::min(gold.Held, gold.Count), gold.Count));
    Child<Image>("BuildRoot/BuildCoinPro/Fill")->FillAmount =
        gold.IsMet() ? 1 : static_cast<float>(gold.Held) / gold.Count;
}

void MergePlotBuildItem::OnClickUpgradeBtn() {
    const BuildTask::Outcome outcome = BuildTask::Complete(_orderId);
    // The row keeps its price and button, so the press can be repeated once the needs are met.
    if (outcome == BuildTask::Outcome::Refused) {
        return;
    }
    ShowForm(PlotBuildItemType::Finish);
    if (outcome == BuildTask::Outcome::Upgraded) {
        BuildTask::FlyRewards(_orderId, &HomeView::Instance()->Node());
        OnClosePlotView.Run();
        BuildTask::AnnounceUpgrade(_orderId);
    } else {
        BuildTask::FlyRewards(_orderId, EffectMgr::GetTopTransform());
        OnContinuePlot.Run();
    }
}

}  // namespace Game
