/*
 * Runs a hub screen as a stack of panels: Push hides the panel on top and shows the new one, and
 * Pop goes back by one but keeps the last entry. AwakeWithData wires the buttons, hides the panels
 * and pushes the main menu before it finishes the data setup and hides the loading screen. The
 * room viewer is not part of the stack: it has its own canvas, and showing it switches this
 * scene's node off until the viewer switches it on again.
 */
#include "tools/testscene/TestMainScene.h"

#include "app/data/AppSettings.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/scenes/LoadingScene.h"
#include "app/startup/AppLifeCycle.h"
#include "app/startup/ApplicationHelper.h"
#include "app/views/AlertManager.h"
#include "engine/scene/World.h"
#include "framework/language/ZDLanguageManager.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/scenes/ZDSceneManager.h"
#include "framework/time/ZDDateOnline.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "tools/editor/build/BuildEditor.h"
#include "tools/testscene/LanguageDropDown.h"
#include "tools/testscene/TestRoomLayer.h"
#include "tools/testscene/TestText.h"

namespace Game::Tests {
namespace {

constexpr float kServerTimeTimeout = 20;
constexpr const char* kRoomCanvas = "RoomCanvas";

}  // namespace

void TestMainScene::AwakeWithData(const SceneParamPtr&) {
    AppLifeCycle::Instance().Initialized();
    _backButton = Child("Root/TopUI/BackButton");
    ButtonManager::AddListener(_backButton->Get<ZDButton>(), Bind(this, &TestMainScene::OnBackButtonPressed));
    _backButton->SetActive(false);
    _language = Child<DropDown>("Root/TopUI/Language");
    _language->OnValueChanged += Bind(this, [this](int) { SetLanguageType(); });
    InitLanguage();

    _mainMenu = Child<ZDNode>("Root/MainMenuLayer");
    for (const char* path : kPanelPaths) {
        const Ref<ZDNode> panel = Child<ZDNode>(path);
        _panels.push_back(panel);
        // The menu button is found by the panel's own name: "Root/TestAdsLayer" loses its prefix
        // of five characters and leads to "Buttons/TestAdsLayer". A new path in kPanelPaths
        // therefore has to start with "Root/" and needs a menu button of the same name.
        const std::string_view name = std::string_view(path).substr(std::string_view("Root/").size());
        ButtonManager::AddListener(_mainMenu->Child<ZDButton>("Buttons/" + std::string(name)),
                                   Bind(this, [this, panel] { Push(panel); }));
    }
    if (const auto build = Find<ZDButton>("Root/MainMenuLayer/BuildEditorButton")) {
        ButtonManager::AddListener(build, Bind(this, [] { TestBuildEditor(); }));
    }
    AlertManager::Instance().SetAlertNode(Child<ZDNode>("TestAlertContainer"));
    // If no root has this name, _roomCanvas stays null and ShowRoomCanvas returns at once.
    for (const auto& root : World::Roots()) {
        if (root->Name() == kRoomCanvas) {
            _roomCanvas = root.get();
        }
    }
    if (_roomCanvas) {
        if (const auto viewer = _roomCanvas->Find<TestRoom>("TestRoom")) {
            // The viewer's back button uses this node to bring the scene back.
            viewer->TestMainGo = &Node();
        }
    }

    // The menu and the panels are hidden one by one because Push hides only the top of the stack,
    // and the stack is still empty here.
    _mainMenu->Node().SetActive(false);
    for (const Ref<ZDNode>& panel : _panels) {
        panel->Node().SetActive(false);
    }
    Push(_mainMenu);

    DataManager::Instance();
    DataManager::CurrentUser();
    DataManager::SharedAppSettings();
    DataManager::Instance().InitFinished();
    ZDDateOnline::UpdateServerTime(kServerTimeTimeout);
    LoadingScene::HideLoading();
    LoadingScene::ReleaseSplash();
}

void TestMainScene::TestBuildEditor() {
    ZDSceneManager::LoadScene(LevelEditor::BuildEditor::kScene);
}

void TestMainScene::ShowRoomCanvas() {
    // An inactive node means that the scene is already hidden, so a repeated call does not ask for
    // another load.
    if (!_roomCanvas || !Node().IsActive()) {
        return;
    }
    Node().SetActive(false);
    _roomCanvas->SetActive(true);
    if (const auto viewer = _roomCanvas->Find<TestRoom>("TestRoom")) {
        viewer->LoadRoom();
    }
}

void TestMainScene::Push(const Ref<ZDNode>& layer) {
    // A null layer, such as the result of a failed lookup, leaves the stack as it was.
    if (layer) {
        if (!_displayStack.empty()) {
            _displayStack.back()->Node().SetActive(false);
        }
        layer->Node().SetActive(true);
        _displayStack.push_back(layer);
    }
    ShowBackButton();
}

void TestMainScene::Pop() {
    // With the menu and one panel on the stack, the panel is hidden and the menu shown again. With
    // the menu alone nothing changes, so popping cannot empty the stack.
    if (_displayStack.size() > 1) {
        _displayStack.back()->Node().SetActive(false);
        _displayStack.pop_back();
        _displayStack.back()->Node().SetActive(true);
    }
    ShowBackButton();
}

void TestMainScene::ShowBackButton() {
    if (_backButton) {
        _backButton->SetActive(_displayStack.size() > 1);
    }
}

bool TestMainScene::OnKeyBackClicked() {
    if (_displayStack.empty()) {
        DataManager::SaveDataManager();
        ApplicationHelper::Quit();
    } else {
        Pop();
    }
    return true;
}

void TestMainScene::EnableKeyboard() {
    // The flag pairs each registration with one removal, so repeated calls do not add this
    // listener twice.
    if (!_keyboardEnabled) {
        _keyboardEnabled = true;
        ZDEventKeyboard::Instance().AddListener(this);
    }
}

void TestMainScene::DisableKeyboard() {
    if (_keyboardEnabled) {
        _keyboardEnabled = false;
        ZDEventKeyboard::TryRemoveListener(this);
    }
}

void TestMainScene::InitLanguage() {
    FillLanguageDropDown(*_language, _supportLanguages, _currentLanguage, false);
}

void TestMainScene::SetLanguageType() {
    ApplyPickedLanguage(*_language, _supportLanguages, _currentLanguage);
}

}  // namespace Game::Tests
