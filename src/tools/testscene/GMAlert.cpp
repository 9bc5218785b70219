/*
 * Backs a test popup and two small read-outs. Pressing the open button builds the popup through
 * GMAlert::Create, which instantiates the template and runs Init; the button's handler then shows
 * it in a container. Init copies some of the current user's data into members, binds number fields
 * and wires the A/B drop-down, whose changes go through SetABTestLevel into the saved user data.
 * GmPlayInfo listens for an event while it is enabled and writes the received text with the
 * failure count into one label, which its collect button overwrites with match counts.
 */
#include "tools/testscene/GMAlert.h"

#include <any>

#include "app/data/ABTestData.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/startup/ApplicationHelper.h"
#include "economy/wallet/PlayData.h"
#include "events/collect/MatchCollectData.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "services/ads/AdData.h"
#include "services/analytics/TAManager.h"
#include "tools/testscene/TestFields.h"
#include "tools/testscene/TestText.h"

namespace Game::Tests {
namespace {

constexpr int kMaxLevelCount = 1850;
// The position here is the drop-down's option index, so this order has to match the two options
// that Init adds.
constexpr std::array kABLevels{ABTestLevel::LevelA_Default, ABTestLevel::LevelB_New};
constexpr int kBoosterTitles = 7;

}  // namespace

Ref<GMAlert> GMAlert::Create(const Ref<GameObject>& parent) {
    const Ref<GMAlert> alert = Instantiate<GMAlert>(kTemplate, parent);
    if (alert) {
        alert->Init();
    }
    return alert;
}

void GMAlert::Init() {
    ZDAlertBase::Init();
    // One past the last level, 1850 + 1 = 1851, which is also the upper bound given to the field's
    // binding below.
    _unlockLevelId = kMaxLevelCount + 1;
    const AdData& ads = DataManager::CurrentUser().GetAdData();
    // Both counts are copies taken at set-up, so later changes to the ad data do not reach an open
    // popup.
    _spinVideoProgress = ads.SpinVideoAdData.WatchedCount();
    _freeCoinsVideoCount = ads.FreeCoinsAdData.WatchedCount();
    const Ref<GameObject> content = Container()->Child("Buttons/Viewport/Content");
    const Ref<GameObject> system = content->Child("System");
    TestFields::BindNumber(*this, system->Child<InputField>("UnlockLevel/Count"), _unlockLevelId, 1,
                           kMaxLevelCount + 1);
    TestFields::BindNumber(*this, system->Child<InputField>("AddCoins/Count"), _testCoins, 1, 100000);
    TestFields::BindNumber(*this, content->Child<InputField>("Boosters/AddCount/Count"), _testBoosters, 1, 100);
    TestFields::BindNumber(*this, content->Child<InputField>("VideoSpin/Progress/Count"), _spinVideoProgress, 0, 5);
    TestFields::BindNumber(*this, content->Child<InputField>("FreeCoins/Progress/Count"), _freeCoinsVideoCount, 0, 3);

    _abTestLevel = system->Child<DropDown>("ABTestLevel");
    _abTestLevel->ClearOptions();
    _abTestLevel->AddOptions({TestText("ABLevel.1"), TestText("ABLevel.2")});
    const bool isB = DataManager::CurrentUser().GetABTestData().GetABLevel() == ABTestLevel::LevelB_New;
    // Selecting silently, and before the listener is added, keeps merely opening the popup from
    // resetting the user's level and saving. Any level other than LevelB_New shows as the first
    // option.
    _abTestLevel->SetValueWithoutNotify(isB ? 1 : 0);
    _abTestLevel->OnValueChanged += Bind(this, [this](int) { SetABTestLevel(); });

    std::vector<std::string> boosters;
    boosters.reserve(kBoosterTitles);
    for (int index = 0; index < kBoosterTitles; ++index) {
        boosters.push_back(TestText("GMAlert.Booster." + std::to_string(index)));
    }
    const auto boosterType = content->Child<DropDown>("Boosters/BoosterType");
    boosterType->ClearOptions();
    boosterType->AddOptions(boosters);
}

void GMAlert::SetABTestLevel() {
    const int index = _abTestLevel->Value();
    // With two levels only 0 and 1 pass; an index such as -1 or 2 leaves the user data untouched
    // and unsaved.
    if (index >= 0 && index < static_cast<int>(kABLevels.size())) {
        DataManager::CurrentUser().GetABTestData().ResetABTestLevel(kABLevels[index]);
        DataManager::SaveUserData();
    }
}

// Finds the text node on first use and blanks it once, then returns the cached reference. Start
// relies on the cache being empty to tell that nothing has been shown yet.
Ref<Text> GmPlayInfo::Label() {
    if (!_label) {
        _label = Node().Child<Text>("Text");
        _label->SetText("");
    }
    return _label;
}

void GmPlayInfo::Start() {
    // A label that is already cached may hold the text of an earlier update, so the initial line
    // with just the failure count is written only when there is none.
    if (!_label) {
        UpdateInfo("");
    }
    if (const auto collect = Find<ZDButton>("Collect")) {
        ButtonManager::AddListener(collect, Bind(this, &GmPlayInfo::OnCollect));
    }
}

void GmPlayInfo::OnEnable() {
    ZDEventCenter::Instance().AddListener(kEvent, Action<const std::any&>(Bind(this, [this](const std::any& info) {
                                              // The pointer form of any_cast gives null instead of
                                              // throwing when the payload is not exactly a
                                              // std::string. A string literal posted as const
                                              // char* would therefore show as empty text.
                                              const auto* text = std::any_cast<std::string>(&info);
                                              UpdateInfo(text ? *text : std::string());
                                          })));
}

void GmPlayInfo::OnDisable() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

// The failure count is read at the moment of the call, so a later change of the count appears only
// with the next update.
void GmPlayInfo::UpdateInfo(const std::string& info) {
    Label()->SetText(info + TestText("GmPlayInfo.Fails", DataManager::CurrentUser().GetPlayData().FailNum));
}

void GmPlayInfo::OnCollect() {
    const MatchCollectData& level = DataManager::CurrentUser().GetPlayData().EventRecords.Get<MatchCollectData>();
    Label()->SetText(
        TestText("GmPlayInfo.Collect", level.RedCount, level.BombValue, level.TopCount, level.RainbowValue));
}

void TestInfoLayer::Start() {
    if (const auto open = Find<ZDButton>("../OpenGMAlert")) {
        ButtonManager::AddListener(open, Bind(this, [this] {
                                       // The container is looked up at each press, not at Start;
                                       // if it is absent, the press does nothing.
                                       if (const auto container = Find("../../../TestAlertContainer")) {
                                           if (const Ref<GMAlert> alert = GMAlert::Create(container)) {
                                               alert->ShowInNode(container);
                                           }
                                       }
                                   }));
    }
    Child<Text>("Info")->SetText(TestText("DeviceInfo", GetDeviceId(), GetDeviceId2(), ApplicationHelper::GetIDFV()));
}

std::string TestInfoLayer::GetDeviceId() {
    return TAManager::GetDistinctId();
}

std::string TestInfoLayer::GetDeviceId2() {
    return ApplicationHelper::GetDeviceID();
}

}  // namespace Game::Tests
