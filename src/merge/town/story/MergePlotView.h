#pragma once

#include "app/views/BaseView.h"
#include "engine/ui/events/PointerEventData.h"
#include "merge/town/story/MergePlotConfig.h"

namespace Engine {
class ScrollRect;
}

namespace Game {

/// A building's story as a chat. Each task that is done adds its lines, and the task that is due stands at the end.
class MergePlotView final : public BaseView, public IPointerClickHandler {
public:
    /// Tells the lines of a task that has just been completed, one at each tap.
    void Init(int orderId);
    /// Shows all that has been told.
    void InitFinishPlot(int buildId);
    /// The developer's hook for every plot of a building; the lines are told by the tasks alone.
    void GmInitAllPlot(int /*buildId*/) {}

    void PlayPopupAnimation() override;
    bool OnKeyBackClicked() override;
    void OnPointerClick(const PointerEventData& eventData) override;

private:
    /// Which buttons the view offers.
    enum class Stage { Telling, Told, Complete };

    void StartInit() override;
    Ref<GameObject> List() const { return Child("Container/ScrollView/Viewport/Content"); }
    void Begin(int buildId, int buildLevel);
    void SetStage(Stage stage);
    /// The building's tasks, in the order in which they are done.
    std::vector<int> Tasks() const;
    void AddLines(int orderId) const;
    void CreateFinishItem(int orderId) const;
    void AddOpenRow();
    // The history: what was told before a task, and all that has been told.
    void InitBeforePlot(int orderId) const;
    void InitCurPlot();
    void InitMaxLevelTitle() const;

    /// Starts telling a task's lines.
    void InitCurFirstPlot(int orderId);
    void EnterNextOrderPlot();
    void NextPlotItem(bool isAnimated);
    void SkipCurPlot();

    /// Lays the list out now, and answers with its scroll view, at rest.
    Ref<ScrollRect> UpdateRectUI();
    void SetScrollRectTop();
    void SetScrollRectDown();
    void ScrollRectDownAni();

    void ClosePlotViewAndCheckLevelUp();
    void CloseAllFinishPlotView();

    int _buildId = 0;
    int _buildLevel = 1;
    /// The task of the open row.
    int _nextOrderId = 0;
    Stage _stage = Stage::Told;
    MergePlotConfig::Lines _mergePlotConfigItemList;
    size_t _linesShown = 0;
    Tween _scrolling;
};

}  // namespace Game
