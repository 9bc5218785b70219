/*
 * Reports one answer per popup: both handlers set the shared _answered flag before running their
 * action, so a second tap only closes.
 */
#include "events/activity/views/MergeTipView.h"

namespace Game {

void MergeTipView::StartInit() {
    BaseView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    BindButton("Container/CancleBtn", Bind(this, &MergeTipView::OnCloseClicked));
    BindButton("Container/MergeBtn", Bind(this, &MergeTipView::OnMergeClicked));
}

void MergeTipView::OnCloseClicked() {
    if (!std::exchange(_answered, true)) {
        OnCancelAction.Run();
    }
    BaseView::OnCloseClicked();
}

void MergeTipView::OnMergeClicked() {
    if (!std::exchange(_answered, true)) {
        OnMergeAction.Run();
    }
    // Calls the base version because this class's own OnCloseClicked is the cancel path.
    BaseView::OnCloseClicked();
}

}  // namespace Game
