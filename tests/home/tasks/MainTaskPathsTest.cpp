#include <gtest/gtest.h>

#include <iostream>

#include "app/scenes/SceneType.h"
#include "app/startup/AppLifeCycle.h"
#include "app/util/Cache.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "economy/shop/SellingView.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "home/hotbuttons/HotButtonController.h"
#include "home/scene/Popups.h"
#include "home/screen/HomeHooks.h"
#include "home/screen/HomeView.h"
#include "home/tasks/ControllerManager.h"
#include "home/tasks/EventPopups.h"
#include "home/tasks/MainTaskFactory.h"
#include "playtest/Driver.h"
#include "playtest/Inspector.h"
#include "playtest/Progress.h"
#include "playtest/events/EventPlugins.h"
#include "playtest/merge/MergePlayer.h"

namespace Game {
namespace {

using Playtest::Driver;

/// The ways a popup can go, each of which must complete its task once.
enum class Path { Closed, BackedOut, PurchaseInside, CannotOpen, EmptyRewards };
constexpr Path kPaths[] = {Path::Closed, Path::BackedOut, Path::PurchaseInside, Path::CannotOpen, Path::EmptyRewards};
constexpr const char* kPathNames[] = {"closed", "backed out", "purchase inside", "cannot open", "empty rewards"};

/// Longer than any task's flights, and than the queue's patience with a task that forgets to complete.
constexpr float kAfterwardsSeconds = 25;
constexpr int kMostPopups = 8;

Ref<BaseView> TopView() {
    const Ref<GameObject>& layer = AlertManager::Instance().AlertTransform();
    if (!layer || layer->Children().empty()) {
        return nullptr;
    }
    return layer->Children().back()->Get<BaseView>();
}

/// Presses the first buying button on the popup, as a player who pays would.
bool PressBuy(Driver& game, const BaseView& view) {
    for (const Playtest::Inspector::Control& control : Playtest::Inspector::Controls()) {
        const std::string& path = control.Node->Path();
        if (path.starts_with(view.Node().Path()) && path.find("Buy") != std::string::npos) {
            game.Tap(control.Point);
            return true;
        }
    }
    return false;
}

/// Where the task began, and not a level or another scene that it led to.
bool IsWhereItBegan(SceneType began) {
    return AppLifeCycle::Instance().CurScene == began;
}

/// A view that asks before what is left is given up asks at every close: who closes means to leave.
bool LeaveIfAsked(const BaseView& view) {
    const std::string& at = view.Node().Path();
    const Ref<GameObject> confirm = at.ends_with("RemainView") ? Driver::Find(at + "/Container/ConfirmBtn") : nullptr;
    const Ref<ZDButton> button = confirm ? confirm->Get<ZDButton>() : nullptr;
    if (!button) {
        return false;
    }
    button->OnClickedEvent.Run();
    return true;
}

/// The season's start of the album waits, behind its guide, for the player to open the album from its button.
bool FollowAlbumGuide(Driver& game) {
    const Ref<HomeView> home = HomeView::Instance();
    if (!Cache::Instance().CardGuideCallBack || !home) {
        return false;
    }
    const Ref<GameObject> button = home->GetHotButtonTF(HomeButtonType::Card);
    if (!button) {
        return false;
    }
    game.Tap(button->Path());
    return true;
}

/// Lets the popups that the task shows go, by the path, until none is left or the task has led the player away.
void LetPopupsGo(Driver& game, Path path) {
    const SceneType began = AppLifeCycle::Instance().CurScene;
    constexpr int kQuietSeconds = 4;
    bool hasBought = false;
    int quiet = 0;
    Ref<BaseView> backedOutOf;
    for (int shown = 0; shown < kMostPopups; ++shown) {
        game.Wait(1);
        // The store's own sheet, which a purchase opens over the game.
        if (Driver::Find("StoreSheet/Buy")) {
            game.Tap("StoreSheet/Buy");
            continue;
        }
        // A panel of rewards that waits for the player's tap before they fly.
        if (RewardsEffect::Instance().BlackMask()->IsActive()) {
            game.Back();
            --shown;
            continue;
        }
        const Ref<BaseView> view = TopView();
        if (!IsWhereItBegan(began)) {
            return;
        }
        // What a closed popup leads to may come a moment later, after a flight.
        if (!view && FollowAlbumGuide(game)) {
            continue;
        }
        if (!view) {
            if (++quiet > kQuietSeconds) {
                return;
            }
            --shown;
            continue;
        }
        quiet = 0;
        if (LeaveIfAsked(*view)) {
            continue;
        }
        if (path == Path::PurchaseInside && !hasBought && PressBuy(game, *view)) {
            hasBought = true;
        } else if (path == Path::BackedOut && view != backedOutOf) {
            backedOutOf = view;
            game.Back();
        } else {
            // A popup that holds the back key, as some must, is closed as the player has to.
            view->OnCloseClicked();
        }
    }
    FAIL() << "popups keep coming";
}

/// The faults that no path excuses: a task that stalled its queue, or completed twice.
std::vector<std::string> TaskFaults(std::vector<std::string> errors) {
    std::erase_if(errors, [](const std::string& error) { return !error.starts_with("MainTask"); });
    return errors;
}

/// The whole game on the home screen of a player well into it, whose popups have all been shown.
class MainTaskPaths : public testing::Test {
protected:
    static constexpr int kLevel = 40;

    /// The home screen, or the merge board for a task of the merge scene's queue.
    void ReachHome(const MainTask& task) {
        game.Restart();
        // A first user of the feedback after a won level, so that its task has something to show. Registries last
        // for one run of the game.
        HomeHooks::Instance().GameBacks.Add(
            0, {.IsDue = [] { return true; }, .Play = [](Action<> done) { Tween::After(1, std::move(done)); }});
        Playtest::Progress::SkipTo(kLevel);
        // The events that greet a new day (the collect event's activity) have done so.
        Playtest::RegisterEventPlugins();
        Playtest::EventPlugins::Named("collect").Settle();
        game.UntilScene(SceneType::Room);
        const auto isIdle = [](const ControllerManager::Queue& queue) {
            return (!queue || queue->IsCompletedAllTasks()) && !AlertManager::Instance().IsHavePopView();
        };
        // What the entry itself shows, such as a season that starts now, the player has seen and closes.
        game.Until("the home queue to finish", [&] {
            // A panel of rewards that waits for the player's tap.
            if (RewardsEffect::Instance().BlackMask()->IsActive()) {
                RewardsEffect::Instance().OnKeyBackClicked();
            } else if (const Ref<BaseView> view = TopView(); view && !view->IsShowing() && !view->IsDismissing()) {
                view->OnCloseClicked();
            } else if (!view) {
                FollowAlbumGuide(game);
            }
            return isIdle(ControllerManager::GetMainTaskController());
        });
        if (MainTaskFactory::QueueOf(task.TaskType) == MainTaskType::Merge) {
            Playtest::MergePlayer(game).Enter();
            game.Until("the merge queue to finish", [&] { return isIdle(ControllerManager::MergeTaskController()); });
        }
        game.TakeErrors();
    }

    /// Runs the task as its queue would, and counts its completions; none when it cannot be made due.
    std::optional<int> Drive(const MainTask& task, Path path) {
        if (!task.Stage && !task.IsEnable()) {
            return std::nullopt;
        }
        if (task.Stage) {
            const TaskStage stage = path == Path::EmptyRewards ? TaskStage::EmptyRewards : TaskStage::Due;
            task.Stage(stage);
            // A task with nothing to pay may well not be due, but must still complete when run.
            EXPECT_TRUE(stage == TaskStage::EmptyRewards || task.IsEnable()) << "its stage makes it due";
        }
        if (path == Path::CannotOpen) {
            AlertManager::Instance().Refuses = [](AlertType) { return true; };
        }
        auto completions = std::make_shared<int>(0);
        EventSystemHelper::TryStopTouchEnable();
        task.Run(SelfContained([completions] { ++*completions; }));
        LetPopupsGo(game, path);
        AlertManager::Instance().Refuses = nullptr;
        game.Wait(kAfterwardsSeconds);
        return *completions;
    }

    Driver game;
};

/// The game's own tasks that no stage can make due on a seasoned player's home screen: the steps of the tutorials, the
/// rooms that open when the last task of a room is built, the prompts for consent and for a rating; and the weekly
/// missions' guides of one form, which no queue lists and which are due only on their form's days. Every other task,
/// and every live event's, has a stage.
constexpr EMainTaskType kUnstaged[] = {
    EMainTaskType::AdConsent,
    EMainTaskType::UnlockNewRoom,
    EMainTaskType::UnlockNewHelpRoom,
    EMainTaskType::Praise,
    EMainTaskType::MergeGuide,
    EMainTaskType::MergeGuideBuild,
    EMainTaskType::PLPlotOpen,
    EMainTaskType::PLPlot1Guide,
    EMainTaskType::HelpPlotOpen,
    EMainTaskType::HelpGuideEnterBuild,
    EMainTaskType::FinishHelpBuildGuide,
    EMainTaskType::HelpToPLPlotGuide,
    EMainTaskType::HelpToPLPlotGuide2,
    EMainTaskType::OldPlayerEnterHelp,
    EMainTaskType::OldPlayerHelpGuidePlotOpen,
    EMainTaskType::MergeGalleryGuide,
    EMainTaskType::WeeklyMission1,
    EMainTaskType::WeeklyMission2,
};

class EveryPath : public MainTaskPaths, public testing::WithParamInterface<Path> {};

// Every task that a feature registers joins by itself. One that is not due on this home screen and has no stage
// cannot be driven, and is named in the output; only the game's own may be so. Each path is a test of its own, so that
// they run side by side.
TEST_P(EveryPath, EveryTaskCompletesOnce) {
    const Path path = GetParam();
    const std::vector<MainTask> tasks = MainTaskFactory::Registered();
    ASSERT_FALSE(tasks.empty());
    std::vector<std::string> driven;
    std::vector<std::string> undriven;
    for (const MainTask& task : tasks) {
        const std::string name(EnumName(task.TaskType));
        SCOPED_TRACE(fmt::format("{}, {}", name, kPathNames[static_cast<int>(path)]));
        ReachHome(task);
        std::optional<int> completions;
        try {
            completions = Drive(task, path);
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
            continue;
        }
        if (!completions) {
            undriven.push_back(name);
            EXPECT_TRUE(std::ranges::count(kUnstaged, task.TaskType) > 0) << "a live event's task has a stage";
            continue;
        }
        EXPECT_EQ(*completions, 1);
        const std::vector<std::string> errors = game.TakeErrors();
        // A view that cannot open is reported by whoever wanted it.
        EXPECT_EQ(path == Path::CannotOpen ? TaskFaults(errors) : errors, std::vector<std::string>());
        driven.push_back(name);
    }
    std::cout << "driven: " << Strings::Join(driven, ", ")
              << "\nnot due and not staged: " << Strings::Join(undriven, ", ") << "\n";
    EXPECT_FALSE(driven.empty());
}

void PrintTo(Path path, std::ostream* out) {
    constexpr const char* kNames[] = {"Closed", "BackedOut", "PurchaseInside", "CannotOpen", "EmptyRewards"};
    *out << kNames[static_cast<int>(path)];
}

INSTANTIATE_TEST_SUITE_P(MainTaskPaths, EveryPath, testing::ValuesIn(kPaths), testing::PrintToStringParamName());

// The home sets its counters on the reward layer again, as entering one of its places does, while the season's last
// rewards are in the air: the season's end still completes, once.
TEST_F(MainTaskPaths, ASeasonsEndCompletesWhenTheHomeResetsTheRewardsInFlight) {
    const std::vector<MainTask> tasks = MainTaskFactory::Registered();
    const auto end = std::ranges::find(tasks, EMainTaskType::MergePassEnd, &MainTask::TaskType);
    ASSERT_NE(end, tasks.end());
    ReachHome(*end);
    end->Stage(TaskStage::Due);
    auto completions = std::make_shared<int>(0);
    EventSystemHelper::TryStopTouchEnable();
    end->Run(SelfContained([completions] { ++*completions; }));
    RewardsEffect& layer = RewardsEffect::Instance();
    game.Until("the season's rewards on their panel", [&] {
        if (const Ref<BaseView> view = TopView(); view && !view->IsShowing() && !view->IsDismissing()) {
            if (!LeaveIfAsked(*view)) {
                view->OnCloseClicked();
            }
        }
        return layer.BlackMask()->IsActive();
    });
    game.Until("the rewards to fly", [&] {
        layer.OnKeyBackClicked();
        return !layer.BlackMask()->IsActive();
    });
    game.Wait(0.3f);
    ASSERT_TRUE(RewardsEffect::IsBusy());
    HomeView::Instance()->InitRewardPlayInfo();
    game.Wait(kAfterwardsSeconds);
    EXPECT_EQ(*completions, 1);
    EXPECT_EQ(TaskFaults(game.TakeErrors()), std::vector<std::string>());
}

/// An event's popup task as an event writes one: its button comes with it, and the popup's going completes it.
MainTask EventTask(const std::shared_ptr<bool>& isRunning) {
    HotButtonController::Registry().Add(0, {.Type = HomeButtonType::SpecialPack,
                                            .IsEnable = [isRunning] { return *isRunning; },
                                            .AddressableKey = [] { return std::string("Common/Button/HotButton"); },
                                            .OnClick = [](const Action<>& closed) { closed(); }});
    return {.TaskType = EMainTaskType::SpecialPack,
            .IsEnable = [isRunning] { return *isRunning; },
            .Run =
                [](Action<> complete) {
                    EventSystemHelper::SetTouchEnable(true);
                    if (const auto view = EventPopups::Pop(AlertType::MergeEnergyGiftView, HomeButtonType::SpecialPack,
                                                           std::move(complete))) {
                        static_cast<SellingView&>(*view).Init(PayOrigin{TAPayScene::MergeEnergyGift});
                    }
                },
            .Stage = [isRunning](TaskStage) { *isRunning = true; }};
}

TEST_F(MainTaskPaths, AnEventsPopupBringsItsButtonAndCompletesOnEveryPath) {
    for (const Path path : kPaths) {
        SCOPED_TRACE(kPathNames[static_cast<int>(path)]);
        ReachHome({});
        // The event begins after the home screen has built its buttons, as one does that its own task starts.
        const auto isRunning = std::make_shared<bool>(false);
        const MainTask task = EventTask(isRunning);
        ASSERT_FALSE(HomeView::Instance()->HotButtons().GetHotButtonTF(HomeButtonType::SpecialPack));
        EXPECT_EQ(Drive(task, path), 1);
        EXPECT_EQ(game.GetHost().Services.Stage.Journal("store delivered").size(), path == Path::PurchaseInside);
        EXPECT_TRUE(HomeView::Instance()->HotButtons().GetHotButtonTF(HomeButtonType::SpecialPack));
        EXPECT_EQ(TaskFaults(game.TakeErrors()), std::vector<std::string>());
    }
}

TEST_F(MainTaskPaths, ATaskThatForgetsToCompleteIsFoundAndItsQueueGoesOn) {
    ReachHome({});
    auto later = std::make_shared<bool>(false);
    MainTaskFactory::Register({.TaskType = EMainTaskType::SpecialPack,
                               .IsEnable = [] { return true; },
                               .Run = [](const Action<>&) { PopThen(AlertType::PromptView, {}); }});
    MainTaskFactory::Register({.TaskType = EMainTaskType::WeekendGiftBag,
                               .IsEnable = [] { return true; },
                               .Run =
                                   [later](const Action<>& complete) {
                                       *later = true;
                                       complete();
                                   }});
    const auto tasks = MainTaskFactory::Registered();
    const auto silent = std::ranges::find(tasks, EMainTaskType::SpecialPack, &MainTask::TaskType);
    EXPECT_EQ(Drive(*silent, Path::Closed), 0) << "the paths see the fault";

    ControllerManager::ClearMainTask();
    ControllerManager::InitMainTask();
    ControllerManager::RunMainTask();
    LetPopupsGo(game, Path::Closed);
    game.Wait(kAfterwardsSeconds);
    EXPECT_TRUE(*later) << "the queue went on";
    const std::vector<std::string> faults = TaskFaults(game.TakeErrors());
    ASSERT_EQ(faults.size(), 1);
    EXPECT_EQ(faults[0], "MainTask SpecialPack did not complete when its popup closed");
}

TEST_F(MainTaskPaths, ATaskThatCompletesTwiceIsFound) {
    ReachHome({});
    MainTaskFactory::Register({.TaskType = EMainTaskType::WeekendGiftBag,
                               .IsEnable = [] { return true; },
                               .Run =
                                   [](const Action<>& complete) {
                                       complete();
                                       Tween::After(1, complete);
                                   }});
    ControllerManager::ClearMainTask();
    ControllerManager::InitMainTask();
    ControllerManager::RunMainTask();
    // A task that a long queue put off at the entry may show now.
    LetPopupsGo(game, Path::Closed);
    game.Wait(2);
    EXPECT_EQ(TaskFaults(game.TakeErrors()), std::vector<std::string>{"MainTask WeekendGiftBag completed twice"});
}

}  // namespace
}  // namespace Game
