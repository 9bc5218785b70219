/*
 * Offers a button that runs the quit event and one that just closes the view.
 */
#pragma once

#include "app/views/BaseView.h"

namespace Game {

/// Asks before the back key closes the game.
class QuitGameView final : public BaseView {
public:
    Event<> OnQuitGameAction;

protected:
    bool IsOutSideClose() const override { return true; }
    // Clears the listeners, so a view used again does not run those of an earlier showing.
    void OnRecycle() override { OnQuitGameAction.Clear(); }

    void StartInit() override {
        BaseView::StartInit();
        BindButton("Container/QuitBtn", Bind(this, [this] { OnQuitGameAction.Run(); }));
        BindButton("Container/PlayBtn", Bind(this, &BaseView::OnCloseClicked));
    }
};

}  // namespace Game
