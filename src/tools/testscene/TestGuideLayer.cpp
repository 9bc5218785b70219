/*
 * Builds a button for each listed level that has a guide; a press fills the guide layer with one
 * panel per step. The button carries its own copy of the guide's config, so the press needs no
 * further lookup. Closing hides the layer and removes the panels, while the hidden template stays
 * for the next press.
 */
#include "tools/testscene/TestGuideLayer.h"

#include "app/config/DataConfig.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "framework/platform/ZDDeviceUtil.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "home/guides/widgets/GuideContent.h"
#include "match3/model/levelfile/LevelCfg.h"
#include "tools/testscene/TestText.h"

namespace Game::Tests {

void TestGuideButton::Reload(const GuideCfg& guideCfg) {
    Guide = guideCfg;
    Child<Text>("Text")->SetText(TestText("Guide.Level", guideCfg.GuideID));
}

void TestGuideLayer::InitTestButtons() {
    const Ref<GameObject> container = Child("ButtonsLayer/Viewport/Content");
    const Ref<GameObject> buttonTemplate = Child("TestGuideButton");
    buttonTemplate->SetActive(false);
    for (const int levelId : kGuideLevelIDs) {
        const std::shared_ptr<LevelCfg> level = DataConfig::Instance().GetLevelCfg(levelId);
        // A level without a config or without a guide gets no button, so there can be fewer
        // buttons than listed levels.
        if (!level || !level->Guide) {
            continue;
        }
        const Ref<GameObject> copy = buttonTemplate->Clone(container);
        copy->SetActive(true);
        const auto button = copy->Get<TestGuideButton>();
        button->Reload(*level->Guide);
        ButtonManager::AddListener(copy->Get<ZDButton>(), Bind(this, [this, button] { TestGuideAction(*button); }));
    }
    _guideLayer = Child("GuideLayer");
    _testGuideContent = Child("TestGuideContent");
    _testGuideContent->SetActive(false);
    _closeButton = Child("CloseButton");
    ButtonManager::AddListener(_closeButton->Get<ZDButton>(), Bind(this, &TestGuideLayer::CloseAction));
    // The cast through int drops any fraction, so an edge of 44.7 would give a padding of 44 in
    // both places.
    const auto edge = static_cast<float>(static_cast<int>(ZDDeviceUtil::GetSafeHorizontalEdge()));
    const auto grid = _guideLayer->Get<GridLayoutGroup>();
    grid->Padding.x = edge;
    grid->Padding.z = edge;
}

void TestGuideLayer::TestGuideAction(TestGuideButton& button) {
    // `Guide` is empty until Reload has run, and the loop below dereferences it.
    if (!button.Guide) {
        return;
    }
    _guideLayer->SetActive(true);
    _closeButton->SetActive(true);
    for (const auto& [stepId, step] : button.Guide->GuideStepCfgs) {
        const Ref<GameObject> copy = _testGuideContent->Clone(_guideLayer);
        copy->SetActive(true);
        const auto content = copy->Child<GuideContent>("GuideContent");
        content->Init();
        content->UpdateContent(step.GuideContentKey(), false);
    }
}

void TestGuideLayer::CloseAction() {
    _guideLayer->SetActive(false);
    // The children are the panels cloned by TestGuideAction; if they stayed, the next guide's
    // steps would be added after them.
    _guideLayer->DestroyChildren();
    _closeButton->SetActive(false);
}

}  // namespace Game::Tests
