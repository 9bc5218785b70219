#include "tools/testscene/MergeGuideGmLayer.h"

#include "framework/widgets/buttons/ButtonManager.h"
#include "merge/guides/MergeGuideLayer.h"

namespace Game::Tests {

void MergeGuideGmLayer::Start() {
    ButtonManager::AddListener(Child<ZDButton>("Container/AddGuide"),
                               Bind(this, &MergeGuideGmLayer::OnAddGuideClicked));
}

void MergeGuideGmLayer::TestShowGuide() {
    if (const Ref<MergeGuideLayer> guide = MergeGuideLayer::Create()) {
        guide->Node().SetParent(&Node());
        guide->StartGuide();
    }
}

}  // namespace Game::Tests
