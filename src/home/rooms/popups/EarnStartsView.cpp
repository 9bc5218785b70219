#include "home/rooms/popups/EarnStartsView.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/Cache.h"
#include "app/views/AlertManager.h"
#include "engine/ui/Text.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/guides/GuideMainData.h"
#include "home/guides/GuideMainView.h"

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
    const Ref<Text> label = Child<Text>("Container/Text");
    const std::vector<std::string> pieces = Strings::Split(label->GetText(), '#');
    if (pieces.size() > 2 && label->GetText().find("<color") == std::string::npos) {
        std::string marked;
        for (size_t i = 0; i < pieces.size(); ++i) {
            marked += i % 2 == 1 ? fmt::format("<color=#07BC15>{}</color>", pieces[i]) : pieces[i];
        }
        label->SetText(marked);
    }
}

bool EarnStartsView::OnKeyBackClicked() {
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
        _guideView = GuideMainView::Create(AlertManager::Instance().TopTransform());
        _guideView->SetGuideBtn(Child("Container/PlayBtn"));
    }
}

void EarnStartsView::OnPlayOnClicked() {
    if (_guideView) {
        std::exchange(_guideView, nullptr)->EndGuide();
    }
    _popupStyle = PopupStyle::None;
    PlayOnEvent.Run();
    PlayDismissAnimaton();
}

}  // namespace Game
