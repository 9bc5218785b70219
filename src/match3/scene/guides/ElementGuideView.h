#pragma once

#include "app/views/BaseView.h"

namespace Game {

struct GuideStepCfg;

/// Introduces a new kind of piece with its picture, its name and a line on what it does. Any tap closes it.
class ElementGuideView final : public BaseView {
public:
    /// The element's picture, name and the step's text; without it when `withText` is false.
    void Init(const GuideStepCfg& step, bool withText = true);

    void PlayPopupAnimation() override;
    void PlayDismissAnimaton() override;

protected:
    bool IsAnyClick() const override { return true; }
    bool IsOutSideClose() const override { return true; }
};

}  // namespace Game
