#include "app/config/ConfigManager.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/views/AlertManager.h"
#include "app/views/BaseView.h"
#include "app/views/EventSystemHelper.h"
#include "economy/presentation/tips/RewardsTip.h"
#include "economy/wallet/BagData.h"
#include "engine/animation/Skeleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "home/help/HelpData.h"
#include "home/rooms/HouseFlow.h"
#include "home/rooms/build/BuildItem.h"
#include "home/rooms/build/BuildView.h"
#include "home/rooms/data/RoomData.h"
#include "home/rooms/data/RoomListConfig.h"
#include "home/rooms/popups/BuildGiftView.h"
#include "home/rooms/popups/UnlockNewRoomView.h"
#include "home/scene/HomePage.h"
#include "home/story/PlotView.h"
#include "home/story/StoryData.h"
#include "home/tasks/ControllerManager.h"
#include "playtest/Driver.h"
#include "playtest/Inspector.h"
#include "playtest/Progress.h"
#include "playtest/gallery/LayoutPieces.h"

namespace Game {
namespace {

using enum StoryBuildingType;
using Playtest::Driver;
/// Whether it is a rescue, and its number.
using Room = std::tuple<bool, int>;

constexpr int kPlenty = 500;

bool IsLocked() {
    return !EventSystemHelper::Instance()->IsEventSystemEnable();
}

bool IsReady(const std::string& viewName) {
    const Ref<GameObject> view = Driver::Find(viewName);
    return view && view->Get<BaseView>() && view->Get<BaseView>()->IsButtonEnable();
}

/// A player with full pockets, at the door of an untouched room. Any error that the game logs meanwhile fails it.
class EveryRoom : public testing::TestWithParam<Room>, public Trackable {
protected:
    EveryRoom() {
        Log::OnMessage() += Bind(this, [this](Log::Level level, std::string_view message) {
            if (level >= Log::Level::Error) {
                errors.emplace_back(message);
            }
        });
        Playtest::Progress::SkipTo(5);
        Playtest::Progress::EnterRoom(house, roomId, 0);
        if (house == Help && roomId == 1) {
            // Skipping ahead has finished the tutorial's rescue.
            for (const int taskId : room().Tasks().Keys()) {
                room().GetTaskData(taskId)->Status = taskId == 1 ? TaskStatus::Unlocked : TaskStatus::Locking;
            }
            room().IsFinishLastPlot = room().DidClaimReward = false;
            room().Save();
        }
        DataManager::GetBagData().Add(room().Currency(), kPlenty);
    }

    RoomData& room() const {
        return house == Help ? DataManager::GetHelpRoomData(house, 1, roomId)
                             : DataManager::GetRoomData(house, 1, roomId);
    }

    void Build(const std::string& view, int taskId) {
        game.Tap(fmt::format("{}/Task{}", view, taskId));
        if (house == Main) {
            game.Until("the chooser", [&] { return Driver::Find("SkinRoot") && IsReady(view); });
            game.Tap(fmt::format("Skin{}", SkinFor(taskId)));
            game.Wait(0.5f);
            game.Tap("SkinRoot/OK");
        }
        if (room().GetRoomConfig().GetSlot(taskId) > 0) {
            game.UntilView("PlotView");
            game.Tap("PlotView/SkipBtn");
        }
        game.Until("the build",
                   [&] { return room().TaskIsCompleted(taskId) && (IsReady(view) || !Driver::Find(view)); });
    }

    int SkinFor(int taskId) const {
        return house == Help || room().GetRoomConfig().IsAdsBuilding(taskId) ? 1 : 1 + taskId % 3;
    }

    std::vector<std::string> errors;
    Driver game;
    const StoryBuildingType house = std::get<0>(GetParam()) ? Help : Main;
    const int roomId = std::get<1>(GetParam());
};

TEST_P(EveryRoom, IsBuiltToItsEndAndPaysItsGiftOnce) {
    const std::string view = house == Help ? "HelpBuildView" : "BuildView";
    const RoomConfig& tasks = room().GetRoomConfig();
    ASSERT_GT(tasks.GetSlot(tasks.GetLastNodeId()), 0) << "the last task has no plot";
    ASSERT_GE(room().ListRow().Rewards.size(), 2u);
    const int funds = DataManager::GetBagData().GetPropCount(room().Currency());
    const int coins = DataManager::GetBagData().GetPropCount(PropID::Gold);
    int spent = room().ListRow().ClearStar;

    game.UntilScene(SceneType::Room);
    game.Tap(house == Help ? "HelpBuildBtn" : "BuildBtn");
    game.Until("the view", [&] { return IsReady(view); });
    if (room().NeedsClearing()) {
        game.Tap("ClearButton");
        game.Until("the clearing", [&] { return room().IsFinishClear && IsReady(view); });
    }
    for (int built = 0; built < room().TaskCount(); ++built) {
        ASSERT_TRUE(tasks.GetItemConfig(built + 1)) << "ids must run from 1";
        const std::vector<TaskData> all = room().Tasks().Values();
        const auto open = std::ranges::find_if(all, &TaskData::IsOpen);
        ASSERT_NE(open, all.end()) << "no task is open after " << built;
        Build(view, open->TaskID);
        spent += tasks.GetCost(open->TaskID);
    }
    game.Wait(2.5f);
    game.Tap(Vec2(540, 200));
    game.Until("the gift", [&] { return room().DidClaimReward; });

    game.Kill();
    game.Restart();
    EXPECT_TRUE(room().CheckCompletedAllTasks() && room().DidClaimReward && room().IsFinishLastPlot);
    EXPECT_EQ(room().GetSlotData(1)->SelectedSkinID, SkinFor(1));
    EXPECT_EQ(DataManager::GetBagData().GetPropCount(room().Currency()), funds - spent);
    EXPECT_EQ(DataManager::GetBagData().GetPropCount(PropID::Gold), coins + room().ListRow().Rewards[1]);
    EXPECT_EQ(errors, std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Main, EveryRoom, testing::Combine(testing::Values(false), testing::Range(1, 14)));
INSTANTIATE_TEST_SUITE_P(Help, EveryRoom, testing::Combine(testing::Values(true), testing::Range(1, 16)));

/// The scene events that building posts, task by task.
class SceneCues : public EveryRoom {
protected:
    SceneCues() {
        for (const char* name : kCues) {
            ZDEventCenter::Instance().AddListener(name, Bind(this, [this, name] { heard.emplace_back(name); }));
        }
    }

    static constexpr const char* kCues[] = {"HelpScene_KidLayToSit", "HelpScene_AnneHappy", "HelpScene_RoleHappy",
                                            "HelpScene7_Step4", "HelpScene7_ShowRoleAni"};
    std::vector<std::string> heard;
};

TEST_P(SceneCues, FollowTheTasksThatAreBuilt) {
    using Cues = std::vector<std::string>;
    const std::map<std::pair<int, int>, Cues> expected = {
        {{1, 1}, {"HelpScene_AnneHappy", "HelpScene_RoleHappy"}},
        {{1, 6}, {"HelpScene_KidLayToSit", "HelpScene_RoleHappy"}},
        {{1, 12}, {"HelpScene_RoleHappy"}},
        {{7, 4}, {"HelpScene7_Step4", "HelpScene7_ShowRoleAni", "HelpScene_RoleHappy"}},
    };
    game.UntilScene(SceneType::Room);
    game.Tap("HelpBuildBtn");
    game.Until("the view", [&] { return IsReady("HelpBuildView"); });
    for (int taskId = 1; taskId <= room().TaskCount(); ++taskId) {
        heard.clear();
        Build("HelpBuildView", taskId);
        if (const auto cues = expected.find({roomId, taskId}); cues != expected.end()) {
            EXPECT_EQ(heard, cues->second) << taskId;
        }
        if (taskId == (roomId == 1 ? 12 : 4)) {
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rescues, SceneCues, testing::Values(Room{true, 1}, Room{true, 7}));

using FirstRescue = EveryRoom;

// The cheer and the opening move are shorter than the time before the figure settles: they go round until it does.
TEST_P(FirstRescue, ItsPeopleMoveUntilTheySettle) {
    game.UntilScene(SceneType::Room);
    const struct {
        const char* cue;
        const char* part;
        const char* move;
        float seconds;
        const char* rest;
    } cases[] = {{"HelpScene_AnneHappy", "Adult_old", "Happy", 2.8f, "Standby"},
                 {"HelpScene_OpenAni", "Adult_old", "Open", 4, "Standby"},
                 {"HelpScene_OpenAni", "Kid_lay", "Open", 4, "Sad"}};
    for (const auto& [cue, part, move, seconds, rest] : cases) {
        SCOPED_TRACE(fmt::format("{} on {}", cue, part));
        const Ref<Skeleton> figure = Driver::Find(part)->Get<Skeleton>();
        ASSERT_TRUE(figure);
        ZDEventCenter::Instance().PostEvent(cue);
        game.Wait(seconds - 0.35f);
        EXPECT_TRUE(figure->IsPlaying(move)) << figure->CurrentName();
        const float moment = figure->CurrentTime();
        game.Wait(0.1f);
        EXPECT_NE(figure->CurrentTime(), moment) << "the figure stands still on the last frame of its move";
        game.Wait(0.5f);
        EXPECT_TRUE(figure->IsPlaying(rest)) << figure->CurrentName();
    }
}

INSTANTIATE_TEST_SUITE_P(Rescues, FirstRescue, testing::Values(Room{true, 1}));

TEST(Houses, TheStoryStaysAtTheLastRoom) {
    for (const StoryBuildingType house : {Main, Help}) {
        SCOPED_TRACE(house == Help ? "rescues" : "house");
        Driver game;
        Playtest::Progress::SkipTo(5);
        const int last = RoomListConfig::Of(house).Count();
        Playtest::Progress::EnterRoom(house, last, kPlenty);
        game.UntilScene(SceneType::Room);
        const bool isHelp = house == Help;
        AlertManager::Instance().PopView(isHelp ? AlertType::HelpUnlockNewRoomView : AlertType::UnlockNewRoomView);
        game.UntilView(isHelp ? "HelpUnlockNewRoomView" : "UnlockNewRoomView");
        game.Tap("Container/PlayBtn");
        game.Wait(3);
        const UserData& user = DataManager::CurrentUser();
        EXPECT_EQ(isHelp ? user.GetHelpData().UnlockedRoomID : DataManager::GetStoryData().RoomID, last);
        EXPECT_EQ(isHelp ? user.GetHelpData().RoomID : user.CurMainRoomId, last);
        EXPECT_EQ(isHelp ? user.CurHelpRoomId : user.CurMainRoomId, last);
        EXPECT_FALSE(HomePage::Instance()->IsInMoveOut()) << "the home screen came back";
    }
}

Routine PlayPlot(int plotId, bool* isOver) {
    co_await PlotView::Play(Main, 1, plotId);
    *isOver = true;
}

TEST(Houses, AMissingPlotGoesOn) {
    for (const int plotId : {0, 99}) {
        SCOPED_TRACE(plotId);
        Driver game;
        Playtest::Progress::SkipTo(5);
        game.UntilScene(SceneType::Room);
        bool isOver = false;
        HomePage::Instance()->StartRoutine(PlayPlot(plotId, &isOver));
        EXPECT_EQ(Log::TakeFaults().size(), plotId == 0 ? 0u : 1u) << "a plot without a table is a content error";
        game.Wait(3);
        EXPECT_TRUE(isOver);
        EXPECT_FALSE(Driver::Find("PlotView"));
    }
}

/// Taps through the plot until its thought is on the screen, and waits for the thought to be typed out.
void TapToTheThought(Driver& game) {
    constexpr int kMostSteps = 12;
    for (int step = 0; step < kMostSteps && !Driver::Find("PlotView/MentalBg"); ++step) {
        game.Wait(1.5f);
        game.Tap("PlotView/Tap");
    }
    game.Wait(3);
}

TEST(Houses, EveryThoughtOfTheStoryIsReadOverThePeopleOnTheStage) {
    constexpr int kPlotsOfARoom = 4;
    Driver game;
    Playtest::Progress::SkipTo(5);
    game.UntilScene(SceneType::Room);
    int thoughts = 0;
    for (int roomId = 1; roomId <= RoomListConfig::Of(Main).Count(); ++roomId) {
        for (int plotId = 1; plotId <= kPlotsOfARoom; ++plotId) {
            const PlotConfig& plot = ConfigManager::GetConfig<PlotConfig>(roomId, plotId);
            for (int id = 1; const PlotConfigItem* step = plot.GetItemConfig(id); ++id) {
                if (step->EventType != PlotEventType::MentalSpeak) {
                    continue;
                }
                SCOPED_TRACE(fmt::format("room {}, plot {}, step {}", roomId, plotId, id));
                ++thoughts;
                HomePage::Instance()->StartRoutine(PlotView::Play(Main, roomId, plotId));
                game.UntilView("PlotView");
                TapToTheThought(game);
                const std::vector<Playtest::Layout::Piece> pieces =
                    Playtest::Layout::PiecesOf(*Driver::Find("PlotView"));
                const auto line = std::ranges::find_if(
                    pieces, [](const Playtest::Layout::Piece& piece) { return piece.Node->Name() == "MentalTxt"; });
                ASSERT_NE(line, pieces.end()) << "the thought is not on the screen";
                for (const Playtest::Layout::Piece& over : pieces) {
                    const bool coversALetter = std::ranges::any_of(
                        line->Letters, [&](const Rect& letter) { return letter.Overlaps(over.Bounds); });
                    if (over.Order > line->Order && over.Alpha >= Playtest::Layout::kFaint && coversALetter) {
                        ADD_FAILURE() << over.Node->Path() << " is drawn over the thought";
                    }
                }
                game.Tap("PlotView/SkipBtn");
                game.Until("the plot to end", [] { return !Driver::Find("PlotView"); });
            }
        }
    }
    EXPECT_GT(thoughts, 0);
}

/// Either house, printed by its name.
struct House {
    StoryBuildingType type;
};

void PrintTo(House house, std::ostream* out) {
    *out << (house.type == Help ? "Help" : "Main");
}

/// A room of either house whose tasks are all built, with its last plot and its gift still owed.
class FinishedRoom : public testing::TestWithParam<House> {
protected:
    FinishedRoom() {
        Playtest::Progress::SkipTo(5);
        Playtest::Progress::EnterRoom(house, 3, kPlenty);
        RoomData& room = DataManager::GetCurRoom();
        room.IsFinishLastPlot = room.DidClaimReward = false;
        room.Save();
        game.UntilScene(SceneType::Room);
        game.Wait(5);
        game.Tap(house == Help ? "HelpBuildBtn" : "BuildBtn");
        game.Until("the view", [this] { return Driver::Find(view) != nullptr; });
    }

    Driver game;
    const StoryBuildingType house = GetParam().type;
    const std::string view = house == Help ? "HelpBuildView" : "BuildView";
};

// Opened on a finished room, the build view holds all touch until the gift is open, but for the last plot, which is
// tapped through.
TEST_P(FinishedRoom, HoldsAllTouchOnItsWayToTheGift) {
    EXPECT_TRUE(IsLocked());
    game.UntilView("PlotView");
    EXPECT_FALSE(IsLocked());
    game.Tap("PlotView/SkipBtn");
    game.UntilView(house == Help ? "HelpBuildGiftView" : "BuildGiftView");
    EXPECT_FALSE(IsLocked());
}

// A view that goes in the middle of its way to the gift gives its hold back with it, and leaves no lock to the
// watchdog.
TEST_P(FinishedRoom, GivesItsHoldBackWhenItGoes) {
    ASSERT_TRUE(IsLocked());
    Driver::Find(view)->Destroy();
    game.Step(2);
    EXPECT_FALSE(IsLocked());
}

INSTANTIATE_TEST_SUITE_P(Houses, FinishedRoom, testing::Values(House{Help}, House{Main}),
                         testing::PrintToStringParamName());

/// Plays into a room of `house` until its home entry's queue has been, then builds all its tasks, plays its last plot
/// and claims its gift, so that the next room is due. The room is finished after the queue has been, or it would have
/// offered the next already.
void FinishAfterTheEntry(Driver& game, StoryBuildingType house, int roomId) {
    Playtest::Progress::SkipTo(5);
    Playtest::Progress::EnterRoom(house, roomId, 0);
    game.UntilScene(SceneType::Room);
    game.Wait(5);
    Playtest::Progress::EnterRoom(house, roomId, DataManager::GetCurRoom().TaskCount());
    DataManager::GetCurRoom().FinishLastPlot();
    DataManager::GetCurRoom().ClaimReward();
}

/// Counts how often a bus event is posted while it lives.
struct Hearing : Trackable {
    explicit Hearing(std::string_view event) {
        ZDEventCenter::Instance().AddListener(event, Bind(this, [this] { ++Count; }));
    }
    Hearing(const Hearing&) = delete;
    Hearing& operator=(const Hearing&) = delete;
    ~Hearing() { ZDEventCenter::Instance().RemoveListeners(*this); }

    int Count = 0;
};

/// Taps through the plot on show until it has gone.
void SkipThePlot(Driver& game) {
    while (Driver::Find("PlotView")) {
        if (Driver::Find("PlotView/SkipBtn")) {
            game.Tap("PlotView/SkipBtn");
        }
        game.Wait(1);
    }
}

// The rescue of the next help room is offered after a longer breath when a page change's queue is the one there is;
// the chrome then takes half a second to go.
TEST(Houses, TheNextRescueWaitsLongerAfterAPageChange) {
    for (const bool isPageQueue : {false, true}) {
        SCOPED_TRACE(isPageQueue ? "page change" : "home entry");
        Driver game;
        FinishAfterTheEntry(game, Help, 2);
        // The offer is a task of both queues; the home entry's queue stays on after it has run.
        ControllerManager::ClearMainTask();
        if (isPageQueue) {
            ControllerManager::InitPageTask();
        } else {
            ControllerManager::InitMainTask();
            ControllerManager::RunMainTask();
        }
        const double start = game.SecondsPlayed();
        game.Until("the offer", [] { return Driver::Find("HelpUnlockView") != nullptr; });
        EXPECT_NEAR(game.SecondsPlayed() - start, isPageQueue ? 1.2 : 0.6, 0.05);
    }
}

// A game closed between a room's gift and the offer of the next offers it as a task of the next entry's queue. Its
// popup closes long before the task ends: the journey to the new room, its opening and its first plot follow, and the
// queue waits for them all, so that the task completes once, at the end, and nothing of the queue shows in between.
TEST(Houses, TheOfferOfTheNextRoomIsOneTaskUntilItsFirstPlotHasPlayed) {
    for (const auto& [house, roomId] : {std::pair{Help, 1}, std::pair{Help, 2}, std::pair{Main, 2}}) {
        SCOPED_TRACE(fmt::format("{} {}", house == Help ? "rescue" : "room", roomId));
        Driver game;
        FinishAfterTheEntry(game, house, roomId);
        ControllerManager::ClearMainTask();
        ControllerManager::InitMainTask();
        ControllerManager::RunMainTask();
        const auto queue = ControllerManager::GetMainTaskController();
        game.UntilView(house == Help ? "HelpUnlockNewRoomView" : "UnlockNewRoomView");
        game.Wait(1);
        game.Tap("Container/PlayBtn");
        game.Until("the first plot", [] { return Driver::Find("PlotView") != nullptr; });
        EXPECT_EQ(queue->GetCurrentTaskType(),
                  house == Help ? EMainTaskType::UnlockNewHelpRoom : EMainTaskType::UnlockNewRoom);
        SkipThePlot(game);
        game.Wait(5);
        EXPECT_EQ(queue->GetCurrentTaskType(), EMainTaskType::None);
        EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
    }
}

// The tap that takes up the next rescue sets off for it at once: the home scene hears of the new room as the journey
// starts, under the offer that is still closing, and a second tap sets off for nothing more.
TEST(Houses, TheRescueIsSetOffForAtTheTapThatTakesItUp) {
    // The rescue after it is far off.
    constexpr int kJourneyFrom = 4;
    Driver game;
    FinishAfterTheEntry(game, Help, kJourneyFrom);
    Hearing heard(DataConstant::EnterNextHelpRoom);
    HouseFlow::JudgeShowUnlockView(Help, [] {});
    game.UntilView("HelpUnlockNewRoomView");
    game.Wait(1);
    ASSERT_EQ(heard.Count, 0);
    game.Tap("Container/PlayBtn");
    game.Step();
    EXPECT_EQ(heard.Count, 1);
    EXPECT_FALSE(EventSystemHelper::Instance()->IsEventSystemEnable()) << "touch is held";
    EXPECT_TRUE(Driver::Find("HelpUnlockView")) << "the offer is still closing";
    EXPECT_TRUE(Driver::Find("Open_5")) << "the journey";
    Driver::Find("HelpUnlockView")->Get<UnlockNewRoomView>()->OnCloseClicked();
    game.Until("the first plot", [] { return Driver::Find("PlotView") != nullptr; });
    EXPECT_EQ(heard.Count, 1);
    EXPECT_TRUE(EventSystemHelper::Instance()->IsEventSystemEnable()) << "touch is back for the plot";
    EXPECT_EQ(DataManager::GetCurRoom().RoomID, kJourneyFrom + 1);
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

// The tap that takes up the next room of the house sets off for it at once: touch is held, the home scene hears of
// the new room and the sparks fly under the offer that is still closing. Another tap, the back key or a second close
// set off for nothing more; the room's first plot follows a tenth of a second after the sparks, with the player free.
TEST(Houses, TheNextRoomIsSetOffForAtTheTapThatTakesItUp) {
    constexpr int kFrom = 2;
    Driver game;
    FinishAfterTheEntry(game, Main, kFrom);
    Hearing heard(DataConstant::EnterNextRoom);
    bool isOver = false;
    HouseFlow::JudgeShowUnlockView(Main, Bind(&heard, [&isOver] { isOver = true; }));
    game.UntilView("UnlockNewRoomView");
    game.Wait(1);
    ASSERT_EQ(heard.Count, 0);
    const std::optional<Vec2> play = Playtest::Inspector::TapPoint(*Driver::Find("UnlockView/Container/PlayBtn"));
    ASSERT_TRUE(play);
    game.Tap(*play);
    game.Step();
    EXPECT_EQ(heard.Count, 1);
    EXPECT_TRUE(IsLocked()) << "touch is held";
    EXPECT_TRUE(Driver::Find("UnlockView")) << "the offer is still closing";
    EXPECT_TRUE(Driver::Find("FX_UI_Sparks_Start")) << "the sparks";
    game.Tap(*play);
    game.Back();
    if (const Ref<GameObject> offer = Driver::Find("UnlockView")) {
        offer->Get<UnlockNewRoomView>()->OnCloseClicked();
    }
    game.Until("the sparks to go", [] { return !Driver::Find("FX_UI_Sparks_Start"); });
    const double sparksGone = game.SecondsPlayed();
    EXPECT_FALSE(Driver::Find("PlotView"));
    game.Until("the first plot", [] { return Driver::Find("PlotView") != nullptr; });
    EXPECT_NEAR(game.SecondsPlayed() - sparksGone, 0.1, 0.05);
    EXPECT_EQ(heard.Count, 1);
    EXPECT_EQ(DataManager::GetCurRoom().RoomID, kFrom + 1);
    SkipThePlot(game);
    game.Wait(2);
    EXPECT_TRUE(isOver);
    EXPECT_FALSE(IsLocked()) << "the player is free";
    EXPECT_FALSE(HomePage::Instance()->IsInMoveOut()) << "the home screen came back";
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>());
}

// Once a finished room's gift has gone, the chrome slides away (half a second), the screen breathes 0.2 s before the
// next room is offered, and touch comes back 0.2 s after the offer.
TEST(Houses, TheNextRoomIsOfferedAfterABreathOnceTheGiftHasGone) {
    Driver game;
    FinishAfterTheEntry(game, Main, 2);
    const double start = game.SecondsPlayed();
    HouseFlow::ShowAreaCompleteView();
    EXPECT_TRUE(IsLocked());
    game.Until("the offer", [] { return Driver::Find("UnlockView") != nullptr; });
    EXPECT_NEAR(game.SecondsPlayed() - start, 0.7, 0.05);
    EXPECT_TRUE(IsLocked());
    game.Wait(0.15f);
    EXPECT_TRUE(IsLocked());
    game.Wait(0.1f);
    EXPECT_FALSE(IsLocked());
}

// A line types as fast in every script: the letters are counted as the text system counts them, not as bytes.
TEST(Houses, APlotLineTypesAtSixtyLettersASecondInEveryScript) {
    const struct {
        const char* line;
        int letters;
    } cases[] = {{"Hello, Anne!", 12}, {"你好，安妮！", 6}, {"สวัสดี", 6}, {"Très bien", 9}};
    for (const auto& [line, letters] : cases) {
        SCOPED_TRACE(line);
        EXPECT_FLOAT_EQ(PlotView::TypingSeconds(line), static_cast<float>(letters) / 60);
    }
}

TEST(Houses, TheDecorationViewListsTheRoomsGiftAndItsItemsFoldAway) {
    Driver game;
    Playtest::Progress::SkipTo(5);
    Playtest::Progress::EnterRoom(Main, 2, 0);
    DataManager::GetBagData().Add(PropID::Star, kPlenty);
    game.UntilScene(SceneType::Room);
    game.Tap("BuildBtn");
    game.Until("the decoration view", [] { return IsReady("BuildView"); });
    RoomData& room = DataManager::GetRoomData(Main, 1, 2);
    if (room.NeedsClearing()) {
        game.Tap("ClearButton");
        game.Until("the clearing", [&] { return room.IsFinishClear && IsReady("BuildView"); });
    }
    const Ref<BuildView> view = Driver::Find("BuildView")->Get<BuildView>();
    const std::vector<int> rewards = room.ListRow().Rewards;
    ASSERT_GE(rewards.size(), 2U);
    EXPECT_EQ(view->GetFinishRewardsCount(), static_cast<int>(rewards.size() / 2));
    const Ref<GameObject> tip = RewardsTip::Make(
        "RewardTip/RewardsTipDown", Driver::Find("BuildView/TopNode"), view->GetRewardTipPos(), PropTipType::Middle,
        {.Count = SelfContained([view] { return view->GetFinishRewardsCount(); }),
         .Fill = SelfContained([view](const Ref<GameObject>& root) { view->ShowFinishRewards(root); }),
         .Tapped = [] { return true; }});
    game.Step();
    for (size_t slot = 1; slot <= rewards.size() / 2; ++slot) {
        SCOPED_TRACE(slot);
        const Ref<GameObject> shown = tip->Find(fmt::format("Rewards/{}", slot));
        ASSERT_TRUE(shown && shown->IsActive());
        EXPECT_TRUE(shown->Find("Icon")->Get<Image>()->GetSprite()) << "the reward's picture";
    }

    const std::vector<TaskData> tasks = room.Tasks().Values();
    const auto open = std::ranges::find_if(tasks, &TaskData::IsOpen);
    ASSERT_NE(open, tasks.end());
    const Ref<BuildItem> item = Driver::Find(fmt::format("BuildView/Task{}", open->TaskID))->Get<BuildItem>();
    item->SetStarNum(12);
    EXPECT_EQ(item->Child<Text>("DoIt/Num")->GetText(), "12");
    const auto closed = std::make_shared<bool>(false);
    item->PlayAnimationClose(SelfContained([closed] { *closed = true; }));
    EXPECT_FALSE(*closed);
    game.Wait(0.5f);
    EXPECT_TRUE(*closed);
    EXPECT_LT(item->Node().LocalScale().x, 0.01f);
}

TEST(Houses, AnAffordableTaskGlowsOnceItsBubbleHasOpened) {
    Driver game;
    Playtest::Progress::SkipTo(5);
    Playtest::Progress::EnterRoom(Main, 2, 0);
    RoomData& room = DataManager::GetRoomData(Main, 1, 2);
    room.IsFinishClear = true;
    room.Save();
    BagData& bag = DataManager::GetBagData();
    bag.Add(PropID::Star, kPlenty);
    game.UntilScene(SceneType::Room);
    game.Tap("BuildBtn");
    game.Until("the decoration view", [] { return IsReady("BuildView"); });
    const std::vector<TaskData> tasks = room.Tasks().Values();
    const auto open = std::ranges::find_if(tasks, &TaskData::IsOpen);
    ASSERT_NE(open, tasks.end());
    const Ref<BuildItem> item = Driver::Find(fmt::format("BuildView/Task{}", open->TaskID))->Get<BuildItem>();
    const Ref<GameObject> glow = item->Child("BtnOuterGlow");

    // Opened afresh, with the stars to pay and without.
    for (const bool affordable : {true, false}) {
        SCOPED_TRACE(affordable);
        bag.Add(PropID::Star, (affordable ? item->Cost : item->Cost - 1) - bag.GetPropCount(PropID::Star));
        item->PlayAnimationOpen(bag.GetPropCount(PropID::Star) >= item->Cost);
        game.Wait(0.5f);
        EXPECT_FALSE(glow->IsActive()) << "before the bubble has opened";
        game.Wait(0.2f);
        EXPECT_EQ(glow->IsActive(), affordable);
        if (affordable) {
            const float early = CanvasGroup::AlphaAt(*glow->Find("Glow"));
            EXPECT_GT(early, 0);
            EXPECT_LT(early, 0.9f) << "fading in";
            game.Wait(0.4f);
            EXPECT_GT(CanvasGroup::AlphaAt(*glow->Find("Glow")), 0.3f) << "the breathing keeps it shown";
            EXPECT_FLOAT_EQ(glow->Get<CanvasGroup>()->Alpha, 1);
        }
        item->PlayHide();
        EXPECT_FALSE(glow->IsActive());
    }
}

// The bubble of a room's gift is the view's to open: not while the view is still coming in, and once it is, under the
// bar with its arrow pointing up at it. The rescues have a bubble of their own kind.
TEST(Houses, TheGiftBubbleOpensOnlyWhenTheViewTakesTaps) {
    Driver game;
    Playtest::Progress::SkipTo(5);
    Playtest::Progress::EnterRoom(Main, 2, 0);
    game.UntilScene(SceneType::Room);
    game.Tap("BuildBtn");
    game.Until("the decoration view's first frame",
               [] { return static_cast<bool>(Driver::Find("BuildView/TopNode/GameObject")); });
    const Ref<GameObject> gift = Driver::Find("BuildView/TopNode/GameObject");
    ASSERT_FALSE(IsReady("BuildView"));
    gift->Get<ZDButton>()->OnClickedEvent.Run();
    game.Step();
    EXPECT_FALSE(gift->Find("TipRoot") && gift->Find("TipRoot")->IsActive()) << "while the view comes in";
    game.Until("the decoration view", [] { return IsReady("BuildView"); });
    game.Tap("BuildView/TopNode/GameObject");
    game.Wait(0.5f);
    const Ref<GameObject> tip = Driver::Find("TipRoot/UIPropTipView_1Row");
    ASSERT_TRUE(tip && tip->IsActive());
    EXPECT_EQ(tip->LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(tip->Find("DownTip")->LocalPosition().y, 93.2f);

    const Ref<GameObject> rescue = Instantiate("Alert/HelpBuildView");
    EXPECT_TRUE(rescue->Child<UIPropTipView_HelpBuildGift>("TopNode/GameObject"));
    rescue->DestroyNow();
}

TEST(Houses, AnEmptyGiftStillOpensTheNextRoom) {
    Driver game;
    Playtest::Progress::SkipTo(5);
    Playtest::Progress::EnterRoom(Main, 1, kPlenty);
    game.UntilScene(SceneType::Room);
    AlertManager::Instance().PopView(AlertType::BuildGiftView);
    game.Wait(3);
    game.Tap(Vec2(540, 200));
    game.UntilView("UnlockNewRoomView");
    game.Tap("Container/PlayBtn");
    game.UntilView("PlotView");
    EXPECT_EQ(DataManager::GetStoryData().RoomID, 2);
}

TEST(Houses, AMemoirReplaysItsRoomAndHandsTheScreenBack) {
    Driver game;
    Playtest::Progress::SkipTo(5);
    Playtest::Progress::EnterRoom(Main, 3, 0);
    game.UntilScene(SceneType::Room);
    for (const char* path : {"BottomBtn1", "StoryGaryBtn", "Memoir2/PlayBtn", "PlotView/SkipBtn", "ButtonRoot/LastPlot",
                             "Plot_Opening/SkipBtn", "SkipBonusMoves", "BottomBtn3"}) {
        game.Tap(path);
        game.Wait(4);
    }
    EXPECT_FALSE(Driver::Find("AreaView"));
}

// The scenes count finished tasks to tell how far their story has come, so a rescue is one chain of tasks that ends
// with its rescued person; the house offers tasks in its own order, and always ends on the room's last plot.
TEST(Houses, EveryTableRunsInOrderAndEndsOnAPlot) {
    const Driver game;
    constexpr int kRoleTasks[] = {12, 12, 12, 14, 20, 23, 22, 23, 23, 24, 24, 24, 24, 30, 30};
    ASSERT_EQ(RoomListConfig::Of(Help).Count(), std::ssize(kRoleTasks));
    ASSERT_EQ(RoomListConfig::Of(Main).Count(), 13);
    for (const StoryBuildingType house : {Main, Help}) {
        for (int roomId = 1; roomId <= RoomListConfig::Of(house).Count(); ++roomId) {
            SCOPED_TRACE(fmt::format("{} {}", house == Help ? "rescue" : "room", roomId));
            const RoomConfig& tasks = RoomData(house, 1, roomId).GetRoomConfig();
            const std::vector<int> ids = tasks.RoomItems().Keys();
            ASSERT_FALSE(ids.empty());
            EXPECT_TRUE(std::ranges::equal(ids, std::views::iota(1, std::ssize(ids) + 1)));
            const std::vector<int>& rewards = RoomListConfig::Of(house).Row(roomId).Rewards;
            EXPECT_TRUE(!rewards.empty() && rewards.size() % 2 == 0);
            EXPECT_GT(tasks.GetSlot(tasks.GetLastNodeId()), 0) << "the last task has no plot";
            EXPECT_EQ(tasks.GetSlot(tasks.GetLastNodeId()), tasks.GetMaxPlotId());
            EXPECT_EQ(tasks.DefIds(), std::vector{1});
            std::set<int> waitedFor;
            for (const int taskId : ids | std::views::drop(1)) {
                const std::vector<int> before = tasks.GetTaskRearIds(taskId);
                EXPECT_FALSE(before.empty()) << taskId;
                if (house == Help) {
                    EXPECT_EQ(before.size(), 1u) << taskId;
                    EXPECT_TRUE(waitedFor.insert(before.front()).second) << taskId << " shares what it waits for";
                } else {
                    EXPECT_TRUE(std::ranges::all_of(before, [&](int id) { return id < taskId; })) << taskId;
                }
            }
            if (house == Help) {
                EXPECT_EQ(ids.back(), kRoleTasks[roomId - 1]);
            } else {
                EXPECT_EQ(tasks.GetTaskRearIds(ids.back()), (std::vector{ids.back() - 2, ids.back() - 1}));
            }
        }
    }
}

// A win pays three sticks at most, so the tutorial's room is paid for by a handful of early levels.
TEST(Houses, TheFirstRoomsAreCheap) {
    const Driver game;
    constexpr int kSticksForAWin = 3;
    constexpr int kLevelsForTheFirstRescue = 4;
    const RoomConfig& rescue = RoomData(Help, 1, 1).GetRoomConfig();
    int sticks = RoomListConfig::Of(Help).Row(1).ClearStar;
    for (const int taskId : rescue.RoomItems().Keys()) {
        sticks += rescue.GetCost(taskId);
    }
    EXPECT_LE(sticks, kSticksForAWin * kLevelsForTheFirstRescue);
    EXPECT_EQ(RoomData(Main, 1, 1).GetRoomConfig().GetCost(1), 1);
}

}  // namespace
}  // namespace Game
