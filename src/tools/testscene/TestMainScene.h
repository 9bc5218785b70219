#pragma once

#include <vector>
#include "engine/ui/controls/DropDown.h"

#include "framework/language/ZDLanguage.h"
#include "framework/scenes/ZDSceneBase.h"
#include "framework/widgets/input/ZDEventKeyboard.h"

namespace Game::Tests {

/// The developers' hub: a top bar with a back button and a language drop-down over a stack of panels, the main menu
/// at the bottom and one developer panel above it at a time.
class TestMainScene final : public ZDSceneBase, public IKeyboardEvent {
public:
    /// The panels that the main menu's buttons show, by their child path under the scene.
    static constexpr std::array kPanelPaths{
        "Root/SystemTestLayer", "Root/MergeTestHelper",   "Root/TestTimeLayer",  "Root/TestAdsLayer",
        "Root/TestViewRemote",  "Root/TestAlertLayer",    "Root/MergeGmLayer",   "Root/MergeItemGmLayer",
        "Root/TestPlotLayer",   "Root/TestHelpOpenLayer", "Root/TestGuideLayer", "Root/ResolutionLayer",
        "Root/DeviceToysLayer", "Root/DeviceInfoLayer",   "Root/TestRoomLayer",  "Root/PiggyBankTestLayer",
        "Root/QuestTestLayer",  "Root/TreasureTestLayer",
    };

    void Push(const Ref<ZDNode>& layer);
    void Pop();
    void OnBackButtonPressed() { Pop(); }
    bool OnKeyBackClicked() override;
    void EnableKeyboard();
    void DisableKeyboard();
    void SetLanguageType();
    void TestSlotAction() {}
    // The show operations of the panel slots.
    void SystemTestAction() { Show("Root/SystemTestLayer"); }
    void TestAdsAction() { Show("Root/TestAdsLayer"); }
    void TestPlotAction() { Show("Root/TestPlotLayer"); }
    void TestGuideAction() { Show("Root/TestGuideLayer"); }
    void TestAlertAction() { Show("Root/TestAlertLayer"); }
    void TestRoomAction() { Show("Root/TestRoomLayer"); }
    void TestMergeAction() { Show("Root/MergeGmLayer"); }
    void TestHelpOpenAction() { Show("Root/TestHelpOpenLayer"); }
    void TestPiggyAction() { Show("Root/PiggyBankTestLayer"); }
    void TestQuestAction() { Show("Root/QuestTestLayer"); }
    void TreasureTestAction() { Show("Root/TreasureTestLayer"); }
    /// Opens the build-position editor in place of this scene.
    static void TestBuildEditor();
    /// Hides the scene and shows the room viewer on its own canvas, which loads the room chosen last.
    void ShowRoomCanvas();

    const std::vector<Ref<ZDNode>>& DisplayStack() const { return _displayStack; }

protected:
    void AwakeWithData(const SceneParamPtr& param) override;
    void OnEnable() override { EnableKeyboard(); }
    void OnDisable() override { DisableKeyboard(); }

private:
    void InitLanguage();
    void Show(std::string_view path) { Push(Find<ZDNode>(path)); }
    void ShowBackButton();

    std::vector<Ref<ZDNode>> _displayStack;
    Ref<GameObject> _backButton;
    Ref<DropDown> _language;
    std::vector<ZDLanguageType> _supportLanguages;
    ZDLanguageType _currentLanguage = ZDLanguageType::None;
    Ref<ZDNode> _mainMenu;
    std::vector<Ref<ZDNode>> _panels;
    bool _keyboardEnabled = false;
    /// The canvas of the room viewer, a root of the scene beside this one; optional.
    Ref<GameObject> _roomCanvas;
};

}  // namespace Game::Tests
