/*
 * Opens the film as a popup and waits until it closes, by the skip button or by a timer. Both go
 * through OnCloseClicked, but the button first sets the flag that Play reads.
 */
#include "home/story/PlotOpenView.h"

#include "app/views/AlertManager.h"
#include "engine/tween/Tween.h"

namespace Game {

Routine PlotOpenView::Play(bool* wasSkipped) {
    const auto view = AlertManager::Instance().PopView<PlotOpenView>(AlertType::PlotOpenView);
    // A view that could not be opened ends the wait too, and counts as not skipped.
    co_await Until([view] { return !view || !view->Node().IsActive(); });
    if (wasSkipped) {
        *wasSkipped = view && view->_wasSkipped;
    }
}

void PlotOpenView::StartInit() {
    BaseView::StartInit();
    const Ref<ZDButton> skip = BindButton("Container/SkipBtn", Bind(this, [this] {
                                              _wasSkipped = true;
                                              OnCloseClicked();
                                          }));
    skip->Node().SetActive(true);
}

void PlotOpenView::PlayPopupAnimation() {
    constexpr float kFilmSeconds = 19.75f;
    _wasSkipped = false;
    // Kept so that OnRecycle can kill it after a skip; left running, it could close a later
    // showing.
    _timer = Tween::After(kFilmSeconds, Bind(this, &PlotOpenView::OnCloseClicked));
    OnShowCompleted();
}

}  // namespace Game
