#pragma once

#include "app/views/BaseView.h"

namespace Game {

class GuideMainView;

/// Says that stars are won in levels, and offers to play one.
class EarnStartsView : public BaseView {
public:
    Event<> PlayOnEvent;

    void ReinvokeInOnEnable() override;
    bool OnKeyBackClicked() override;

protected:
    /// Whether the tutorial points at the play button.
    virtual bool IsGuided() const;
    void StartInit() override;
    void OnShowCompleted() override;
    void OnRecycle() override { PlayOnEvent.Clear(); }
    bool IsOutSideClose() const override { return !_guideView; }

private:
    void OnPlayOnClicked();
    void UpdateColorTxtContent() const;

    Ref<GuideMainView> _guideView;
};

/// The same for magic sticks.
class EarnMagicStickView final : public EarnStartsView {
protected:
    bool IsGuided() const override;
};

}  // namespace Game
