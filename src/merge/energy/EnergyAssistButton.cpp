/*
 * Shows the energy assist mode on the top bar and changes it on a tap. While a guide runs, the
 * same tap can instead open the introduction view or be ignored. The pictures follow the change
 * event, so a switch made in the view shows here too.
 */
#include "merge/energy/EnergyAssistButton.h"

#include "app/views/AlertManager.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/guides/GuideMainData.h"
#include "merge/energy/EnergyAssist.h"
#include "merge/energy/EnergyAssistView.h"
#include "merge/guides/MergeGuides.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeEvents.h"
#include "merge/state/MergeHelper.h"

namespace Game {

void EnergyAssistButton::Init() {
    Get<ZDButton>()->OnClickedEvent += &OnOpenEnergyAssist;
    Node().SetActive(MergeHelper::IsOpenMergeEnergyAssist());
}

void EnergyAssistButton::OnEnable() {
    // Changes posted while the button was disabled went unheard, so the pictures are brought up to
    // date on enabling.
    OnEnergyAssistChange();
    ZDEventCenter::Instance().AddListener(MergeEvents::kEnergyAssistChange,
                                          Bind(this, &EnergyAssistButton::OnEnergyAssistChange));
}

void EnergyAssistButton::OnDisable() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void EnergyAssistButton::OnEnergyAssistChange() const {
    const EnergyAssistType mode = MergeData::Current().EnergyAssistType;
    Child("Normal")->SetActive(mode == EnergyAssistType::Normal);
    Child("Double")->SetActive(mode == EnergyAssistType::Double);
    Child("Quadruple")->SetActive(mode == EnergyAssistType::Quadruple);
}

void EnergyAssistButton::OnOpenEnergyAssist() {
    if (MergeGuides::IsRunningAnyOf({GuideID::MergeEnergyAssist})) {
        MergeGuides::FinishStepOf({GuideID::MergeEnergyAssist});
        // Set before the view is opened, because EnergyAssistView reads and clears it once shown
        // to start its own guide. This tap leaves the mode as it is.
        MergeHelper::Flags().MergeEnergyAssistGuideInAlert = true;
        if (const auto view = AlertManager::Instance().PopView<EnergyAssistView>(AlertType::MergeEnergyAssistView)) {
            view->ShowChangeAssistTypeBtn();
        }
        return;
    }
    if (MergeGuides::IsRunningAnyOf({GuideID::MergeHighEnergyAssist})) {
        // The guide has the button raised already while it only talks about it.
        if (GuideMainData::Instance().RunningGuide()->Steps.front().OpType != GuideOpType::ClickButton) {
            return;
        }
        MergeGuides::FinishStepOf({GuideID::MergeHighEnergyAssist});
    }
    // The change comes first, as the announcement reads the new mode from MergeData.
    EnergyAssist::ChangeAssistType();
    EnergyAssist::AnnounceAssistType();
}

}  // namespace Game
