/*
 * Runs the test start screen: it shows device facts, keeps the editor name in the player
 * preferences and leads to the game, the merge scene or the level editor. Awake fills the labels
 * and wires the controls, after which everything is driven by button presses and edits of the name
 * field. The start button also decides between the room and the opening, from a stored flag and
 * the user's guide progress.
 */
#include "tools/testscene/MainMenuLayer.h"
#include "engine/input/Screen.h"
#include "engine/ports/Ports.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "tools/editor/scene/EditorScenes.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/scenes/GameSceneManager.h"
#include "app/startup/ApplicationHelper.h"
#include "app/util/Cache.h"
#include "engine/app/PlayerPrefs.h"
#include "framework/language/ZDLanguageManager.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "home/help/HelpData.h"
#include "tools/TestConstant.h"
#include "tools/testscene/TestText.h"

namespace Game::Tests {
namespace {

constexpr float kDesignHeight = 1920;
constexpr const char* kSkipOpeningFlag = TestConstant::GmCGFlag;
constexpr int kRoomPage = 1;

/// One line of the device's facts, from the tools' texts.
std::string Line(std::string_view label, const auto&... values) {
    return Strings::Format(ZDLocalizedString::Localized("Test." + std::string(label), "TestText/TestText.xml"),
                           values...);
}

}  // namespace

void MainMenuLayer::Awake() {
    ShowDeviceInfo();
    // The three buttons are optional, and one that the scene lacks is simply not wired. The name
    // field further down is used without such a check, so the scene has to contain it.
    if (const auto start = Find<ZDButton>("StartButton")) {
        ButtonManager::AddListener(start, Bind(this, &MainMenuLayer::OnStartButtonPressed));
    }
    if (const auto merge = Find<ZDButton>("MergeButton")) {
        ButtonManager::AddListener(merge, Bind(this, &MainMenuLayer::OnStartMergeButtonPressed));
    }
    if (const auto editor = Find<ZDButton>("EditorButton")) {
        ButtonManager::AddListener(editor, Bind(this, &MainMenuLayer::OnEditorButtonPressed));
    }
    const auto name = Child<InputField>("NameField");
    // The stored name is put in before the listener is attached, so restoring it does not write it
    // back to the preferences. An empty one leaves the field's own text in place.
    if (const std::string stored = PlayerPrefs::GetString(kEditorName); !stored.empty()) {
        name->SetText(stored);
    }
    name->OnValueChanged += Bind(this, &MainMenuLayer::OnEditNameChange);
}

void MainMenuLayer::ShowDeviceInfo() {
    const Ref<GameObject> bar = Child("BottomUI");
    const auto show = [&bar](std::string_view label, const std::string& text) {
        bar->Child<Text>(label)->SetText(text);
    };
    const int width = Screen::Width();
    const int height = Screen::Height();
    const DeviceFacts& device = Ports::Device();
    const Rect safe = Screen::SafeArea();
    show("SystemLanguage", TestText("SystemLanguage", LanguageName(ZDLanguageManager::CurrentSystemLanguage())));
    show("SystemResolution", TestText("SystemResolution", width, height));
    // Scales the width to the design height and keeps the aspect ratio: a 1080 x 2400 screen gives
    // 1920 * 1080 / 2400 = 864 by 1920.
    show("FitResolution",
         TestText("FitResolution", kDesignHeight * static_cast<float>(width) / static_cast<float>(height),
                  kDesignHeight));
    // The host tells no processor type, graphics memory or sub-group size: they show as 0.
    show("SystemMemory", TestText("SystemMemory", 0, device.MemoryMegabytes));
    show("GPU", TestText("GPU", 1, 0, 0));
    show("Area", TestText("Area", safe.min.x, safe.max.x, safe.min.y, safe.max.y));
}

void MainMenuLayer::OnEditNameChange(const std::string& text) {
    PlayerPrefs::SetString(kEditorName, text);
}

void MainMenuLayer::OnStartButtonPressed() {
    UserData& user = DataManager::CurrentUser();
    const int skipOpening = PlayerPrefs::GetInt(kSkipOpeningFlag);
    // Only the value 1 rewrites the user's progress, to the room page with the guide ended, and
    // saves it. Another non-zero value, such as 2, still leads to the room below but leaves the
    // user data as it is.
    if (skipOpening == 1) {
        user.SetPageIndex(kRoomPage);
        user.GetHelpData().SetGuideId(HelpGuideID::End);
        DataManager::SaveUserData();
    }
    // The opening loads only when all three tests fail: the new-player help check holds, the flag
    // is 0 and the guide is no further than Choice. A guide exactly at Choice therefore still gets
    // the opening.
    if (!Cache::IsNewPlayerHaveHelp() || skipOpening != 0 || user.GetHelpData().GuideID > HelpGuideID::Choice) {
        GameSceneManager::LoadScene(SceneParamRoom(MainSource::AppLaunch));
    } else {
        GameSceneManager::LoadScene(SceneParam(SceneType::HelpStart));
    }
}

void MainMenuLayer::OnStartMergeButtonPressed() {
    // The merge scene builds its board while the loading screen is up: a plain fade would open it empty.
    GameSceneManager::LoadScene(SceneParamMerge(MainSource::AppLaunch));
}

void MainMenuLayer::OnEditorButtonPressed() {
    LevelEditor::EnterLevelList();
}

}  // namespace Game::Tests
