#pragma once

#include "merge/chess/ProduceItem.h"

namespace Game {

/// What the producers that have to be fed share: the marker that they wait, and the bubble that says for what.
class FedProducer : public ConsumeProductItem {
public:
    bool IsInRequireFly() const { return _inRequireFly; }
    bool Wants(int chessId) const;
    /// The item has already left its cell.
    virtual void Feed(int chessId) = 0;

    void UpdateChessItem() override;
    void SingleClick() override;
    void CancelPickOn() override { HideRequirement(); }
    void BeforeDestoryChess() override;
    void ShowEffectsInFlight(bool shown) override;
    /// A waiting producer stays over its neighbours, under the bubble that says what it waits for.
    void ResetSortingLayer() override;

protected:
    /// Empty once it has been fed, and before it asks.
    virtual std::vector<int> Cravings() const = 0;
    virtual std::string TipTemplate() const { return "Merge_Requirement"; }
    /// Whether a fed producer shows what a tap costs.
    virtual bool ShowsCost() const { return true; }
    void OnClolckUpdate() override {}
    virtual void ShowWhitchChessType();
    void ShowOrHideRequirementTip();
    void HideRequirement();
    void StopAutoHideRoutine() { _autoHideRoutine.Stop(); }
    void ShowFed() const;

    bool _inRequireFly = false;

private:
    Routine HideSoon();

    Overlay _progress{"Merge_Progress"};
    Overlay _requirementTip{"Merge_Requirement"};
    RoutineHandle _autoHideRoutine;
};

/// At the top of its chain it asks for one item, and once fed it produces until it is used up.
class RequirementProduceItem : public FedProducer {
public:
    void InitChess() override;
    void ClickEvent() override;
    void Feed(int chessId) override;

protected:
    std::vector<int> Cravings() const override;
    void InitChessSprite() override;
    /// The fed item has arrived.
    virtual void FinishRequireCallBack();
    /// Pulls the item over from wherever it lies on the board.
    virtual void FindRequirementChess();
    /// The pulled item has arrived.
    virtual void OnRequirementLanded();
    /// Whether the producer holds still while its item flies in, and the cell that the item left is free for others
    /// only once it has landed.
    virtual bool WaitsForTheFlight() const { return false; }
};

/// Makes one product for each feeding, without energy.
class RequirementAutoProduceItem final : public RequirementProduceItem {
public:
    void ClickEvent() override;

private:
    void FinishRequireCallBack() override;
    void FindRequirementChess() override;
    void OnRequirementLanded() override;
    bool WaitsForTheFlight() const override { return true; }
    bool ShowsCost() const override { return false; }
};

/// Has to be tapped up its chain before it asks.
class TapRequirementProduceItem final : public RequirementProduceItem {
public:
    bool IsMerge() const override { return false; }
    void ClickEvent() override;

private:
    void ShowWhitchChessType() override;
};

/// Takes any one of several items, and turns into the result that goes with it.
class MultiRequirementProduceItem final : public FedProducer {
public:
    void ClickEvent() override { ShowOrHideRequirementTip(); }
    void Feed(int chessId) override;

private:
    std::vector<int> Cravings() const override;
    std::string TipTemplate() const override;
};

}  // namespace Game
