#pragma once

#include "app/dialogs/ZDAlertBase.h"

namespace Game {

/// A help dialog whose title, three tips and two arrows arrive one after another. Then any tap closes it.
class HelpAlert : public ZDAlertBase {
public:
    AnimationCurve ScaleCurve = Ease::OutBack;

    void Expose(Fields& fields) override;

protected:
    void PlayShowAnimation(AlertAnimation animation) override;
    void OnAlertClicked() override { Dismiss(); }

private:
    void PopIn(ZDNode& node, float delay, float slide);
};

}  // namespace Game
