#pragma once

#include "app/views/BaseView.h"

namespace Game {

/// The base of the help popups, which the back key or a tap outside closes only once their clip has said its piece.
class HelpView : public BaseView {
public:
    void ReinvokeInOnEnable() override;
    bool OnKeyBackClicked() override { return !_isOutSide || BaseView::OnKeyBackClicked(); }
    /// The event of the help clip.
    void HelpAnimatorEvent();

    void Expose(Fields& fields) override;

protected:
    /// The clip to play on every show, if any.
    virtual std::string HelpAniName() const { return {}; }
    bool IsOutSideClose() const override { return _isOutSide; }

private:
    bool _isOutSide = false;
};

}  // namespace Game
