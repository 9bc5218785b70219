#pragma once

#include "app/views/BaseView.h"

namespace Game {

/// Asks before a merge on the activity board that would give up the items one of the two still has to pop out.
/// Exactly one of its actions runs, once, before it closes; a tap outside cancels.
class MergeTipView final : public BaseView {
public:
    Event<> OnMergeAction;
    Event<> OnCancelAction;

    void OnCloseClicked() override;

protected:
    void StartInit() override;
    bool IsOutSideClose() const override { return true; }

private:
    void OnMergeClicked();

    bool _answered = false;
};

}  // namespace Game
