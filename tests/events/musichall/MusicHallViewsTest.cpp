// The music hall's popups on the whole game: the success popup of a won round, and the end of the treasure on each
// page of the home screen.
#include "app/data/DataConstant.h"
#include "app/scenes/GameSceneManager.h"
#include "app/time/UtcTimeUtil.h"
#include "app/util/GameConstant.h"
#include "app/views/AlertManager.h"
#include "app/views/PrefabFile.h"
#include "assets/ResManager.h"
#include "economy/presentation/props/PropFactory.h"
#include "economy/shop/SellingView.h"
#include "engine/animation/Animation.h"
#include "events/musichall/MusicHallViews.h"
#include "events/musichall/MusicTreasureData.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/rooms/data/RoomData.h"
#include "home/scene/HomePage.h"
#include "home/scene/RoomParams.h"
#include "home/screen/HomeView.h"
#include "home/screen/MainView.h"
#include "match3/model/LevelConstant.h"
#include "match3/model/board/GameData.h"
#include "match3/scene/GameScene.h"
#include "playtest/Progress.h"
#include "playtest/events/EventPlugins.h"
#include "playtest/level/LevelPlayer.h"
#include "services/ads/AdData.h"
#include "support/HomeTest.h"

namespace Game {
namespace {

using Playtest::Driver;

constexpr const char* kShine = "Audio/Sounds/Common/star_shine";

MusicTreasureData& Treasure() {
    return MusicTreasureData::Current();
}

/// A player past the last level, with every other event's first popups behind them.
class MusicHallViews : public HomeTest {
protected:
    MusicHallViews() { Playtest::Progress::SkipTo(LevelConstant::MaxLevelCount + 1); }

    void SetUp() override {
        Start();
        Playtest::RegisterEventPlugins();
        Playtest::EventPlugins::SettleAll();
        Start();
    }

    int Shines() {
        return static_cast<int>(
            std::ranges::count(Play.GetHost().Audio.Played, kShine, &Host::SilentAudio::Voice::Key));
    }

    bool IsSounding(const std::string& key) {
        return std::ranges::any_of(Play.GetHost().Audio.Alive,
                                   [&](const auto& voice) { return voice.second.Key == key; });
    }

    /// Inside the hall, on page `page` of the home screen.
    void Inside(int page) {
        TreasureHelper::InitEndTime();
        Treasure().OpenMusicTreasure();
        Treasure().IsInTreasureRoom = true;
        DataManager::CurrentUser().SetPageIndex(page);
        DataManager::SaveUserData();
        Start();
    }
};

TEST_F(MusicHallViews, TheSuccessPopupTakesNoTapWhileTheKeyArrivesAndThenAsksForAnAdvert) {
    // Enough lost levels for an advertisement, and time to load one.
    for (int lost = 0; lost < 4; ++lost) {
        AdData::Current().AddInterstitialValue(LevelType::Main, 300, false, false);
    }
    Play.Wait(4);
    const Ref<TreasureSuccessView> view =
        AlertManager::Instance().PopView<TreasureSuccessView>(AlertType::TreasureSuccess);
    ASSERT_TRUE(view);
    Play.Wait(1);
    view->OnCloseClicked();
    EXPECT_TRUE(view->Node().IsActiveSelf()) << "the key is still arriving";
    EXPECT_TRUE(Journal("ads show").empty());
    Play.Wait(0.5f);
    EXPECT_EQ(Journal("ads show"), std::vector<std::string>{"ads show interstitial"});
    Play.TakeErrors();
}

// Shown again, the kept popup plays its opening anew. The first time it stays for its three shines, the second it is
// closed after the first, and shines no more.
TEST_F(MusicHallViews, TheSuccessPopupShinesThreeTimesAndItsClosingCutsTheSoundsShort) {
    for (const int opening : {1, 2}) {
        const int before = Shines();
        const Ref<TreasureSuccessView> view =
            AlertManager::Instance().PopView<TreasureSuccessView>(AlertType::TreasureSuccess);
        ASSERT_TRUE(view);
        const Ref<Animation> prompt = view->Find<Animation>("Container/Continueroot");
        // A shine 1 s after the key's arrival, and two more 3 s apart.
        const std::pair<float, int> times[] = {{2.2f, 0}, {0.2f, 1}, {2.8f, 1}, {0.2f, 2}, {2.8f, 2}, {0.2f, 3}};
        const int shown = opening == 1 ? 3 : 1;
        for (const auto& [seconds, shines] : times) {
            Play.Wait(seconds);
            EXPECT_EQ(Shines() - before, shines) << opening << " at " << seconds;
            if (shines == shown && seconds < 1) {
                break;
            }
        }
        EXPECT_TRUE(prompt && prompt->IsPlaying("Ani_Continue_Standby")) << opening;
        ASSERT_EQ(Play.GetHost().Audio.Played.back().Key, kShine);
        const Engine::AudioPort::VoiceId shine = Play.GetHost().Audio.LastVoice();
        view->OnCloseClicked();
        Play.Until("the popup to go", [&] { return !view->Node().IsActiveSelf(); });
        const std::vector<Engine::AudioPort::VoiceId>& stopped = Play.GetHost().Audio.Stopped;
        EXPECT_NE(std::ranges::find(stopped, shine), stopped.end()) << opening;
        Play.Wait(8);
        EXPECT_EQ(Shines() - before, shown) << opening;
    }
}

// The treasure's end leads back into the main house only from the house page; the help and town pages stay.
TEST_F(MusicHallViews, TheEndOfTheTreasureEntersTheMainHouseOnlyFromTheHousePage) {
    std::vector<RoomParams> entered;
    for (const int page : {GameConstant::TownViewIndex, GameConstant::HelpViewIndex, GameConstant::HomeViewIndex}) {
        Inside(page);
        Treasure().IsInfinityTime = false;
        Treasure().EndTime = UtcTimeUtil::Now() - 1;
        entered.clear();
        ZDEventCenter::Instance().AddListener(DataConstant::RoomEvent_Enter,
                                              SelfContained([&entered](const std::any& param) {
                                                  if (const auto* room = std::any_cast<RoomParams>(&param)) {
                                                      entered.push_back(*room);
                                                  }
                                              }));
        if (!Driver::Find("TreasureFinishView")) {
            AlertManager::Instance().PopView(AlertType::TreasureFinishView);
        }
        Play.UntilView("TreasureFinishView");
        Play.Wait(1);
        Play.Tap("TreasureFinishView/Container/Continue");
        Play.Until("the popup to go", [] { return !Driver::Find("TreasureFinishView"); });
        Play.Wait(1);
        EXPECT_FALSE(Treasure().IsOpenTreasure) << page;
        EXPECT_FALSE(Treasure().IsInTreasureRoom) << page;
        ASSERT_EQ(entered.size(), page == GameConstant::HomeViewIndex ? 1U : 0U) << page;
        if (!entered.empty()) {
            EXPECT_EQ(entered.front().BuildingType, StoryBuildingType::Main);
            EXPECT_EQ(entered.front().Source, EnterRoomSource::RoomListToHome);
        }
        EXPECT_EQ(DataManager::CurrentUser().HomePageIndex, page);
    }
}

TEST_F(MusicHallViews, TheHousesNextRoomIsOfferedOnlyOnceThePlayerIsOutsideTheHall) {
    constexpr int kEveryTask = 99;
    Playtest::Progress::EnterRoom(StoryBuildingType::Main, 1, kEveryTask);
    RoomData& room = DataManager::GetCurMainMaxRoom();
    room.ClaimReward();
    room.Save();
    Inside(GameConstant::HomeViewIndex);
    Play.Wait(4);
    EXPECT_FALSE(Driver::Find("UnlockNewRoomView")) << "the house's unlock is not shown over the hall";
    EXPECT_EQ(DataManager::CurrentUser().CurMainRoomId, 1) << "nor does the house move on behind it";

    Treasure().IsInTreasureRoom = false;
    DataManager::SaveUserData();
    Start();
    Play.UntilView("UnlockNewRoomView");
}

// In the hall the level button is hidden, and what a booster or energy would have flown to is the round's play button.
TEST_F(MusicHallViews, PropsFlyToTheRoundsPlayButtonInsideTheHall) {
    Inside(GameConstant::HomeViewIndex);
    const Ref<GameObject> play = PropFactory::FindFlyTarget(PropID::Bomb);
    ASSERT_TRUE(play);
    EXPECT_EQ(play->Name(), "PlayBtn");
    EXPECT_TRUE(play->IsActive());
    EXPECT_EQ(PropFactory::FindFlyPosition(PropID::MergeEnergy), play->Position());
    EXPECT_NE(PropFactory::FindFlyTarget(PropID::MergeEnergy), play) << "energy itself flies to its own icon";
}

// The landings that the home screen gives the reward layer: a booster on the round's button, merge items on the merge
// button's lock, and build coins too outside the town.
TEST_F(MusicHallViews, InsideTheHallPrizesFlyToTheRoundsButton) {
    Inside(GameConstant::HomeViewIndex);
    const Ref<HomeView> home = HomeView::Instance();
    ASSERT_TRUE(home);
    const Ref<GameObject> landing = home->GetPropFlyTF(PropID::Hammer);
    ASSERT_TRUE(landing);
    EXPECT_EQ(landing->Name(), "PlayBtn");
    EXPECT_EQ(landing->Parent()->Name(), "MusicBtnRoot");
    EXPECT_EQ(home->GetPropFlyTF(PropID::Merge_Scissors), home->MergeBtnTF());
    for (const PropID item : {PropID::Merge_Scissors, PropID::BuildGold}) {
        EXPECT_EQ(home->GetMergeFlyEndTF(item), home->MergeBtnTF()->Find("Lock")) << EnumName(item);
    }
}

// The doors of the hall take the whole screen: the tabs and the bars slide away before them, and come back after.
TEST_F(MusicHallViews, TheHomeInterfaceStepsAsideForTheDoors) {
    Play.Tap("MusicAreaButton");
    Play.UntilView("EnterMusicAreaView");
    EXPECT_TRUE(HomePage::Instance()->IsInMoveOut());
    Driver::Find("EnterMusicAreaView")->Get<BaseView>()->OnCloseClicked();
    Play.Until("the doors to go", [] { return !Driver::Find("EnterMusicAreaView"); });
    Play.Wait(1);
    EXPECT_FALSE(HomePage::Instance()->IsInMoveOut());
    EXPECT_FALSE(HomePage::Instance()->IsInMove());
}

// The bars at the top of the hall sell for its rounds, and the purchases are reported so.
TEST_F(MusicHallViews, InsideTheHallTheBarsSellForItsRounds) {
    Inside(GameConstant::HomeViewIndex);
    const Ref<HomeView> home = HomeView::Instance();
    ASSERT_TRUE(home);
    const struct {
        const char* bar;
        std::function<void()> open;
        const char* view;
        TAPayScene scene;
    } cases[] = {
        {"coins", [&] { home->OnTopButtonEvent(HomeButtonType::CoinBar); }, "ShopView", TAPayScene::TCCoinStore},
        {"merge shop", [&] { home->OnClickMergeShop(); }, "ShopView", TAPayScene::TCCoinStore},
        {"lives", [&] { home->OnTopButtonEvent(HomeButtonType::LifeBar); }, "BuyLifeView", TAPayScene::TCLifeStore},
    };
    for (const auto& [bar, open, view, scene] : cases) {
        SCOPED_TRACE(bar);
        open();
        Play.UntilView(view);
        const Ref<SellingView> store = Driver::Find(view)->Get<SellingView>();
        ASSERT_TRUE(store);
        EXPECT_EQ(store->PayScene(), scene);
        store->OnCloseClicked();
        Play.Until("the store to go", [view] { return !Driver::Find(view); });
    }
}

// A round loads the hall's success view and its key ahead, where a level of the house loads the common win's; and its
// analytics record counts the player's visits to the hall.
TEST_F(MusicHallViews, ARoundLoadsItsOwnSuccessAheadAndReportsTheVisit) {
    const auto isPrepared = [](AlertType view) {
        return ResManager::Instance().InstantiatesGroup.HasPreparing(PrefabFile::GetAlertPrefabFile(view));
    };
    const auto isLoading = [](const char* key) { return ResManager::Instance().TextAssetGroup.HasPreparing(key); };
    for (const bool inside : {true, false}) {
        SCOPED_TRACE(inside ? "a round" : "a level of the house");
        if (inside) {
            Inside(GameConstant::HomeViewIndex);
            Treasure().JoinNum = 3;
        }
        GameSceneManager::LoadScene(SceneParamPuzzle(GameData::ForCurrentLevel()));
        Play.UntilScene(SceneType::Puzzle);
        const GameData& level = Playtest::LevelPlayer::Scene().GetGameData();
        EXPECT_EQ(level.EventLevel.LevelType, inside ? TALevelType::TreasureChallenge : TALevelType::Main);
        EXPECT_EQ(level.EventLevel.JoinNum, inside ? 3 : 0);
        EXPECT_EQ(isPrepared(AlertType::TreasureSuccess), inside);
        EXPECT_EQ(isLoading("Musichall/key_game.bytes"), inside);
        EXPECT_EQ(isPrepared(AlertType::GameSuccess), !inside);
        EXPECT_EQ(isLoading("CommonWebp/magicwand_icon01.bytes"), !inside);
        EXPECT_TRUE(isPrepared(AlertType::LevelSuccess));
        Treasure().IsInTreasureRoom = false;
        DataManager::SaveUserData();
        Start();
    }
}

}  // namespace
}  // namespace Game
