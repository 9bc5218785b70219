#pragma once

#include "app/views/BaseView.h"

namespace Game {

/// Shows off the finished picture of the story's room, and closes when its clip ends.
class AreaCompleteView final : public BaseView {
public:
    Event<> OnAnimationEvent;

    void AnimationCallBack();
    void Expose(Fields& fields) override;

protected:
    void StartInit() override;
    bool IsNeedEscClick() const override { return false; }
};

}  // namespace Game
