#pragma once

#include "app/views/BaseView.h"

namespace Game {

/// Asks before a tool is spent on an item, showing what will become of it.
class ToolConfirmView : public BaseView {
public:
    /// Raised once, with whether the player agreed.
    Event<bool> OnDecided;

    void Init(int chessId);
    void OnCloseClicked() override { Decide(false); }

protected:
    void BindChoices(std::string_view confirmButton, std::string_view cancelButton);
    virtual void ShowResult(int chessId) = 0;
    bool IsOutSideClose() const override { return true; }

private:
    void Decide(bool isConfirmed);
};

/// Cuts an item into two of the level below.
class MergeScissorsView final : public ToolConfirmView {
    void StartInit() override { BindChoices("Container/ScissorsBtn", "Container/CancleBtn"); }
    void ShowResult(int chessId) override;
};

/// Raises an item one level.
class MergeUpgradeItemView final : public ToolConfirmView {
    void StartInit() override { BindChoices("Container/UpgradeBtn", "Container/CancelBtn"); }
    void ShowResult(int chessId) override;
};

/// Lets the player pick one of a box's three offers.
class MergeThreeChoiceBoxView final : public BaseView {
public:
    Action<int> OnSelectResult;

    void Init(int chessId, std::vector<int> threeChoiceChessList);

private:
    void StartInit() override;
    void Select(int index);
    void Confirm();

    std::vector<int> _threeChoiceChessList;
    int _selectIndex = 0;
};

/// Asks before a bubble is popped, since the item in it is lost.
class PokeBubbleView final : public BaseView {
public:
    Event<> OnPokeBubble;

    void Init(int chessId);

private:
    void StartInit() override;
    bool IsOutSideClose() const override { return true; }
};

/// Celebrates the energy that a battery has paid.
class BatteryOpenView final : public BaseView {
public:
    Vec3 PlayFlyStarPos() const { return Child("Container/Icon")->Position(); }

private:
    /// It cannot be tapped away while its clip plays.
    float GetPlayPopupTime() const override { return 2.2333333f; }
    bool IsOutSideClose() const override { return true; }
    bool IsAnyClick() const override { return true; }
};

}  // namespace Game
