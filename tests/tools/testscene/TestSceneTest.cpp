/*
 * Drives the developer's test scene in a running game and checks its panels, the level server's
 * uploads and the build position editor. The fixture starts the game, moves the progress forward,
 * and enters the scene by its button on home. The tests then tap, type and wait through the
 * playtest driver, and read the outcome from nodes, stored settings and written files. Where a
 * case is hard to reach by tapping, they call the panel's component directly. The last two tests
 * need no game and check date text and viewport sizes by plain function calls.
 */
#include "tools/testscene/TestMainScene.h"

#include <gmock/gmock.h>

#include "app/data/AppSettings.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/startup/AppLifeCycle.h"
#include "app/startup/ApplicationHelper.h"
#include "app/views/AlertManager.h"
#include "economy/wallet/PlayData.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/input/Screen.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/InputField.h"
#include "events/collect/MatchCollectData.h"
#include "framework/language/ZDLanguageManager.h"
#include "home/rooms/data/BuildConf.h"
#include "match3/scene/panels/BaseUIPanel.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"
#include "tools/LevelServer.h"
#include "tools/editor/build/BuildEditor.h"
#include "tools/editor/scene/LevelEditorScene.h"
#include "tools/testscene/MergeUIMgr.h"
#include "tools/testscene/ObjectPoolTest.h"
#include "tools/testscene/ResoulutionMgr.h"
#include "tools/testscene/TestAlertLayer.h"
#include "tools/testscene/TestLayerBase.h"
#include "tools/testscene/TestSmallEvents.h"
#include "tools/testscene/TestTime.h"
#include "tools/testscene/TestWeeklyMission.h"

namespace Game {
namespace {

using Tests::TestAlertLayer;
using Tests::TestMainScene;

/// parlow-tools, with the test scene entered from the developer's button on home.
class TestScene : public testing::Test {
protected:
    // The game starts in the initialiser, so it is there when SkipTo changes the progress, and the
    // progress is in place before home is awaited. Until waits for the menu itself to appear, and
    // the second after it gives the scene time to settle.
    TestScene() : Play(Playtest::Options{.Tools = true}) {
        constexpr int kSomeLevel = 23;
        Playtest::Progress::SkipTo(kSomeLevel);
        Play.UntilScene(SceneType::Room);
        Play.Tap("TestMainBtn");
        Play.Until("the test scene", [] { return Playtest::Driver::Find("TestMain/Root/MainMenuLayer") != nullptr; });
        Play.Wait(1);
    }

    // The result of Find is used unchecked, so call this only while the test scene is open.
    static TestMainScene& Scene() { return *Playtest::Driver::Find("TestMain")->Get<TestMainScene>(); }
    static bool BackShown() { return Playtest::Driver::Find("Root/TopUI/BackButton") != nullptr; }

    void CloseViews() {
        // One press may not clear every view, so it goes back again while one is left. The limit
        // of five keeps a view that ignores the press from holding the test for ever.
        for (int tries = 0; tries < 5 && AlertManager::Instance().IsHavePopView(); ++tries) {
            Play.Back();
            Play.Wait(1);
        }
    }

    Playtest::Driver Play;
};

TEST_F(TestScene, TheMenuStaysAtTheBottomAndOnlyAPanelAboveItShowsTheBackButton) {
    EXPECT_EQ(AppLifeCycle::Instance().CurScene, SceneType::TestEditor);
    // The menu is alone on the stack, so there is nothing to go back to.
    ASSERT_EQ(Scene().DisplayStack().size(), 1u);
    EXPECT_FALSE(BackShown());

    Play.Tap("Buttons/SystemTestLayer");
    Play.Wait(0.5);
    EXPECT_EQ(Scene().DisplayStack().size(), 2u);
    EXPECT_TRUE(BackShown());
    // The menu keeps its place at the front of the stack and is only switched off while the panel
    // covers it.
    EXPECT_FALSE(Scene().DisplayStack().front()->Node().IsActive());

    Play.Tap("Root/TopUI/BackButton");
    Play.Wait(0.5);
    EXPECT_EQ(Scene().DisplayStack().size(), 1u);
    EXPECT_TRUE(Scene().DisplayStack().front()->Node().IsActive());
    // At the menu, further presses must neither take it off the stack nor end the game.
    Play.Back();
    Play.Back();
    EXPECT_EQ(Scene().DisplayStack().size(), 1u);
    EXPECT_FALSE(BackShown());
    EXPECT_TRUE(Play.IsRunning());
}

TEST_F(TestScene, TheNameIsKeptAtEveryKeystrokeAndTheLanguageOnceChosen) {
    Play.Tap("NameField");
    Play.Type("ab");
    // The field has not been left yet, so the name cannot have waited for the end of the edit.
    EXPECT_EQ(PlayerPrefs::GetString("EditorName"), "ab");

    const auto language = Playtest::Driver::Find("Root/TopUI/Language")->Get<DropDown>();
    Play.Tap("Root/TopUI/Language");
    Play.Wait(0.5);
    // Items count from 0, so Item2 is the third. The list must keep the order of SupportLanguages,
    // as the chosen index is used for both.
    Play.Tap("Root/TopUI/Language/List/Item2");
    Play.Wait(0.5);
    EXPECT_EQ(language->Value(), 2);
    EXPECT_EQ(DataManager::SharedAppSettings().LanguageSetting(), ZDLanguageManager::Instance().SupportLanguages[2]);
    EXPECT_EQ(ZDLanguageManager::CurrentGameLanguage(), ZDLanguageManager::Instance().SupportLanguages[2]);
}

TEST_F(TestScene, APanelWithItsOwnTopBarShowsTheGameLanguageAndSetsTheChosenOne) {
    const auto& supported = ZDLanguageManager::Instance().SupportLanguages;
    // Stored before the panel exists, so the panel has to pick the language up by itself when it
    // starts.
    DataManager::SharedAppSettings().SetLanguageSetting(supported[1]);
    const Ref<GameObject> panel = GameObject::CreateRect("OwnBarPanel", Playtest::Driver::Find("TestMain/Root"));
    const Ref<GameObject> bar = GameObject::CreateRect("TopUI", panel);
    bar->Add<BaseUIPanel>();
    const Ref<DropDown> language = GameObject::CreateRect("Language", bar)->Add<DropDown>();
    // Added last, when the bar and its drop-down already hang below the panel and can be found.
    panel->Add<Tests::TestLayerBase>();
    Play.Wait(0.1);
    // The stored language is applied and selected.
    EXPECT_EQ(language->Options().size(), supported.size());
    EXPECT_EQ(language->Value(), 1);
    EXPECT_EQ(ZDLanguageManager::CurrentGameLanguage(), supported[1]);

    // A value set on the drop-down must reach both the stored setting and the language in use.
    language->SetValue(2);
    EXPECT_EQ(DataManager::SharedAppSettings().LanguageSetting(), supported[2]);
    EXPECT_EQ(ZDLanguageManager::CurrentGameLanguage(), supported[2]);
}

TEST_F(TestScene, EveryListedPopupOpensWithItsTestDataAndTheContinuesCycle) {
    Play.Tap("Buttons/TestAlertLayer");
    TestAlertLayer& alerts = *Playtest::Driver::Find("Root/TestAlertLayer")->Get<TestAlertLayer>();
    ASSERT_EQ(TestAlertLayer::Listed().size(), 70u);
    EXPECT_EQ(Playtest::Driver::Find("TestAlertLayer/ButtonsLayer/Viewport/Content")->Children().size(), 70u);
    // Calling the handler directly reaches all 70 entries without scrolling to their buttons. The
    // list of errors taken after the loop must hold one line, which shows that no other popup
    // reported one.
    for (const int type : TestAlertLayer::Listed()) {
        // Adds the entry's number to a failure message, which would otherwise not tell which popup
        // it came from.
        SCOPED_TRACE(type);
        alerts.OnTestAlertButtonPressed(static_cast<AlertType>(type));
        Play.Wait(1);
        EXPECT_TRUE(AlertManager::Instance().IsHavePopView());
        // A view left open would make the check of the next entry pass without its own popup.
        CloseViews();
    }
    // With no gem mission in this save the first mission view says so and stays empty.
    EXPECT_EQ(Play.TakeErrors(),
              std::vector<std::string>{"WeeklyMission1View: 找不到 Controller 或 WeeklyMissionGem 数据"});
    // Eleven continue offers were opened: the count of continues taken went round twice and on by one.
    EXPECT_EQ(alerts.PlayOnNum(), 11 % 5);
    // The consent, card page and race start entries move one shared count.
    EXPECT_EQ(alerts.OpenTimes(), 3);
}

TEST_F(TestScene, TheItemPanelOffersTheRewardsAndEightGroupsOfFiveProducers) {
    Play.Tap("Buttons/MergeItemGmLayer");
    Play.Wait(0.5);
    Tests::MergeUIMgr& items = *Tests::MergeUIMgr::Instance();
    // Group 0 holds the rewards and has no index list. Groups 1 to 8 have five producers each, so
    // group 8 begins at (8 - 1) * 5 = 35 and ends at 39.
    EXPECT_EQ(items.GetChessTypeGroupNum(), 9);
    EXPECT_FALSE(items.GetChessTypeGroupIndexList(0));
    EXPECT_EQ(items.GetChessTypeGroupIndexList(8), (std::vector<int>{35, 36, 37, 38, 39}));

    items.ShowCurChessTypeGM(0);
    ASSERT_EQ(items.OfferedTypes().size(), 24u);
    // The rewards open with an entry for no item, shown as 无.
    EXPECT_EQ(Tests::MergeUIMgr::GetChessNameByType(items.OfferedTypes().front()), "无");
    items.ShowCurChessTypeGM(8);
    EXPECT_EQ(items.OfferedTypes()[1], EChessType::Bathtub);
    EXPECT_EQ(Tests::MergeUIMgr::GetChessNameByType(static_cast<EChessType>(2040)), "婚礼牌");
    // A type without a name falls back to 未知, which means unknown.
    EXPECT_EQ(Tests::MergeUIMgr::GetChessNameByType(static_cast<EChessType>(4321)), "未知");

    // The level stays between 1 and 10: 0 ends as 1, and 11 tried after 10 leaves 10.
    items.SetChessLevel(0);
    EXPECT_EQ(items.ChosenLevel(), 1);
    items.SetChessLevel(10);
    items.SetChessLevel(11);
    EXPECT_EQ(items.ChosenLevel(), 10);
}

TEST_F(TestScene, TheLevelServerIsOffUntilAPlainHostIsSet) {
    // With no host set there is no address to send to, and Upload reports failure.
    EXPECT_FALSE(LevelServer::UploadUrl());
    EXPECT_FALSE(LevelServer::Upload({"runtime", "anna", "log"}));
    // Each of these would change the meaning of the address once put into it: a slash starts a
    // path, # a fragment, and @ ends a user name, while a space may not stand in a URL at all.
    for (const std::string host : {"evil.example/path?x=", "a b", "host#frag", "user@host"}) {
        Play.Set("level_server.host", host);
        EXPECT_FALSE(LevelServer::UploadUrl()) << host;
    }
    Play.Set("level_server.host", "192.168.1.20");
    EXPECT_EQ(LevelServer::UploadUrl(), "http://192.168.1.20:8002/file");
    // An IPv6 address needs brackets, or its own colons could not be told from the one before the
    // port.
    Play.Set("level_server.host", "fe80::1");
    EXPECT_EQ(LevelServer::UploadUrl(), "http://[fe80::1]:8002/file");
    // The host is still good here, so the refusal comes from the token: its line break would start
    // another header in the request.
    Play.Set("level_server.token", "abc\r\nX-Other: 1");
    EXPECT_FALSE(LevelServer::Upload({"runtime", "anna", "log"}));

    // The quote and the line break must be escaped in the JSON. Parsing the text back and getting
    // the same strings shows that they were.
    const std::optional<JsonData> sent = JsonData::Parse(LevelPost{"runtime", "an\"na", "line 1\nline 2"}.ToJson());
    ASSERT_TRUE(sent);
    EXPECT_EQ((*sent)["name"].AsString(), "an\"na");
    EXPECT_EQ((*sent)["content"].AsString(), "line 1\nline 2");
}

// Uploads come from the developer's name, and from the device while none is stored or the stored one is cleared.
TEST_F(TestScene, UploadsComeFromTheDevelopersNameOrElseFromTheDevice) {
    const std::string device = ApplicationHelper::GetDeviceID();
    ASSERT_FALSE(device.empty());
    PlayerPrefs::DeleteKey("EditorName");
    EXPECT_EQ(LevelServer::SenderName(), device);
    PlayerPrefs::SetString("EditorName", "anna");
    EXPECT_EQ(LevelServer::SenderName(), "anna");

    // With this host an upload ends up as a file below standin-levelserver in the data directory,
    // in a folder named after the sender.
    Play.Set("level_server.host", "loopback");
    PlayerPrefs::SetString("EditorName", "");
    EXPECT_EQ(LevelServer::SenderName(), device);
    LevelEditor::LevelEditorScene::UpToLevelServer(7, R"({"3":9})");
    // The file is looked for only after a short wait, which gives the upload time to finish.
    Play.Wait(0.2);
    EXPECT_EQ(Ports::Files().Read(Ports::Files().DataDirectory() + "/standin-levelserver/" + device + "/Level_7.json"),
              R"({"3":9})");
}

// The fragments burst from the middle of the panel and are still falling through the screen a second later.
TEST_F(TestScene, TheFragmentsBurstFromThePanelAndFallInSight) {
    Play.Tap("Buttons/DeviceToysLayer");
    Play.Wait(0.5);
    Play.Tap("DeviceToysLayer/Shatter/Explode");
    // Gives each body's height as a share of the screen's. A body beyond the left or right edge
    // gets -1, which fails both checks below, so one range covers both directions.
    const auto heights = [] {
        std::vector<float> shares;
        for (const Ref<Rigidbody2D>& body : World::FindAll<Rigidbody2D>()) {
            const Vec3 point = Camera::Main()->WorldToScreenPoint(body->Node().Position());
            const bool across = point.x >= 0 && point.x <= Screen::Size().x;
            shares.push_back(across ? point.y / Screen::Size().y : -1);
        }
        return shares;
    };
    // Each passes on an empty list, so the number of bodies is checked first.
    ASSERT_EQ(heights().size(), 6u);
    EXPECT_THAT(heights(), testing::Each(testing::Gt(0.4f)));
    Play.Wait(1);
    EXPECT_THAT(heights(), testing::Each(testing::AllOf(testing::Gt(0.f), testing::Lt(1.f))));
}

// The play information shows what the level being played has gathered for the collect event.
TEST_F(TestScene, ThePlayInformationShowsTheLevelsCollectCounts) {
    auto& level = DataManager::CurrentUser().GetPlayData().EventRecords.Get<MatchCollectData>();
    // Four different numbers, so a line that read the wrong counter would show it. The rainbow
    // value appears under 灯球, the light ball.
    level.RedCount = 7;
    level.BombValue = 3;
    level.TopCount = 2;
    level.RainbowValue = 1;
    Play.Tap("Buttons/DeviceInfoLayer");
    Play.Wait(0.5);
    Play.Tap("DeviceInfoLayer/PlayInfo/Collect");
    EXPECT_EQ(Playtest::Driver::Find("DeviceInfoLayer/PlayInfo/Text")->Get<Text>()->GetText(),
              "  红色: 7\n  炸弹: 3\n  陀螺: 2\n  灯球: 1\n");
}

// The window's sizes are over the panel and take a tap.
TEST_F(TestScene, TheResolutionPanelAsksTheWindowForASize) {
    Play.Tap("Buttons/ResolutionLayer");
    Play.Wait(0.5);
    Play.Tap("ResolutionLayer/Window/800*480");
    // The button names the long side first but the window stands upright, so 800*480 gives a width
    // of 480 and a height of 800.
    EXPECT_EQ(Screen::Size(), Vec2(480, 800));
    // Past the guard that drops a second tap within a fifth of a second.
    Play.Wait(0.3f);
    Play.Tap("ResolutionLayer/Window/1920*1080");
    EXPECT_EQ(Screen::Size(), Vec2(1080, 1920));
}

// The event panels keep their numbers in range and show what they read; only the final player number is stored.
TEST_F(TestScene, TheEventPanelsKeepTheirNumbersAndShowWhatTheyRead) {
    // Acts as a player who types and leaves the field. The handler of OnEndEdit may put a
    // corrected number into the field, so the text is read only after it has run.
    const auto enter = [](const std::string& field, const std::string& text) {
        const auto input = Playtest::Driver::Find(field)->Get<InputField>();
        input->SetText(text);
        input->OnEndEdit.Run(text);
        return input->GetText();
    };
    const auto label = [](const std::string& path) { return Playtest::Driver::Find(path)->Get<Text>()->GetText(); };
    Play.Tap("Buttons/PiggyBankTestLayer");
    Play.Wait(0.5);
    // The first pair of a row is the field and the typed text; of the second pair only the shown
    // text is read. "abc" is no number and ends as 1, while 250000 is cut to 100000.
    const std::pair<const char*, const char*> offers[][2] = {
        {{"AddPiggyGold", "abc"}, {"AddPiggyGold", "1"}}, {{"AddPiggyGold", "250000"}, {"AddPiggyGold", "100000"}},
        {{"SetSpecialPackLevel", "0"}, {"", "1"}},        {{"SetNewYearGiftLevel", "9"}, {"", "2"}},
        {{"SetWeekendUIType", "7"}, {"", "4"}},           {{"SetFinishValentine", "2000000"}, {"", "1000000"}},
    };
    for (const auto& [typed, shown] : offers) {
        EXPECT_EQ(enter(std::string("PiggyBankTestLayer/Container/Viewport/Content/System/") + typed.first + "/Count",
                        typed.second),
                  shown.second)
            << typed.first;
    }
    // The label says 未开启, not open, as no weekend event is running in this save.
    EXPECT_EQ(label("System/Weekend/NormalType/Text"), "未开启");
    // The buttons for the next panel are on the menu, so each panel is left before the next tap.
    Play.Back();
    Play.Tap("Buttons/QuestTestLayer");
    Play.Wait(0.5);
    const std::string quest = "QuestTestLayer/Container/Viewport/Content/System/";
    // Numbers out of range go to the nearest end: -5 rises to -1, 1 to 3, and 150 falls to 100.
    EXPECT_EQ(enter(quest + "SetPlayOnNum/Count", "-5"), "-1");
    EXPECT_EQ(enter(quest + "SetTimeFInsih/Count", "1"), "3");
    EXPECT_EQ(enter(quest + "SetFinalOtherNum/Count", "150"), "100");
    // The corrected 100 is stored, not the 150 that was typed.
    EXPECT_EQ(PlayerPrefs::GetInt("GM:QuestFinalNum"), 100);
    // 0 counts as no number chosen, and the field then reads 未设置, not set.
    EXPECT_EQ(enter(quest + "SetFinalOtherNum/Count", "0"), "未设置");
    EXPECT_EQ(label(quest + "LevelAndRemain"), "未开启");
    Play.Back();
    Play.Tap("Buttons/TreasureTestLayer");
    Play.Wait(0.5);
    EXPECT_EQ(enter("TreasureTestLayer/Container/Viewport/Content/System/AddKey/Count", "500"), "100");
    const auto lightBall = Playtest::Driver::Find("System/SuperLightBall")->Get<Tests::TestSuperLightBall>();
    EXPECT_EQ(label("System/SuperLightBall/SetEndTime/Text"), "超级灯球(开)");
    // The flag is changed without the panel's knowledge, so the button has to be told to read it
    // again. Its text goes from 开, on, to 关, off.
    PlayerPrefs::SetInt("PL:CloseSuperLightBall", 1);
    lightBall->UpdateOnOffBtn();
    EXPECT_EQ(label("System/SuperLightBall/SetEndTime/Text"), "超级灯球(关)");
    Play.Back();
    // Below level 81 the weekly mission line keeps the layout's text.
    Play.Tap("Buttons/TestTimeLayer");
    Play.Wait(0.5);
    EXPECT_EQ(label("WeeklyMissionInfo/Text"), "周任务未开启");
    const auto chooser = Playtest::Driver::Find("TestTimeLayer/WeeklyMission")->Get<Tests::TestWeeklyMission>();
    chooser->OnMissionTaskChanged(7);
    EXPECT_EQ(chooser->SelectedTaskType(), WeeklyMission::WeeklyMissionTaskType::ConsumeEnergy);
    // Choice 14 selects nothing, so the task type picked by 7 stays.
    chooser->OnMissionTaskChanged(14);
    EXPECT_EQ(chooser->SelectedTaskType(), WeeklyMission::WeeklyMissionTaskType::ConsumeEnergy);
}

// A room opens on its shipped positions, takes no more markers than it has tasks, and saves where its house reads.
TEST_F(TestScene, TheBuildPositionEditorPlacesOneMarkerATaskAndSavesThem) {
    // The host and the name decide where the upload lands, so both are set before the editor
    // opens.
    Play.Set("level_server.host", "loopback");
    PlayerPrefs::SetString("EditorName", "anna");
    TestMainScene::TestBuildEditor();
    // Instance is null until the editor has opened, and it is dereferenced below.
    Play.Until("the build-position editor", [] { return LevelEditor::BuildEditor::Instance() != nullptr; });
    Play.Wait(1);
    LevelEditor::BuildEditor& editor = *LevelEditor::BuildEditor::Instance();
    editor.ShowSceneBg(4, LevelEditor::EditorSceneType::Help);
    Play.Wait(0.5);
    auto& view = *Playtest::Driver::Find("Panel/EditorBuildRoom")->Get<LevelEditor::EditorBuildView>();
    const int shipped = static_cast<int>(editor.GetBuildConf().BuildPos.size());
    ASSERT_GT(view.MaxPosItemCount(), 0);
    EXPECT_EQ(view.PosItemCount(), shipped);
    // Presses at the maximum must add nothing. Thirty on top of the shipped markers has to be
    // enough to reach the maximum, so raise it if the room ever gets many more tasks.
    for (int press = 0; press < 30; ++press) {
        view.AddPosItem();
    }
    EXPECT_EQ(view.PosItemCount(), view.MaxPosItemCount());
    // Saving one marker fewer than the maximum shows that the file holds the present markers and
    // not simply a full set.
    view.SubPosItem();
    view.Save();
    Play.Wait(0.5);
    FileSystem& files = Ports::Files();
    const auto saved = BuildConf::FromText(files.Read(files.DataDirectory() + "/HelpBuildPos/room_4.txt").value_or(""));
    ASSERT_TRUE(saved);
    EXPECT_EQ(static_cast<int>(saved->BuildPos.size()), view.MaxPosItemCount() - 1);
    // Save writes the positions locally and also uploads them, and both texts must be the same.
    EXPECT_EQ(files.Read(files.DataDirectory() + "/standin-levelserver/anna/room_4"), saved->ToText());
    // Opened again, the room shows what the house ships, not what was saved.
    editor.ShowChoice();
    editor.ShowSceneBg(4, LevelEditor::EditorSceneType::Help);
    Play.Wait(0.5);
    EXPECT_EQ(view.PosItemCount(), shipped);
    // The loop presses once more than there are markers, so the last press meets an empty room and
    // the count must stay at 0.
    for (int press = 0; press <= shipped; ++press) {
        view.SubPosItem();
    }
    EXPECT_EQ(view.PosItemCount(), 0);
}

TEST_F(TestScene, ThePoolParksTenAndReleasesTheEleventh) {
    Play.Tap("Buttons/DeviceToysLayer");
    Play.Wait(0.5);
    Tests::ObjectPoolTest& pool = *Playtest::Driver::Find("Pool")->Get<Tests::ObjectPoolTest>();
    // Nothing is out yet, so this must change nothing; the count of 11 below would be off
    // otherwise.
    pool.Recycle();
    for (int i = 0; i < 11; ++i) {
        pool.Spawn();
    }
    EXPECT_EQ(pool.OutCount(), 11);
    // All eleven go back, but the pool keeps only kMaxParked of them, and the released one must
    // not stay in the count of those out.
    for (int i = 0; i < 11; ++i) {
        pool.Recycle();
    }
    EXPECT_EQ(pool.ParkedCount(), Tests::ObjectPoolTest::kMaxParked);
    EXPECT_EQ(pool.OutCount(), 0);
    // A parked object is used again before a new one is made, so one fewer stays parked.
    pool.Spawn();
    EXPECT_EQ(pool.ParkedCount(), Tests::ObjectPoolTest::kMaxParked - 1);
    EXPECT_TRUE(Playtest::Driver::Find("Pool/parentTrans/Obj: 11"));
}

TEST(TestClock, APatternPadsEachFieldToItsLetters) {
    using Tests::TestTime;
    EXPECT_EQ(TestTime::FormatDate({2026, 1, 2, 3, 4, 5}, TestTime::kClockFormat), "2026-01-02 03:04:05");
    // The year 987 gets a leading zero because its field has four letters.
    EXPECT_EQ(TestTime::FormatDate({987, 12, 31, 23, 59, 9}, TestTime::kClockFormat), "0987-12-31 23:59:09");
    // A lone y is not a year field and stays as written, like the dots and the space.
    EXPECT_EQ(TestTime::FormatDate({2026, 7, 8}, "dd.MM. y"), "08.07. y");
}

TEST(Resolution, ATargetNarrowsTheViewportToItsShapeAndPicksTheCanvasMatch) {
    // At full width the height is 1080 * 800 / 480 = 1800 of the screen's 2340. The remaining 540
    // is split evenly, so the viewport starts 270 / 2340 from the edge.
    const Rect tall = Tests::ResolutionAdapter::ViewportFor(480, 800, {1080, 2340});
    EXPECT_FLOAT_EQ(tall.Width(), 1);
    EXPECT_NEAR(tall.Height(), 1800.0f / 2340, 1e-5);
    EXPECT_NEAR(tall.min.y, (1 - 1800.0f / 2340) / 2, 1e-5);
    // On a square screen the height is the limit, and the width is 1080 / 1920 = 0.5625 of it.
    const Rect wide = Tests::ResolutionAdapter::ViewportFor(1080, 1920, {1080, 1080});
    EXPECT_FLOAT_EQ(wide.Height(), 1);
    EXPECT_NEAR(wide.Width(), 0.5625f, 1e-5);
    // 540 by 960 has the same shape as 1080 by 1920, so nothing is cut off and the viewport fills
    // the screen.
    const Rect same = Tests::ResolutionAdapter::ViewportFor(540, 960, {1080, 1920});
    EXPECT_EQ(same.min, Vec2(0));
    EXPECT_EQ(same.max, Vec2(1));
}

}  // namespace
}  // namespace Game
