/*
 * Start binds the AddGuide button, and a press asks AlertManager for a merge guide layer with
 * GuideID::None; if one comes back, it is parented to this node before it is started.
 */
#include "tools/testscene/MergeGuideGmLayer.h"

#include "app/views/AlertManager.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "merge/guides/MergeGuideLayer.h"

namespace Game::Tests {

void MergeGuideGmLayer::Start() {
    ButtonManager::AddListener(Child<ZDButton>("Container/AddGuide"),
                               Bind(this, &MergeGuideGmLayer::OnAddGuideClicked));
}

void MergeGuideGmLayer::TestShowGuide() {
    if (const Ref<MergeGuideLayer> guide = AlertManager::Instance().CreateMergeGuide(GuideID::None)) {
        guide->Node().SetParent(&Node());
        guide->StartGuide();
    }
}

}  // namespace Game::Tests
