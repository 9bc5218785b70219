#include "tools/testscene/SystemTestLayer.h"
#include "engine/ui/controls/DropDown.h"

#include "app/data/ABTestData.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/scenes/GameSceneManager.h"
#include "app/time/UtcTimeUtil.h"
#include "app/util/FileLog.h"
#include "engine/app/PlayerPrefs.h"
#include "framework/time/ZDDate.h"
#include "framework/time/ZDDateOnline.h"
#include "framework/util/ZDString.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "tools/testscene/TestFields.h"

namespace Game::Tests {
namespace {

constexpr int kMaxLevelCount = 1850;
constexpr float kClockInterval = 1;
constexpr const char* kProtectFlag = "PL:GameProtectFlag";
constexpr const char* kLerpTime = "Merge:LerpTime";

/// A stored flag, its toggle and the label's two texts.
struct Flag {
    const char* toggle;
    const char* key;
    const char* onText;
    const char* offText;
};
constexpr std::array kSystemFlags{
    Flag{"CloseGM", "PL:CloseGM", "GM(开)", "GM(关)"},
    Flag{"OncePlayOn", "Gm:OncePlayOn", "多次接关", "单次接关"},
    Flag{"CloseUpdateTip", "Gm:CloseUpdateTip", "更新提示(开)", "更新提示(关)"},
    Flag{"CloseWinStreak", "Gm:CloseWinStreak", "连胜(开)", "连胜(关)"},
    Flag{"IsPurchaseArea", "Gm:IsPurchaseArea", "充值地区", "非充值地区"},
};

std::string TagName(ABTestTag tag) {
    return tag == ABTestTag::AirDrop_A ? "空投活动(A)" : tag == ABTestTag::AirDrop_B ? "空投活动(B)" : "未知";
}

std::string FuncName(ABTestFunc func) {
    return func == ABTestFunc::MergeSailingConf_A   ? "航海活动(A)"
           : func == ABTestFunc::MergeSailingConf_B ? "航海活动(B)"
                                                    : "未知";
}

std::string Func3Name(ABTestFunc3 func) {
    switch (static_cast<int>(func)) {
        case 3: return "超级灯球(A)";
        case 4: return "超级灯球(B)";
        case 5: return "泳池派对(A)";
        case 6: return "泳池派对(B)";
        case 7: return "周任务(A)";
        case 8: return "周任务(B)";
        case 9: return "周任务奖励(A)";
        case 10: return "周任务奖励(B)";
        default: return "未知";
    }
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
                             system->Child<Text>(std::string(flag.toggle) + "/Text"), flag.onText, flag.offText);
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
                         "CG(开)", "CG(关)");
    ButtonManager::AddListener(help->Child<ZDButton>("PlayCG"),
                               Bind(this, [] { GameSceneManager::LoadScene(SceneParam(SceneType::HelpStart)); }));
    TestFields::BindNumber(*this, help->Child<InputField>("AddMagic/Count"), _testMagic, 1, 1000);
}

void SystemTestLayer::BindMusic() {
    static const std::vector<std::string> kMainTitles{"主音乐", "主音乐1", "主音乐2", "主音乐3", "主页参考"};
    static const std::vector<std::string> kGameTitles{"游戏音", "游戏音1", "游戏音2", "游戏音3", "游戏参考"};
    for (const auto& [path, key, titles] : {std::tuple{"Music/MainType", "PL:MusicMainId", &kMainTitles},
                                            std::tuple{"Music/GameType", "PL:MusicGameId", &kGameTitles}}) {
        const auto choice = _content->Child<DropDown>(path);
        choice->ClearOptions();
        choice->AddOptions(*titles);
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
        _timeLabel->SetText("无法获取服务器时间");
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
    if (command == "rmlog") {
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

void SystemTestLayer::OnUpLog() {
    // The log goes to the developers' level server, which is off until the settings name its host: nothing is sent.
}

}  // namespace Game::Tests
