#include "tools/testscene/SystemTestLayer.h"
#include "engine/ui/controls/DropDown.h"

#include "app/data/ABTestData.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/scenes/GameSceneManager.h"
#include "app/startup/ApplicationHelper.h"
#include "app/time/UtcTimeUtil.h"
#include "app/util/FileLog.h"
#include "engine/app/PlayerPrefs.h"
#include "framework/time/ZDDate.h"
#include "framework/time/ZDDateOnline.h"
#include "framework/util/ZDString.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "tools/LevelServer.h"
#include "tools/testscene/MainMenuLayer.h"
#include "tools/testscene/SaveBackup.h"
#include "tools/testscene/TestFields.h"
#include "tools/testscene/TestText.h"

namespace Game::Tests {
namespace {

constexpr int kMaxLevelCount = 1850;
constexpr float kClockInterval = 1;
constexpr const char* kProtectFlag = "PL:GameProtectFlag";
constexpr const char* kLerpTime = "Merge:LerpTime";
constexpr const char* kDoClear = "PL:DoClear";

/// A stored flag, its toggle and the label's two texts.
struct Flag {
    const char* toggle;
    const char* key;
};
/// The label texts are "<toggle>.On" and "<toggle>.Off" in the tools' table.
constexpr std::array kSystemFlags{
    Flag{"CloseGM", "PL:CloseGM"},
    Flag{"OncePlayOn", "Gm:OncePlayOn"},
    Flag{"CloseUpdateTip", "Gm:CloseUpdateTip"},
    Flag{"CloseWinStreak", "Gm:CloseWinStreak"},
    Flag{"IsPurchaseArea", "Gm:IsPurchaseArea"},
};

std::string TagName(ABTestTag tag) {
    return TestText(tag == ABTestTag::AirDrop_A ? "ABTag.29" : tag == ABTestTag::AirDrop_B ? "ABTag.30" : "Unknown");
}

std::string FuncName(ABTestFunc func) {
    return TestText(func == ABTestFunc::MergeSailingConf_A   ? "ABFunc.15"
                    : func == ABTestFunc::MergeSailingConf_B ? "ABFunc.16"
                                                             : "Unknown");
}

std::string Func3Name(ABTestFunc3 func) {
    constexpr int kFirstNamed = 3, kLastNamed = 10;
    const int value = static_cast<int>(func);
    return value >= kFirstNamed && value <= kLastNamed ? TestText("ABFunc3." + std::to_string(value))
                                                       : TestText("Unknown");
}

}  // namespace

void SystemTestLayer::Awake() {
    _content = Child("Container/Viewport/Content");
    _unlockLevelId = kMaxLevelCount + 1;
    BindSystemGroup();
    BindHelpGroup();
    BindMusic();
    if (const auto command = _content->Find<ZDButton>("AppCmd/CmdTest")) {
        ButtonManager::AddListener(command, Bind(this, &SystemTestLayer::OnCommand));
    }
    ButtonManager::AddListener(_content->Child<ZDButton>("AppCmd/CmdBackup"), Bind(this, &SystemTestLayer::OnBackup));
    ButtonManager::AddListener(_content->Child<ZDButton>("AppCmd/CmdRestore"), Bind(this, &SystemTestLayer::OnRestore));
    _timeLabel = _content->Find<Text>("System/ShowUtcTime");
}

void SystemTestLayer::BindSystemGroup() {
    const Ref<GameObject> system = _content->Child("System");
    TestFields::BindNumber(*this, system->Child<InputField>("UnlockLevel/Count"), _unlockLevelId, 1,
                           kMaxLevelCount + 1);
    TestFields::BindNumber(*this, system->Child<InputField>("AddCoins/Count"), _testCoins, 1, 100000);
    TestFields::BindNumber(*this, system->Child<InputField>("AddStars/Count"), _testStars, 1, 1000);
    TestFields::BindNumber(*this, system->Child<InputField>("UnlockArea/Count"), _testAreas, 1, 100);
    TestFields::BindNumber(*this, system->Child<InputField>("UnlockHelpArea/Count"), _testHelpAreas, 1, 100);
    TestFields::BindNumber(*this, system->Child<InputField>("SetWinStreak/Count"), _winStreakId, 0, 5);
    for (const Flag& flag : kSystemFlags) {
        TestFields::BindFlag(*this, system->Child<ZDButton>(flag.toggle), flag.key,
                             system->Child<Text>(std::string(flag.toggle) + "/Text"),
                             TestText(std::string(flag.toggle) + ".On"), TestText(std::string(flag.toggle) + ".Off"));
    }
    ButtonManager::AddListener(system->Child<ZDButton>("ABTestGm"), Bind(this, [this] {
                                   ABTestData& groups = DataManager::CurrentUser().GetABTestData();
                                   groups.Tag = groups.GetTag() == ABTestTag::AirDrop_A ? ABTestTag::AirDrop_B
                                                                                        : ABTestTag::AirDrop_A;
                                   DataManager::SaveUserData();
                                   ShowABLabels();
                               }));
    ButtonManager::AddListener(system->Child<ZDButton>("ABFuncTestGm"), Bind(this, [this] {
                                   ABTestData& groups = DataManager::CurrentUser().GetABTestData();
                                   groups.Func = groups.GetABTestFunc() == ABTestFunc::MergeSailingConf_A
                                                     ? ABTestFunc::MergeSailingConf_B
                                                     : ABTestFunc::MergeSailingConf_A;
                                   DataManager::SaveUserData();
                                   ShowABLabels();
                               }));
    ButtonManager::AddListener(
        system->Child<ZDButton>("ABFunc3"), Bind(this, [this] {
            constexpr int kOldReward = 9, kNewReward = 10;
            ABTestData& groups = DataManager::CurrentUser().GetABTestData();
            groups.Func3 = static_cast<ABTestFunc3>(
                static_cast<int>(groups.GetABTestFunc3()) == kNewReward ? kOldReward : kNewReward);
            DataManager::SaveUserData();
            ShowABLabels();
        }));
    DataManager::CurrentUser().GetABTestData().GetABLevel();
    ShowABLabels();
    ButtonManager::AddListener(system->Child<ZDButton>("UpLog"), Bind(this, &SystemTestLayer::OnUpLog));
}

void SystemTestLayer::ShowABLabels() {
    ABTestData& groups = DataManager::CurrentUser().GetABTestData();
    const Ref<GameObject> system = _content->Child("System");
    system->Child<Text>("ABTestGm/Text")->SetText(TagName(groups.GetTag()));
    system->Child<Text>("ABFuncTestGm/Text")->SetText(FuncName(groups.GetABTestFunc()));
    system->Child<Text>("ABFunc3/Text")->SetText(Func3Name(groups.GetABTestFunc3()));
}

void SystemTestLayer::BindHelpGroup() {
    const Ref<GameObject> help = _content->Child("Help");
    TestFields::BindFlag(*this, help->Child<ZDButton>("CloseCG"), "PL:CGFlag", help->Child<Text>("CloseCG/Text"),
                         TestText("CloseCG.On"), TestText("CloseCG.Off"));
    ButtonManager::AddListener(help->Child<ZDButton>("PlayCG"),
                               Bind(this, [] { GameSceneManager::LoadScene(SceneParam(SceneType::HelpStart)); }));
    TestFields::BindNumber(*this, help->Child<InputField>("AddMagic/Count"), _testMagic, 1, 1000);
}

void SystemTestLayer::BindMusic() {
    constexpr int kTitles = 5;
    for (const auto& [path, key, titles] : {std::tuple{"Music/MainType", "PL:MusicMainId", "MusicMain."},
                                            std::tuple{"Music/GameType", "PL:MusicGameId", "MusicGame."}}) {
        std::vector<std::string> options;
        for (int index = 0; index < kTitles; ++index) {
            options.push_back(TestText(titles + std::to_string(index)));
        }
        const auto choice = _content->Child<DropDown>(path);
        choice->ClearOptions();
        choice->AddOptions(options);
        choice->SetValueWithoutNotify(PlayerPrefs::GetInt(key));
        choice->OnValueChanged += Bind(this, [key](int index) { PlayerPrefs::SetInt(key, index); });
    }
}

void SystemTestLayer::Update() {
    _timer += Time::Delta();
    if (_timer >= kClockInterval) {
        _timer = 0;
        ShowClocks();
    }
}

void SystemTestLayer::ShowClocks() {
    if (!_timeLabel) {
        return;
    }
    if (!ZDDateOnline::IsUpdated()) {
        _timeLabel->SetText(TestText("NoServerTime"));
        return;
    }
    const DateTime local = ZDDate::DateLocalFromTimestamp(static_cast<double>(UtcTimeUtil::Now()));
    _timeLabel->SetText(Strings::Format("{0}-{1:D2}-{2:D2} {3:D2}:{4:D2}:{5:D2}", local.Year, local.Month, local.Day,
                                        local.Hour, local.Minute, local.Second));
}

void SystemTestLayer::OnCommand() {
    if (const auto field = _content->Find<InputField>("AppCmd/CmdParams")) {
        RunCommand(field->GetText());
    }
}

void SystemTestLayer::RunCommand(const std::string& command) {
    if (command == "clear") {
        ClearAllData();
    } else if (command == "rmlog") {
        FileLog::ClearLog();
    } else if (command == "f5" || command == "f8" || command == "f10") {
        PlayerPrefs::SetInt(kProtectFlag, 1);
        DataManager::SaveUserData();
    } else if (command == "cf") {
        PlayerPrefs::SetInt(kProtectFlag, 0);
    } else if (const std::vector<std::string> pieces = Strings::Split(command, ',');
               pieces.size() == 2 && pieces[0] == "z") {
        PlayerPrefs::SetInt(kLerpTime, ZDString::IntValue(pieces[1], 0));
    }
}

void SystemTestLayer::ClearAllData() {
    SaveBackup::Clear();
    PlayerPrefs::SetInt(kDoClear, 1);
    ApplicationHelper::Quit();
}

void SystemTestLayer::OnBackup() {
    if (const std::string name = PlayerPrefs::GetString(MainMenuLayer::kEditorName); !name.empty()) {
        SaveBackup::Backup(name);
    }
}

void SystemTestLayer::OnRestore() {
    const std::string name = PlayerPrefs::GetString(MainMenuLayer::kEditorName);
    if (!name.empty() && SaveBackup::Restore(name)) {
        PlayerPrefs::SetInt(kDoClear, 1);
        ApplicationHelper::Quit();
    }
}

void SystemTestLayer::OnUpLog() {
    StartRoutine(UploadLog());
}

Routine SystemTestLayer::UploadLog() {
    const std::optional<std::string> log = FileLog::GetLog();
    if (!log) {
        co_return;
    }
    const std::string name = PlayerPrefs::GetString(MainMenuLayer::kEditorName);
    auto answered = std::make_shared<bool>(false);
    const LevelPost post{"runtime", name.empty() ? ApplicationHelper::GetDeviceID() : name, *log};
    if (LevelServer::Upload(post, Bind(this, [answered](const HttpResponse&) { *answered = true; }))) {
        co_await Until([answered] { return *answered; });
    }
}

}  // namespace Game::Tests
