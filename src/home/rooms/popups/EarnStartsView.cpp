/*
 * Shows a bouncing popup with a play button, and during a tutorial hangs a guide over that button.
 * The guide is added only after the popup has finished showing, and while it is held neither a tap
 * outside nor the back key reaches the usual closing. Pressing play ends the guide, raises
 * PlayOnEvent and then dismisses the popup. The magic stick popup differs only in the condition
 * that asks for the guide.
 */
#include "home/rooms/popups/EarnStartsView.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/Cache.h"
#include "app/util/Highlight.h"
#include "app/views/AlertManager.h"
#include "engine/ui/Text.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/guides/GuideMainData.h"
#include "home/guides/GuideMainView.h"
#include "home/guides/UIMgr.h"

namespace Game {

void EarnStartsView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/PlayBtn", Bind(this, &EarnStartsView::OnPlayOnClicked));
}

void EarnStartsView::ReinvokeInOnEnable() {
    BaseView::ReinvokeInOnEnable();
    _popupStyle = PopupStyle::Bounce;
    UpdateColorTxtContent();
}

// The words between "#" marks are green.
void EarnStartsView::UpdateColorTxtContent() const {
    constexpr std::string_view kMarked = "#07BC15";
    const Ref<Text> label = Child<Text>("Container/Text");
    // The label is written only if marks were replaced and it holds no colour tag yet, so enabling
    // the popup again does not colour it twice.
    if (const std::string shown = Highlighted(label->GetText(), kMarked);
        shown != label->GetText() && label->GetText().find("<color") == std::string::npos) {
        label->SetText(shown);
    }
}

bool EarnStartsView::OnKeyBackClicked() {
    // During a guide the key is answered here, and the base view never hears it.
    return _guideView || GuideMainData::Instance().IsHaveGuide || BaseView::OnKeyBackClicked();
}

bool EarnStartsView::IsGuided() const {
    return Cache::Instance().IsInPLBuildGuide &&
           (Cache::IsNewPlayerHaveHelp() || DataManager::CurrentUser().CurrentLevelID() == 1);
}

bool EarnMagicStickView::IsGuided() const {
    return Cache::Instance().IsInHelpBuildGuide;
}

void EarnStartsView::OnShowCompleted() {
    BaseView::OnShowCompleted();
    if (IsGuided()) {
        _guideView = UIMgr::AddGuideView(AlertManager::Instance().TopTransform());
        _guideView->SetGuideBtn(Child("Container/PlayBtn"));
    }
}

void EarnStartsView::OnPlayOnClicked() {
    if (_guideView) {
        // The field is emptied before EndGuide runs, so a second press finds no guide to end.
        std::exchange(_guideView, nullptr)->EndGuide();
    }
    // ReinvokeInOnEnable sets the style back to Bounce at the next showing.
    _popupStyle = PopupStyle::None;
    PlayOnEvent.Run();
    PlayDismissAnimaton();
}

}  // namespace Game
