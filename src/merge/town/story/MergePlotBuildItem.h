#pragma once

#include "framework/Prelude.h"

namespace Game {

enum class PlotBuildItemType { None = 0, Build = 1, Finish = 2 };

/// A task between the lines of a story: ticked off, or open to be paid on the spot.
class MergePlotBuildItem final : public Component {
public:
    /// The task has been completed, and has raised the building's level; or it has not.
    Event<> OnClosePlotView;
    Event<> OnContinuePlot;

    void Init(int orderId, PlotBuildItemType type);
    void OnClickUpgradeBtn();

private:
    void ShowForm(PlotBuildItemType type) const;
    void ShowPrice() const;

    int _orderId = 0;
};

}  // namespace Game
