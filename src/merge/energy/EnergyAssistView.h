#pragma once

#include "app/views/BaseView.h"
#include "merge/state/EnergyAssistType.h"

namespace Game {

/// Introduces the energy assist. It is shown twice: first only to be read, and then with a switch to try.
class EnergyAssistView final : public BaseView {
public:
    void ShowStartBtn() { ShowSwitch(false); }
    void ShowChangeAssistTypeBtn() { ShowSwitch(true); }

    void ReinvokeInOnEnable() override;
    bool OnKeyBackClicked() override;

private:
    void StartInit() override;
    void OnShowCompleted() override;
    void OnDismissCompleted() override;
    bool IsOutSideClose() const override { return true; }

    void ShowSwitch(bool isShown) const;
    void ChangeAssistNumText() const;
    void ShowWhitchEnergyAssistImg() const;
    void OnChangeAssistTypeClicked() const;
    void StartGuide();

    /// The mode that the view was opened in.
    EnergyAssistType _assistType = EnergyAssistType::Normal;
};

}  // namespace Game
