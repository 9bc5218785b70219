#pragma once

#include "app/views/BaseView.h"

namespace Game {

/// Asks before a level is abandoned, since that costs a life.
class QuitLevelView final : public BaseView {
public:
    Event<> OnQuitLevelDidPlayOn;
    Event<> OnQuitLevelDidQuit;

    /// Every way of closing means playing on.
    void OnCloseClicked() override;

protected:
    void StartInit() override;
    bool IsOutSideClose() const override { return true; }

private:
    void QuitAction();
};

}  // namespace Game
