/*
 * Slides the panel BuildRoot in from the bottom edge and out again, in place of the base view's
 * popup animations. Each slide raises its flag first and reports to the base view when it ends.
 */
#include "home/rooms/popups/ShowBuildView.h"

#include "home/rooms/build/DecorationView.h"

namespace Game {

void ShowBuildView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/BuildRoot/Close/CloseBtn", Bind(this, &ShowBuildView::OnCloseClicked));
    BindButton("HideUI", Bind(this, [this] { DecorationView::OnHideUIClicked(Node()); }));
}

void ShowBuildView::PlayPopupAnimation() {
    _isShowing = true;
    DecorationView::Slide(Child("Container/BuildRoot"), DecorationView::Edge::Bottom, true)
        .OnComplete(Bind(this, &ShowBuildView::OnShowCompleted));
}

void ShowBuildView::PlayDismissAnimaton() {
    // A dismissal asked for while a slide still runs is dropped.
    if (!IsAnimating()) {
        _isDismissing = true;
        DecorationView::Slide(Child("Container/BuildRoot"), DecorationView::Edge::Bottom, false)
            .OnComplete(Bind(this, &ShowBuildView::OnDismissCompleted));
    }
}

}  // namespace Game
