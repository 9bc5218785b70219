/*
 * Builds the system GM panel: it fills drop-downs, binds number fields and flags, and hangs the
 * developer actions on their buttons. Awake finds the content node and then runs one binding step
 * for each group. Edits go to members, to a map keyed by path, or straight to the stored settings,
 * and labels are written again after the changes they show. Update refreshes two clock labels
 * about once a second. Clearing the saves, restoring a backup and storing a GM level all end the
 * application.
 */
#include "tools/testscene/SystemTestLayer.h"
#include "engine/ui/controls/DropDown.h"

#include "app/data/ABTestData.h"
#include "app/data/DataManager.h"
#include "app/data/GameStats.h"
#include "app/data/UserData.h"
#include "app/scenes/GameSceneManager.h"
#include "app/startup/ApplicationHelper.h"
#include "app/time/UtcTimeUtil.h"
#include "app/util/FileLog.h"
#include "app/util/HapticHelper.h"
#include "economy/wallet/BagData.h"
#include "engine/app/Application.h"
#include "engine/app/PlayerPrefs.h"
#include "events/race/RaceHome.h"
#include "events/race/RaceModule.h"
#include "framework/time/ZDDate.h"
#include "framework/time/ZDDateOnline.h"
#include "framework/util/ZDString.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "home/help/HelpData.h"
#include "home/rooms/data/RoomListConfig.h"
#include "services/ads/AdData.h"
#include "tools/LevelServer.h"
#include "tools/TestConstant.h"
#include "tools/testscene/MainMenuLayer.h"
#include "tools/testscene/SaveBackup.h"
#include "tools/testscene/TestFields.h"
#include "tools/testscene/TestText.h"
#include "tools/testscene/TestTime.h"

namespace Game::Tests {
namespace {

// The last level. The unlock field goes one further, to 1851.
constexpr int kMaxLevelCount = 1850;
constexpr float kClockInterval = 1;
constexpr const char* kProtectFlag = TestConstant::GmGameProtectFlag;
constexpr const char* kLerpTime = "Merge:LerpTime";
constexpr const char* kDoClear = TestConstant::GmDoClear;
constexpr int kBoosterTitles = 8;
constexpr int kRoomTitles = 10;
constexpr int kOfferTitles = 4;
constexpr int kPiggyTitles = 4;
// The offer's number is this plus the index in the drop-down, so the four titles stand for 501 to
// 504.
constexpr int kFirstOffer = 501;
constexpr int kCardGroups = 12;
constexpr int kCardsPerGroup = 9;
/// Eleven values for eight names: the last three are never chosen.
constexpr std::array kBoosterValues{PropID::None,          PropID::RowCol,      PropID::Bomb,           PropID::Rainbow,
                                    PropID::Hammer,        PropID::Darts,       PropID::Magnet,         PropID::Shuffle,
                                    PropID::InfiniteScrew, PropID::InfiniteTNT, PropID::InfiniteRainbow};

/// A stored flag, its toggle and the label's two texts.
struct Flag {
    // Serves three times: as the button's name under System, as the start of its label's path, and
    // as the start of its two text keys.
    const char* toggle;
    const char* key;
};
/// The label texts are "<toggle>.On" and "<toggle>.Off" in the tools' table.
constexpr std::array kSystemFlags{
    Flag{"CloseGM", TestConstant::CloseGM},
    Flag{"OncePlayOn", TestConstant::GmIsOncePlayon},
    Flag{"CloseUpdateTip", TestConstant::GmCloseUpdateTip},
    Flag{"CloseWinStreak", TestConstant::GmCloseWinStreak},
    Flag{"IsPurchaseArea", TestConstant::GmIsPurchaseArea},
};

// Only two tags have a text of their own; the others read as unknown. The numbers are part of the
// text keys, so they must match the tools' table.
std::string TagName(ABTestTag tag) {
    return TestText(tag == ABTestTag::AirDrop_A ? "ABTag.29" : tag == ABTestTag::AirDrop_B ? "ABTag.30" : "Unknown");
}

std::string FuncName(ABTestFunc func) {
    return TestText(func == ABTestFunc::MergeSailingConf_A   ? "ABFunc.15"
                    : func == ABTestFunc::MergeSailingConf_B ? "ABFunc.16"
                                                             : "Unknown");
}

// Values from 3 to 10 build their key from the number, so 9 reads "ABFunc3.9". Anything outside,
// such as 2 or 11, reads as unknown without a lookup under a key of its own.
std::string Func3Name(ABTestFunc3 func) {
    constexpr int kFirstNamed = 3;
    constexpr int kLastNamed = 10;
    const int value = static_cast<int>(func);
    return value >= kFirstNamed && value <= kLastNamed ? TestText("ABFunc3." + std::to_string(value))
                                                       : TestText("Unknown");
}

}  // namespace

void SystemTestLayer::Awake() {
    // Has to come first, since all the binding steps look their nodes up under it.
    _content = Child("Container/Viewport/Content");
    // Set before BindSystemGroup, which binds the unlock field to this member and so takes it as
    // the starting value.
    _unlockLevelId = kMaxLevelCount + 1;
    BindSystemGroup();
    BindHelpGroup();
    BindMusic();
    BindFeatureValues();
    BindValueFields();
    BindRace();
    // This button may be missing from the template and is then skipped, while the backup and
    // restore buttons are expected to be there.
    if (const auto command = _content->Find<ZDButton>("AppCmd/CmdTest")) {
        ButtonManager::AddListener(command, Bind(this, &SystemTestLayer::OnCommand));
    }
    ButtonManager::AddListener(_content->Child<ZDButton>("AppCmd/CmdBackup"), Bind(this, &SystemTestLayer::OnBackup));
    ButtonManager::AddListener(_content->Child<ZDButton>("AppCmd/CmdRestore"), Bind(this, &SystemTestLayer::OnRestore));
    // Either clock label may be absent, and ShowClocks tests both before writing.
    _timeLabel = _content->Find<Text>("Return/ShowUtcTime");
    _cardTimeLabel = _content->Find<Text>("CardPack/ShowUtcTime");
    // Written once, so a later change of the bag does not show until the panel is made again.
    _content->Child<Text>("Return/ShowReturnMoves")
        ->SetText(TestText("ReturnMoves", DataManager::GetBagData().GetPropCount(PropID::ReturnMoves)));
}

void SystemTestLayer::BindFeatureValues() {
    // Replaces the template's options by texts whose keys are the prefix and an index: "Offer."
    // with a count of 4 gives "Offer.0" to "Offer.3". It returns the drop-down so that the caller
    // can add a handler once the options are in place.
    const auto fill = [this](std::string_view path, std::string_view textPrefix, int count) {
        std::vector<std::string> options;
        options.reserve(count);
        for (int index = 0; index < count; ++index) {
            options.push_back(TestText(std::string(textPrefix) + std::to_string(index)));
        }
        const auto choice = _content->Child<DropDown>(path);
        choice->ClearOptions();
        choice->AddOptions(options);
        return choice;
    };
    fill("Boosters/BoosterType", "Booster.", kBoosterTitles)->OnValueChanged +=
        Bind(this, [this](int) { SetBoosterType(); });
    fill("Buildings/RoomIds", "Room.", kRoomTitles)->OnValueChanged += Bind(this, [this](int) { SetRoomID(); });
    fill("Offer/ProductID", "Offer.", kOfferTitles)->OnValueChanged += Bind(this, [this](int) { SetOfferName(); });
    fill("PiggyBank/PiggyID", "Piggy.", kPiggyTitles);
    // The handlers run only when a choice changes, so the values for the first option are set by
    // hand. They must stay the same as what SetRoomID and SetOfferName give for index 0.
    _selectedRoom = TestText("Room.0");
    _selectedOffer = kFirstOffer;

    // The field may be missing; the two buttons that use it then do nothing. Its text is read at
    // the click, so the latest input counts.
    const auto params = _content->Find<InputField>("App/HapticParams");
    ButtonManager::AddListener(_content->Child<ZDButton>("App/Haptic1"), Bind(this, [params] {
                                   if (params) {
                                       HapticHelper::LoopVibrate(ZDString::IntValue(params->GetText(), 0));
                                   }
                               }));
    ButtonManager::AddListener(_content->Child<ZDButton>("App/Haptic2"),
                               Bind(this, [] { HapticHelper::Vibrate(ZDHapticStyle::Light); }));
    ButtonManager::AddListener(_content->Child<ZDButton>("App/HapticTest"), Bind(this, [params] {
                                   if (params) {
                                       std::vector<int> pauses;
                                       // The text is a list split at commas: "100,50,200" queues
                                       // the three numbers in that order. A piece that is no
                                       // number falls back to 0.
                                       for (const std::string& piece : Strings::Split(params->GetText(), ',')) {
                                           pauses.push_back(ZDString::IntValue(piece, 0));
                                       }
                                       HapticHelper::QueueVibrate(pauses);
                                   }
                               }));
}

void SystemTestLayer::BindValueFields() {
    // The two progress fields start from the watched counts as they are now and do not follow
    // videos watched later.
    const AdData& ads = DataManager::CurrentUser().GetAdData();
    const TestFields::NumberField fields[] = {
        {"Boosters/AddCount/Count", 10, 1, 100},
        {"TreasureChallenge/AddKey/Count", 10, 1, 200},
        {"TreasureChallenge/BoxID/BoxID", 1, 1, 100},
        {"VideoSpin/Progress/Progress", ads.SpinVideoAdData.WatchedCount(), 0, 5},
        {"FreeCoins/Progress/Progress", ads.FreeCoinsAdData.WatchedCount(), 0, 3},
        {"Collect/AddCollect_Red/Count", 100, 1, 100000},
        {"Collect/AddCollect_Bomb/Count", 100, 1, 100000},
        {"Collect/AddCollect_Top/Count", 100, 1, 100000},
        {"Collect/AddCollect_Rainbow/Count", 100, 1, 100000},
        {"Collect/FinishCollectInTime/Count", 15, 1, 1000},
        {"Return/SetReturnDay/Count", 7, 1, 100},
        {"Return/AddUtcDayTime/Count", 86400, -1000000, 1000000},
        {"CardPack/OpenCardPack/Count", 1, 1, 5},
        {"CardPack/OpenCardPackNum/Count", 1, 1, 100},
        {"CardPack/AddUtcDayTime/Count", 86400, -9999999, 9999999},
        {"CardPack/CardGroupId/Count", 1, 1, kCardGroups},
        {"CardPack/CardGroupCardNum/Count", 1, 1, kCardsPerGroup},
        {"CardPack/SetCardType/Count", 1, 1, 2},
        {"CardPack/AddCardStar/Count", 100, 1, 100000},
    };
    // The map is keyed by the paths above, and the clamping limits of each row travel with it. The
    // whole path is needed, because names such as "Count" repeat in many groups.
    TestFields::BindNumbers(*this, _content, fields, _values);

    // A day without a record yet is replaced by a default one, so the three fields still have
    // something to start from.
    const DailyStats today = DataManager::Instance().GetGameStats().TodayStats.value_or(DailyStats());
    _mergeEnergyCost = today.MergeEnergyCost;
    _mergeOrderCount = today.MergeOrderCount;
    _levelTryCount = today.LevelTryCount;
    constexpr int kMostStats = 100000;
    TestFields::BindNumber(*this, _content->Child<InputField>("GameStats/MergeEnergyCost/Count"), _mergeEnergyCost, 0,
                           kMostStats);
    TestFields::BindNumber(*this, _content->Child<InputField>("GameStats/MergeOrderCount/Count"), _mergeOrderCount, 0,
                           kMostStats);
    TestFields::BindNumber(*this, _content->Child<InputField>("GameStats/LevelTryCount/Count"), _levelTryCount, 0,
                           kMostStats);
    ButtonManager::AddListener(_content->Child<ZDButton>("GameStats/MergeEnergyCost/Apply"),
                               Bind(this, &SystemTestLayer::GameStatsMergeEnergyCost));
    ButtonManager::AddListener(_content->Child<ZDButton>("GameStats/MergeOrderCount/Apply"),
                               Bind(this, &SystemTestLayer::GameStatsMergeOrderCount));
    ButtonManager::AddListener(_content->Child<ZDButton>("GameStats/LevelTryCount/Apply"),
                               Bind(this, &SystemTestLayer::GameStatsLevelTryCount));
}

void SystemTestLayer::BindRace() {
    // Two fields share one handler body and differ in their path and settings key. The key is
    // captured by value, as the pair is gone once the loop moves on.
    for (const auto& [path, key] :
         {std::pair{"Race/SetGmMinTime/LevelID", TestConstant::GmPlayLevelMinTime},
          std::pair{"Race/SetGmMinAfterTime/LevelID", TestConstant::GmPlayLevelMinTimeAfter}}) {
        const auto field = _content->Child<InputField>(path);
        field->SetText(ZDString::ToString(PlayerPrefs::GetInt(key)));
        field->OnEndEdit += Bind(this, [field, key](const std::string& text) {
            // Text that is no number is stored as 0. The field is then filled from the store, so
            // what it shows is what was kept.
            PlayerPrefs::SetInt(key, ZDString::IntValue(text, 0));
            field->SetText(ZDString::ToString(PlayerPrefs::GetInt(key)));
        });
    }
    RaceModule& race = RaceHome::Race();
    // The time shows only while the race is open and the airship's least time is not 0. In all
    // other cases the label reads as closed, an open race with no such time included.
    _content->Child<Text>("Race/ShowCurLevelMinTime/Text")
        ->SetText(race.IsOpen() && race.GetAirShipLevelMinTime() != 0
                      ? TestText("RaceLevelMinTime", race.GetLevelMinTime())
                      : TestText("RaceClosed"));
}

void SystemTestLayer::SetBoosterType() {
    const int index = _content->Child<DropDown>("Boosters/BoosterType")->Value();
    // The drop-down offers eight titles and the table has eleven values, so a normal choice lies
    // well inside. The test covers a negative index or a longer list of titles, and then the last
    // choice stays.
    if (index >= 0 && index < static_cast<int>(kBoosterValues.size())) {
        _selectedBooster = kBoosterValues[index];
    }
}

void SystemTestLayer::SetRoomID() {
    // Keeps the room's title and not its index, so the member depends on the tools' texts.
    _selectedRoom = TestText("Room." + std::to_string(_content->Child<DropDown>("Buildings/RoomIds")->Value()));
}

void SystemTestLayer::SetOfferName() {
    // The third title has index 2 and gives 503.
    _selectedOffer = kFirstOffer + _content->Child<DropDown>("Offer/ProductID")->Value();
}

void SystemTestLayer::GameStatsMergeEnergyCost() {
    DataManager::Instance().GetGameStats().Save();
}

void SystemTestLayer::GameStatsMergeOrderCount() {
    DataManager::Instance().GetGameStats().Save();
}

void SystemTestLayer::GameStatsLevelTryCount() {
    DataManager::Instance().GetGameStats().Save();
}

// Asks the config for the count at each call, so it has to be called again after the room list
// setting changes.
void SystemTestLayer::ShowRoomListLabel() {
    _content->Child<Text>("System/MatchRoomNum/Text")
        ->SetText(TestText("MatchRoomNum", RoomListConfig::Of(StoryBuildingType::Main).Count()));
}

// Binds the group's fields, flags and test group switches, then fills the labels. The parts that
// change a stored value write the label afterwards, because the label methods read the current
// data and take no value.
void SystemTestLayer::BindSystemGroup() {
    const Ref<GameObject> system = _content->Child("System");
    // The limits are 1 and 1851. The member already holds 1851 from Awake.
    TestFields::BindNumber(*this, system->Child<InputField>("UnlockLevel/Count"), _unlockLevelId, 1,
                           kMaxLevelCount + 1);
    TestFields::BindNumber(*this, system->Child<InputField>("AddCoins/Count"), _testCoins, 1, 100000);
    TestFields::BindNumber(*this, system->Child<InputField>("AddStars/Count"), _testStars, 1, 1000);
    TestFields::BindNumber(*this, system->Child<InputField>("UnlockArea/Count"), _testAreas, 1, 100);
    TestFields::BindNumber(*this, system->Child<InputField>("UnlockHelpArea/Count"), _testHelpAreas, 1, 100);
    const auto winStreak = system->Child<InputField>("SetWinStreak/Count");
    TestFields::BindNumber(*this, winStreak, _winStreakId, 0, 5);
    // Added after BindNumber has hung its own handler on the same field. This one ignores the text
    // and reads the member, so it relies on the member having been updated first.
    winStreak->OnEndEdit +=
        Bind(this, [this](const std::string&) { DataManager::CurrentUser().GmSetWinStreak(_winStreakId); });
    // One row of the table makes one switch: the button, its stored key, its label and the two
    // label texts. A new flag needs a row above and its two texts in the tools' table, with no
    // change here.
    for (const Flag& flag : kSystemFlags) {
        TestFields::BindFlag(*this, system->Child<ZDButton>(flag.toggle), flag.key,
                             system->Child<Text>(std::string(flag.toggle) + "/Text"),
                             TestText(std::string(flag.toggle) + ".On"), TestText(std::string(flag.toggle) + ".Off"));
    }
    ButtonManager::AddListener(
        system->Child<ZDButton>("ABTestGm"), Bind(this, [this] {
            ABTestData& groups = DataManager::CurrentUser().GetABTestData();
            // Switches between the two tags. Any tag other than the first, an unknown one
            // included, goes to the first.
            groups.ResetTag(groups.GetTag() == ABTestTag::AirDrop_A ? ABTestTag::AirDrop_B : ABTestTag::AirDrop_A);
            // The group is part of the user's data, so it is saved at once and the choice does not
            // depend on a later save.
            DataManager::SaveUserData();
            ShowABLabels();
        }));
    ButtonManager::AddListener(system->Child<ZDButton>("ABFuncTestGm"), Bind(this, [this] {
                                   ABTestData& groups = DataManager::CurrentUser().GetABTestData();
                                   // The same switch for the second group: whatever is not the
                                   // first setting becomes the first.
                                   groups.ResetABTestFunc(groups.GetABTestFunc() == ABTestFunc::MergeSailingConf_A
                                                              ? ABTestFunc::MergeSailingConf_B
                                                              : ABTestFunc::MergeSailingConf_A);
                                   DataManager::SaveUserData();
                                   ShowABLabels();
                               }));
    ButtonManager::AddListener(
        system->Child<ZDButton>("ABFunc3"), Bind(this, [this] {
            constexpr int kOldReward = 9;
            constexpr int kNewReward = 10;
            ABTestData& groups = DataManager::CurrentUser().GetABTestData();
            // Only 10 goes to 9; every other value goes to 10. From 3, for example, the first
            // click gives 10 and the second 9, and 3 is not reached again from here.
            groups.ResetABTestFunc3(static_cast<ABTestFunc3>(
                static_cast<int>(groups.GetABTestFunc3()) == kNewReward ? kOldReward : kNewReward));
            DataManager::SaveUserData();
            ShowABLabels();
        }));
    DataManager::CurrentUser().GetABTestData().GetABLevel();
    ShowABLabels();
    ButtonManager::AddListener(system->Child<ZDButton>("UpLog"), Bind(this, &SystemTestLayer::OnUpLog));
    ButtonManager::AddListener(system->Child<ZDButton>("ShowInterstitial"),
                               Bind(this, [] { DataManager::CurrentUser().GetAdData().TestAddInterstitialValue(); }));
    ButtonManager::AddListener(system->Child<ZDButton>("ResetWinStreakGuide"),
                               Bind(this, &SystemTestLayer::ResetMagicBoxGuide));
    ButtonManager::AddListener(system->Child<ZDButton>("MatchRoomNum"), Bind(this, [this] {
                                   // Flips the stored setting between 0 and 1: 0 gives 1, and 1
                                   // gives 2 % 2, which is 0. The label comes after the store, so
                                   // that the count is read under the new setting.
                                   PlayerPrefs::SetInt(TestConstant::GmRoomListNum,
                                                       (PlayerPrefs::GetInt(TestConstant::GmRoomListNum) + 1) % 2);
                                   ShowRoomListLabel();
                               }));
    ShowRoomListLabel();

    const auto abLevel = system->Child<DropDown>("ABTestLevel");
    abLevel->ClearOptions();
    abLevel->AddOptions({TestText("ABLevel.1"), TestText("ABLevel.2")});
    // Shows the current level without raising a change. Only the new level B maps to the second
    // option; any other level shows the first.
    abLevel->SetValueWithoutNotify(
        DataManager::CurrentUser().GetABTestData().GetABLevel() == ABTestLevel::LevelB_New ? 1 : 0);

    // Storing the level ends the application at once, with no save of its own.
    const auto gmLevel = system->Child<InputField>("SetGmLevel/Count");
    gmLevel->SetText(ZDString::ToString(kMaxLevelCount));
    gmLevel->OnEndEdit += Bind(this, [this, gmLevel](const std::string& text) {
        // The number is stored as typed, while the member below is held to 1 to 1851. An entry of
        // 5000 is stored and shown as 5000 but sets the unlock level to 1851; an entry that is no
        // number stores 0 and gives 1.
        PlayerPrefs::SetInt(TestConstant::GmLevel, ZDString::IntValue(text, 0));
        _unlockLevelId = std::clamp(ZDString::IntValue(text, 0), 1, kMaxLevelCount + 1);
        gmLevel->SetText(ZDString::ToString(PlayerPrefs::GetInt(TestConstant::GmLevel)));
        Application::Quit();
    });
}

// Reads all three groups again on each call, so any of the switches can use it without saying
// which one changed.
void SystemTestLayer::ShowABLabels() {
    ABTestData& groups = DataManager::CurrentUser().GetABTestData();
    const Ref<GameObject> system = _content->Child("System");
    system->Child<Text>("ABTestGm/Text")->SetText(TagName(groups.GetTag()));
    system->Child<Text>("ABFuncTestGm/Text")->SetText(FuncName(groups.GetABTestFunc()));
    system->Child<Text>("ABFunc3/Text")->SetText(Func3Name(groups.GetABTestFunc3()));
}

void SystemTestLayer::BindHelpGroup() {
    const Ref<GameObject> help = _content->Child("Help");
    // Works like the system flags, but its button and label lie under Help, so it is bound here
    // and not from their table.
    TestFields::BindFlag(*this, help->Child<ZDButton>("CloseCG"), TestConstant::GmCGFlag,
                         help->Child<Text>("CloseCG/Text"), TestText("CloseCG.On"), TestText("CloseCG.Off"));
    // Leaves the panel: the click loads the scene that starts the help story.
    ButtonManager::AddListener(help->Child<ZDButton>("PlayCG"),
                               Bind(this, [] { GameSceneManager::LoadScene(SceneParam(SceneType::HelpStart)); }));
    TestFields::BindNumber(*this, help->Child<InputField>("AddMagic/Count"), _testMagic, 1, 1000);
    ButtonManager::AddListener(help->Child<ZDButton>("SkipHelpGuide"), Bind(this, [] {
                                   DataManager::GetHelpData().GMSkipMergeGuide();
                                   DataManager::SaveUserData();
                                   DataManager::CurrentUser().SetPageIndex(1);
                               }));
}

void SystemTestLayer::BindMusic() {
    // Both drop-downs have five titles, with indexes 0 to 4 in their text keys.
    constexpr int kTitles = 5;
    for (const auto& [path, key, titles] : {std::tuple{"Music/MainType", TestConstant::MusicMainId, "MusicMain."},
                                            std::tuple{"Music/GameType", TestConstant::MusicGameId, "MusicGame."}}) {
        std::vector<std::string> options;
        options.reserve(kTitles);
        for (int index = 0; index < kTitles; ++index) {
            options.push_back(TestText(titles + std::to_string(index)));
        }
        const auto choice = _content->Child<DropDown>(path);
        choice->ClearOptions();
        choice->AddOptions(options);
        // Shows the stored choice without raising a change, so that opening the panel writes
        // nothing back.
        choice->SetValueWithoutNotify(PlayerPrefs::GetInt(key));
        // The index itself is what is stored, so the order of the titles is part of the setting's
        // meaning: moving a title would change what a stored number stands for.
        choice->OnValueChanged += Bind(this, [key](int index) { PlayerPrefs::SetInt(key, index); });
    }
}

void SystemTestLayer::Update() {
    _timer += Time::Delta();
    // The timer starts again from 0 and drops what is over, so a step from 0.98 to 1.03 seconds
    // begins the next wait at 0. The clocks read the time itself and so gather no error from this.
    if (_timer >= kClockInterval) {
        _timer = 0;
        ShowClocks();
    }
}

void SystemTestLayer::ShowClocks() {
    // Made once for both labels, so that they show the same moment.
    const std::string text = TestTime::ServerClockText();
    for (const Ref<Text>& label : {_timeLabel, _cardTimeLabel}) {
        if (label) {
            label->SetText(text);
        }
    }
}

void SystemTestLayer::OnCommand() {
    // The input field is looked up at each click, and without it the command button does nothing.
    if (const auto field = _content->Find<InputField>("AppCmd/CmdParams")) {
        RunCommand(field->GetText());
    }
}

// Matches the whole text exactly, with case and spaces counting: " clear" or "Clear" is no
// command. Text that fits no branch is ignored without a message.
void SystemTestLayer::RunCommand(const std::string& command) {
    if (command == "clear") {
        ClearAllData();
    } else if (command == "rmlog") {
        FileLog::ClearLog();
    } else if (command == "f5" || command == "f8" || command == "f10") {
        // The three names do the same thing: they set the protect flag and save the user's data.
        // "cf" takes the flag back and saves nothing more.
        PlayerPrefs::SetInt(kProtectFlag, 1);
        DataManager::SaveUserData();
    } else if (command == "cf") {
        PlayerPrefs::SetInt(kProtectFlag, 0);
    } else if (const std::vector<std::string> pieces = Strings::Split(command, ',');
               pieces.size() == 2 && pieces[0] == "z") {
        // "z,250" splits into "z" and "250" and stores 250. "z" alone or "z,1,2" has the wrong
        // number of pieces and changes nothing, while "z,abc" stores 0.
        PlayerPrefs::SetInt(kLerpTime, ZDString::IntValue(pieces[1], 0));
    }
}

// Deletes the saves first, then leaves the mark in the stored settings, which the deletion spares.
// The application has to end after that, because the running game was built on data that is gone.
void SystemTestLayer::ClearAllData() {
    SaveBackup::Clear();
    PlayerPrefs::SetInt(kDoClear, 1);
    ApplicationHelper::Quit();
}

void SystemTestLayer::OnBackup() {
    // The backup takes the name that the main menu keeps for the developer. Without one nothing
    // happens; a name that is not valid is refused by Backup with an error line.
    if (const std::string name = PlayerPrefs::GetString(MainMenuLayer::kEditorName); !name.empty()) {
        SaveBackup::Backup(name);
    }
}

void SystemTestLayer::OnRestore() {
    const std::string name = PlayerPrefs::GetString(MainMenuLayer::kEditorName);
    // An empty name is sorted out before Restore is called. Only a restore that went through sets
    // the mark and quits; after a refusal the saves are untouched and the game goes on.
    if (!name.empty() && SaveBackup::Restore(name)) {
        PlayerPrefs::SetInt(kDoClear, 1);
        ApplicationHelper::Quit();
    }
}

void SystemTestLayer::OnUpLog() {
    // The upload waits for an answer over several frames, so it runs as a routine and the click
    // returns at once.
    StartRoutine(UploadLog());
}

Routine SystemTestLayer::UploadLog() {
    const std::optional<std::string> log = FileLog::GetLog();
    // With no log to send, the routine ends before any request is made.
    if (!log) {
        co_return;
    }
    // Shared between the answer's handler and the wait below, so the flag stays alive for
    // whichever of them lasts longer.
    auto answered = std::make_shared<bool>(false);
    const LevelPost post{"runtime", LevelServer::SenderName(), *log};
    // Waits only if the upload was started; otherwise no answer would come and the wait would not
    // end. Any response ends it, as the handler does not look at the contents.
    if (LevelServer::Upload(post, Bind(this, [answered](const HttpResponse&) { *answered = true; }))) {
        co_await Until([answered] { return *answered; });
    }
}

}  // namespace Game::Tests
