/*
 * Lets the player try the energy assist in a popup, with a guide of its own when the top bar's
 * button asked for one. A tap on the switch changes the stored mode, and the number and picture
 * are then read back from it. The mode at opening is kept so that closing can tell whether there
 * is something to announce.
 */
#include "merge/energy/EnergyAssistView.h"

#include "engine/ui/Text.h"
#include "home/guides/GuideMainData.h"
#include "merge/energy/EnergyAssist.h"
#include "merge/energy/EnergyAssistFingerTip.h"
#include "merge/guides/MergeGuideLayer.h"
#include "merge/guides/MergeGuides.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeHelper.h"

namespace Game {
namespace {

constexpr std::string_view kStart = "Container/StartBtn";
constexpr std::string_view kSwitch = "Container/ChangeAssistType";

}  // namespace

void EnergyAssistView::StartInit() {
    BaseView::StartInit();
    BindButton(kStart, Bind(this, &EnergyAssistView::OnCloseClicked));
    BindButton(kSwitch, Bind(this, &EnergyAssistView::OnChangeAssistTypeClicked));
}

void EnergyAssistView::ReinvokeInOnEnable() {
    BaseView::ReinvokeInOnEnable();
    _assistType = MergeData::Current().EnergyAssistType;
    ChangeAssistNumText();
    ShowWhitchEnergyAssistImg();
}

// The start and switch buttons take turns: showing one hides the other.
void EnergyAssistView::ShowSwitch(bool isShown) const {
    Child(kSwitch)->SetActive(isShown);
    Child(kStart)->SetActive(!isShown);
}

void EnergyAssistView::ChangeAssistNumText() const {
    const EnergyAssistType mode = MergeData::Current().EnergyAssistType;
    Child(kSwitch)->Child<Text>("AssistNum")->SetText(fmt::format("x{}", MergeHelper::EnergyCostOf(mode)));
}

void EnergyAssistView::ShowWhitchEnergyAssistImg() const {
    const bool isNormal = MergeData::Current().EnergyAssistType == EnergyAssistType::Normal;
    Child("Container/NormalEnergyImg")->SetActive(isNormal);
    Child("Container/EnergyAssistImg")->SetActive(!isNormal);
}

void EnergyAssistView::OnChangeAssistTypeClicked() const {
    // The guide's step is finished by the tap itself, before the mode changes; without a running
    // guide of that ID the switch is used in the same way.
    MergeGuides::FinishStepOf({GuideID::MergeEnergyAssist});
    EnergyAssist::ChangeAssistType();
    ChangeAssistNumText();
    ShowWhitchEnergyAssistImg();
}

void EnergyAssistView::OnShowCompleted() {
    // Reading the flag also clears it, so a later opening does not start the guide again.
    if (std::exchange(MergeHelper::Flags().MergeEnergyAssistGuideInAlert, false)) {
        StartGuide();
    }
    BaseView::OnShowCompleted();
}

void EnergyAssistView::StartGuide() {
    const Ref<EnergyAssistFingerTip> control = Child<EnergyAssistFingerTip>(kSwitch);
    // The guide's button is the switch, whatever ID is asked for. Run returns null when it could
    // not create a layer, and has then ended the guide itself.
    const auto layer = MergeGuideLayer::Run(GuideMainData::Instance().MergeGuideEnergyAssistInAlert(),
                                            Bind(this, [this](GuideButtonID) { return Child(kSwitch); }));
    if (layer) {
        layer->OnShowGuideButton += Bind(control, [control](GuideButtonID) { control->ShowTip(); });
        layer->OnHidenGuideButton += Bind(control, [control](GuideButtonID) { control->HidenTip(); });
    }
}

void EnergyAssistView::OnDismissCompleted() {
    // Compares only the first and last modes: x1 to x2 and back to x1 announces nothing.
    if (MergeData::Current().EnergyAssistType != _assistType) {
        EnergyAssist::AnnounceAssistType();
    }
    BaseView::OnDismissCompleted();
}

bool EnergyAssistView::OnKeyBackClicked() {
    // While there is a merge guide, BaseView's handling of the back key is skipped.
    return GuideMainData::Instance().HasMergeGuide() || BaseView::OnKeyBackClicked();
}

}  // namespace Game
