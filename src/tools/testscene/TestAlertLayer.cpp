/*
 * Builds a list of buttons, one for each listed alert number, and opens the matching popup when a
 * button is pressed. Awake hides the template button and calls Reload, which clones it; a click
 * goes to OnTestAlertButtonPressed, which picks the view class by number and feeds it made-up
 * level data where the view needs some. Counters and the current prop and guide topic live in the
 * layer between presses, so pressing one button repeatedly walks through the variants of its
 * popup. Some of this state is shared by several buttons.
 */
#include "tools/testscene/TestAlertLayer.h"

#include "app/data/AppSettings.h"
#include "app/data/DataManager.h"
#include "app/views/AlertManager.h"
#include "app/views/PromptView.h"
#include "economy/presentation/popups/UnlockPropView.h"
#include "economy/shop/popups/BuyLifeView.h"
#include "economy/shop/popups/BuyPropView.h"
#include "economy/shop/popups/BuyResultViews.h"
#include "economy/shop/popups/DoubleCoinsView.h"
#include "events/album/CardHelper.h"
#include "events/album/CardPageView.h"
#include "events/race/RaceStartView.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "home/rooms/popups/AreaCompleteView.h"
#include "home/rooms/popups/EarnStartsView.h"
#include "home/screen/HomePopups.h"
#include "home/settings/AboutUsView.h"
#include "home/settings/LanguageView.h"
#include "home/settings/NameView.h"
#include "home/story/PlotOpenView.h"
#include "match3/model/board/GameData.h"
#include "match3/model/levelfile/GuideCfg.h"
#include "match3/model/levelfile/LevelCfg.h"
#include "match3/popups/Banners.h"
#include "match3/popups/ExtraMovesViews.h"
#include "match3/popups/GameSuccessView.h"
#include "match3/popups/LevelFailView.h"
#include "match3/popups/LevelView.h"
#include "match3/popups/PasueView.h"
#include "match3/popups/PlayOnView.h"
#include "match3/popups/QuitLevelView.h"
#include "match3/scene/guides/ElementGuideView.h"
#include "merge/energy/EnergyAssistView.h"
#include "services/consent/AdvertiseView.h"
#include "tools/editor/model/EditLevelManager.h"
#include "tools/testscene/TestText.h"

namespace Game::Tests {
namespace {

// The highest number of continues played into the test data; the cycle is 0, 1, 2, 3, 4 and then 0
// again.
constexpr int kMaxPlayOns = 4;
constexpr int kTestLevels = 1000;
constexpr int kBonusCoins = 50;
constexpr int kBoosterCount = 3;

/// The element topics whose guide has a number of its own; the others show guide 6.
constexpr std::array<std::pair<ElementGuideType, int>, 14> kGuideOfTopic{{
    {ElementGuideType::Grass, 9},
    {ElementGuideType::Cup, 13},
    {ElementGuideType::Speaker, 16},
    {ElementGuideType::Refrigerator, 21},
    {ElementGuideType::CandyBar, 31},
    {ElementGuideType::CrystalBall, 41},
    {ElementGuideType::Bear, 51},
    {ElementGuideType::Bush, 61},
    {ElementGuideType::Flower, 71},
    {ElementGuideType::Ice, 81},
    {ElementGuideType::Statue, 91},
    {ElementGuideType::Fireworks, 101},
    {ElementGuideType::ColoredBox, 121},
    {ElementGuideType::Safe, 151},
}};
constexpr int kOtherGuide = 6;

bool Between(int value, int first, int last) {
    return value >= first && value <= last;
}

}  // namespace

// Stores the type even when the button has no title; the text is written only if one is found.
void TestAlertButton::SetAlertType(Game::AlertType type) {
    _alertType = type;
    if (const auto title = TitleText()) {
        title->SetText(TestAlertName());
    }
}

Ref<Text> TestAlertButton::TitleText() {
    // The title is looked up on first use and then kept; a failed lookup is tried again at the
    // next call.
    if (!_titleText) {
        _titleText = Find<Text>("Title");
    }
    return _titleText;
}

std::string TestAlertButton::TestAlertName() const {
    // Type 1010 gives the key "Alert.1010". The existence check needs the "Test." prefix in front
    // of it, while TestText takes the key without it. A number without a text of its own gets the
    // "Alert.None" title.
    const std::string key = "Alert." + std::to_string(static_cast<int>(_alertType));
    return ZDLocalizedString::Instance().HasString("Test." + key, "TestText/TestText.xml") ? TestText(key)
                                                                                           : TestText("Alert.None");
}

// The order here is the order of the buttons. The list is also the gate for the last branch of
// OnTestAlertButtonPressed, so a popup that needs no special setup is added by its number alone.
const std::vector<int>& TestAlertLayer::Listed() {
    static const std::vector<int> kListed{
        1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1285, 1286, 1287, 1288, 1289, 1290, 1291, 1292, 1293,
        1294, 1295, 1296, 1020, 1021, 1022, 1023, 1024, 1025, 1030, 1031, 1032, 1014, 1015, 1016, 1201, 1202, 1208,
        1203, 1204, 1205, 1261, 1212, 1206, 1033, 1301, 1302, 1010, 1215, 1213, 1214, 1223, 1224, 1225, 1226, 1227,
        1228, 1281, 2019, 1318, 1343, 1235, 1276, 1277, 1245, 1252, 2021, 1363, 2048, 2049, 2050, 2051};
    return kListed;
}

void TestAlertLayer::Awake() {
    _testButtonsContainer = Child("ButtonsLayer/Viewport/Content");
    _testAlertButton = Child<TestAlertButton>("TestAlertButton");
    // The template stays hidden and serves only for cloning, which is why Reload activates its
    // copies itself.
    _testAlertButton->Node().SetActive(false);
    Reload();
}

void TestAlertLayer::Reload() {
    // Old buttons go first, so a repeated call does not double the list. The template is found
    // outside this container and survives.
    _testButtonsContainer->DestroyChildren();
    for (const int type : Listed()) {
        const Ref<GameObject> copy = _testAlertButton->Node().Clone(_testButtonsContainer);
        const auto button = copy->Get<TestAlertButton>();
        button->SetAlertType(static_cast<Game::AlertType>(type));
        copy->SetActive(true);
        // The number is captured by value, so each button keeps its own after the loop moves on.
        ButtonManager::AddListener(Ref<ZDButton>(button.Get()), Bind(this, [this, type] {
                                       OnTestAlertButtonPressed(static_cast<Game::AlertType>(type));
                                   }));
    }
}

std::shared_ptr<GameData> TestAlertLayer::CreateTestGameData(LevelDifficulty difficulty) {
    const int number = Random::Rules().Between(1, kTestLevels);
    // The level as the editor would open it (its saved copy first), copied, so that the difficulty set here never
    // reaches the level that the editor keeps and saves.
    const std::shared_ptr<LevelEditor::EditLevelCfg> edited =
        LevelEditor::EditLevelManager::Instance().GetLevelCfg(number);
    // Without an edited level, the configuration is built from the number alone; either way the
    // result is a separate object.
    const auto level =
        edited ? std::make_shared<LevelCfg>(static_cast<const LevelCfg&>(*edited)) : std::make_shared<LevelCfg>(number);
    level->Difficulty = difficulty;
    return std::make_shared<GameData>(level);
}

// Starts from a fresh random level and continues it _playOnNum times, so the popup sees a game
// that has already been continued that often.
std::shared_ptr<GameData> TestAlertLayer::ContinueTestData() const {
    std::shared_ptr<GameData> data = CreateTestGameData(LevelDifficulty::Normal);
    for (int i = 0; i < _playOnNum; ++i) {
        data->PlayOn();
    }
    return data;
}

void TestAlertLayer::NextPlayOn() {
    _playOnNum = _playOnNum + 1 > kMaxPlayOns ? 0 : _playOnNum + 1;
}

// Chooses by number: ranges and single types with their own setup come first, the plain listed
// ones last. The setup is skipped when PopView returns nothing.
void TestAlertLayer::OnTestAlertButtonPressed(Game::AlertType alertType) {
    AlertManager& alerts = AlertManager::Instance();
    const int type = static_cast<int>(alertType);
    if (Between(type, 1001, 1003)) {
        alerts.PopView<PasueView>(alertType);
    } else if (Between(type, 1004, 1006)) {
        alerts.PopView<QuitLevelView>(alertType);
    } else if (Between(type, 1007, 1009) || Between(type, 1285, 1292)) {
        if (const auto view = alerts.PopView<PlayOnView>(alertType)) {
            // Types 1007 to 1009 use the old look and 1285 to 1292 the new one; of these, 1289 and
            // above also show the ads variant, so 1286 is new without ads and 1290 new with them.
            view->Init(ContinueTestData(), type <= 1009 ? PlayOnUIType::Old : PlayOnUIType::New);
            if (type >= 1289) {
                view->GmShowAdsPlayOn();
            }
        }
        // Stands outside the check, so the count moves on even if no popup opened.
        NextPlayOn();
    } else if (Between(type, 1293, 1296)) {
        if (const auto view = alerts.PopView<ExtraMovesViews>(alertType)) {
            view->Init(CreateTestGameData(LevelDifficulty::Normal));
        }
    } else if (Between(type, 1020, 1022)) {
        if (const auto view = alerts.PopView<LevelView>(alertType)) {
            view->Init(CreateTestGameData(LevelDifficulty::Normal));
        }
    } else if (Between(type, 1023, 1025)) {
        if (const auto view = alerts.PopView<LevelFailView>(alertType)) {
            view->Init(CreateTestGameData(LevelDifficulty::Normal));
        }
    } else if (Between(type, 1030, 1032)) {
        if (const auto view = alerts.PopView<BuyPropView>(alertType)) {
            view->Init(testPropId, kBoosterCount);
            const int id = static_cast<int>(testPropId);
            // Picks the prop for the next press: an id from 13 to 19 jumps to Hammer, any other
            // goes up by one, and a result past Shuffle returns to RowCol. Id 13, for example, is
            // followed by Hammer, not 14.
            int next = Between(id, 13, 19) ? static_cast<int>(PropID::Hammer) : id + 1;
            if (next > static_cast<int>(PropID::Shuffle)) {
                next = static_cast<int>(PropID::RowCol);
            }
            testPropId = static_cast<PropID>(next);
        }
    } else if (Between(type, 1014, 1016)) {
        alerts.PopView<OutMoveView>(alertType);
    } else if (type == 1010) {
        if (const auto view = alerts.PopView<GameSuccessView>(alertType)) {
            const std::shared_ptr<GameData> data = CreateTestGameData(LevelDifficulty::Normal);
            // The coins go in before Init, so the view receives data that already holds the bonus.
            data->CoinReward.AddCount(kBonusCoins);
            view->Init(data);
        }
    } else if (type == 1226) {
        // This popup takes only ids 21 to 24 and shares testPropId with the purchase popup, which
        // may have left another id there. After 24 the value becomes 25, and this check turns it
        // into Hammer at the next press of this button.
        if (!Between(static_cast<int>(testPropId), 21, 24)) {
            testPropId = PropID::Hammer;
        }
        if (const auto view = alerts.PopView<UnlockPropView>(alertType)) {
            view->Init(testPropId, kBoosterCount);
            testPropId = static_cast<PropID>(static_cast<int>(testPropId) + 1);
        }
    } else if (type == 1228) {
        ++_openTimes;
        // The type is set before the popup opens: an odd count gives OK, an even one Update. The
        // card and race branches also raise _openTimes, so their presses shift this alternation.
        AdvertiseView::SetAlertType(_openTimes % 2 == 1 ? AdvertiseView::PersonalizedAdsType::OK
                                                        : AdvertiseView::PersonalizedAdsType::Update);
        alerts.PopView<AdvertiseView>(alertType);
    } else if (type == 2019) {
        // Has a counter of its own, so the two buttons alternate strictly from press to press.
        ++_energyAssistTimes;
        if (const auto view = alerts.PopView<EnergyAssistView>(alertType)) {
            if (_energyAssistTimes % 2 == 1) {
                view->ShowChangeAssistTypeBtn();
            } else {
                view->ShowStartBtn();
            }
        }
    } else if (type == 1318) {
        if (const auto view = alerts.PopView<CardPageView>(alertType)) {
            // The remainder plus one keeps the group between 1 and CardGroupNum: a count of 0
            // gives 1, and a count equal to CardGroupNum gives 1 again.
            view->SetCardStyle(CardType::Asia, _openTimes % CardHelper::CardGroupNum + 1);
        }
        ++_openTimes;
    } else if (type == 1245) {
        ++_openTimes;
        if (const auto view = alerts.PopView<RaceStartView>(alertType)) {
            view->GmWhitchBg(_openTimes);
        }
    } else if (type == 1033) {
        OpenElementGuide();
    } else if (std::ranges::find(Listed(), type) != Listed().end()) {
        // Listed types without a branch above open through the base class with no data; an
        // unlisted number is ignored.
        alerts.PopView<BaseView>(alertType);
    }
}

// Shows the first step of the guide for the current topic and prepares the next topic for when the
// popup closes.
void TestAlertLayer::OpenElementGuide() {
    const auto* const topic = std::ranges::find(kGuideOfTopic, testGuildType, &std::pair<ElementGuideType, int>::first);
    GuideStepCfg step;
    step.GuideID = topic != kGuideOfTopic.end() ? topic->second : kOtherGuide;
    step.StepID = 1;
    step.ElementGuide = testGuildType;
    const auto view = AlertManager::Instance().PopView<ElementGuideView>(Game::AlertType::ElementGuideView);
    if (!view) {
        return;
    }
    // The topic advances on closing, not on opening, and only while the language setting is
    // English; in any other language the next press shows the same topic again. If no popup
    // opened, it also stays.
    view->OnAlertDidDismiss += Bind(this, [this](BaseView*) {
        if (DataManager::SharedAppSettings().LanguageSetting() == ZDLanguageType::English) {
            const int next = static_cast<int>(testGuildType) + 1;
            // Past SeedBox the walk starts again at Box. A topic value of -1 would give 0, which
            // is also replaced by Box.
            testGuildType = next > static_cast<int>(ElementGuideType::SeedBox) || next == 0
                                ? ElementGuideType::Box
                                : static_cast<ElementGuideType>(next);
        }
    });
    view->Init(step);
}

}  // namespace Game::Tests
