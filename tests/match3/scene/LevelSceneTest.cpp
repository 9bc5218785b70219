// The corners of a level's course that the flow scripts cannot reach.
#include "app/config/DataConfig.h"
#include "app/scenes/GameSceneManager.h"
#include "app/scenes/LoadingScene.h"
#include "app/util/GameConstant.h"
#include "app/views/AlertManager.h"
#include "app/views/PrefabFile.h"
#include "assets/ResManager.h"
#include "economy/purchases/OfferRegistry.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/LivesData.h"
#include "economy/wallet/PlayData.h"
#include "engine/app/PlayerPrefs.h"
#include "engine/input/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/LayoutController.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/scrolling/FlexiblePageViewController.h"
#include "match3/model/board/GameData.h"
#include "match3/popups/DetainmentTip.h"
#include "match3/popups/GameSuccessView.h"
#include "match3/popups/LevelView.h"
#include "match3/popups/PlayOnView.h"
#include "match3/scene/GameScene.h"
#include "match3/scene/LevelHooks.h"
#include "match3/scene/guides/LevelGuideLayer.h"
#include "match3/scene/intro/HelpGameScene.h"
#include "match3/view/board/TilePageLayer.h"
#include "playtest/Progress.h"
#include "playtest/level/LevelPlayer.h"
#include "support/HomeTest.h"
#include "support/TestBoard.h"

namespace Game {
namespace {

using Playtest::Driver;
using Playtest::LevelPlayer;
using testing::ElementsAre;

// Plays whole levels through the real scenes and popups, from the home that the base class starts.
// Play, from that base, drives the interface and waits for it; Player makes the moves on the
// board; the static helpers read the running level and the user's records. A test can so push a
// level to its end and check what was paid or lost.
class LevelSceneTest : public HomeTest, public Trackable {
protected:
    LevelSceneTest() { Start(); }

    // Loads the puzzle scene and returns only when it has been reached. The default level is
    // worked out at each call, so a second Open after a win takes whatever level is current then.
    void Open(std::shared_ptr<GameData> level = GameData::ForCurrentLevel()) {
        GameSceneManager::LoadScene(SceneParamPuzzle(std::move(level)));
        Play.UntilScene(SceneType::Puzzle);
    }

    // Any lesson is answered first. With the count set to 1, the move uses up the last one, and
    // the level goes on to a win or to the offer by whether its goals are met.
    void MakeLastMove() {
        Player.FollowGuide();
        LevelPlayer::SetMoves(1);
        Player.Move();
    }

    // Marks the goals as met but leaves the winning to a real last move, so the win runs its usual
    // course.
    void Win() {
        Player.FollowGuide();
        LevelPlayer::MeetGoals();
        MakeLastMove();
    }

    // Returns once the board accepts touches again, for instance after a continue has closed the
    // offer and added its moves.
    void UntilPlaying() {
        Play.Until("play to go on", [] { return LevelPlayer::Scene().IsTakingTouches(); });
    }

    /// Takes the view's component off the instance that its next opening would use.
    static void Break(AlertType type) {
        const Ref<GameObject> instance = ResManager::InstantiateObject(PrefabFile::GetAlertPrefabFile(type));
        // With the component gone, an opening finds the prefab but no view on it. The object is
        // switched off so that it does not show meanwhile.
        instance->Get<BaseView>()->DestroyNow();
        instance->SetActive(false);
    }

    static GameData& Level() { return LevelPlayer::Scene().GetGameData(); }
    static PlayData& Record() { return DataManager::CurrentUser().GetPlayData(); }
    static int Lives() { return DataManager::CurrentUser().GetLivesData().RealLive(); }

    LevelPlayer Player{Play};
};

TEST_F(LevelSceneTest, APackFromTheOffersStripBringsItsContinueOrTheOfferAgain) {
    constexpr auto kPlainPack = IAPProductID(302);
    constexpr auto kPackWithContinue = IAPProductID(301);
    OfferRegistry::Instance().Add(0, {.Products = {kPackWithContinue, 1}, .GrantsContinue = true});
    // Captured by reference in Buy, so the one pack in the strip sells the plain product first
    // and, once this is changed, the one with the continue.
    IAPProductID onSale = kPlainPack;
    const auto pack = [&](bool isOnSale) {
        return PlayOnPack{.Name = "BuyGoldItem",
                          .IsOnSale = Bind(this, [isOnSale] { return isOnSale; }),
                          .Buy = Bind(this, [&](PlayOnView& offer) { offer.Buy(onSale); })};
    };
    // Not on sale, so the strip must leave it out: buy then finds one child, not two.
    Global<PlayOnPacks>().Add(1, pack(false));
    Global<PlayOnPacks>().Add(2, pack(true));
    const auto buy = [&] {
        Play.UntilView("PlayOnView");
        EXPECT_EQ(Driver::Find("PlayOnItemScrollView/Content")->ChildCount(), 1);
        Play.Tap("PlayOnItemScrollView/BuyBtn");
        Play.Tap("StoreSheet/Buy");
        Play.UntilView("BuySuccessView");
        Play.Tap("BuySuccessView/PlayBtn");
    };

    Open();
    MakeLastMove();
    buy();
    Play.UntilView("PlayOnView");
    EXPECT_EQ(Level().Moves, 0);

    onSale = kPackWithContinue;
    buy();
    UntilPlaying();
    // The pack's continue gives 5 moves, leaves PlayOnCount at 0 and costs no life.
    EXPECT_EQ(Level().Moves, 5);
    EXPECT_EQ(Level().PlayOnCount, 0);
    EXPECT_EQ(Lives(), 5);
}

TEST_F(LevelSceneTest, TheOffersStripShowsOnePackAPageAndTurnsThemByItself) {
    for (const int order : {1, 2}) {
        Global<PlayOnPacks>().Add(order, {.Name = "BuyGoldItem",
                                          .IsOnSale = Bind(this, [] { return true; }),
                                          .Refresh = Bind(this, [](GameObject&) {}),
                                          .Buy = Bind(this, [](PlayOnView&) {})});
    }
    Open();
    MakeLastMove();
    Play.UntilView("PlayOnView");
    const Ref<GameObject> strip = Driver::Find("PlayOnItemScrollView");
    const auto pages = strip->Get<FlexiblePageViewController>();
    const RectTransform& content = *strip->Get<ScrollRect>()->Content;
    Play.Wait(1);
    ASSERT_EQ(pages->GetPageCount(), 2);
    // As when a pack's panel settles its size late: nothing but the page view places the pages.
    LayoutController::ForceRebuildLayoutImmediate(*strip->Child("Viewport/Content"));
    const RectTransform& first = *content.Node().ChildAt(0)->GetRectTransform();
    const RectTransform& second = *content.Node().ChildAt(1)->GetRectTransform();
    // Pages are placed by their centres: the first lies half a width in, and the second a width
    // plus the padding further. Pages 900 wide with a padding of 20 would stand at 450 and 1370.
    EXPECT_EQ(first.AnchoredPosition().x, first.Width() / 2);
    EXPECT_EQ(second.AnchoredPosition().x - first.AnchoredPosition().x, first.Width() + pages->PagePadding);
    EXPECT_EQ(content.AnchoredPosition().x, 0);

    Play.Until("the next pack to turn up", [&] { return pages->GetCurrentPage() == 1; }, pages->AutoScrollDelay + 1);
    Play.Wait(1);
    EXPECT_NEAR(content.AnchoredPosition().x, -(first.Width() + pages->PagePadding), 0.01f);
    Play.Tap("PlayOnViewFirst/Close");
    Play.UntilView("LevelFailView");
}

TEST_F(LevelSceneTest, APackThatEndsWhileTheOfferShowsLeavesTheStripAsItsEventSays) {
    bool isOnSale = true;
    const auto pack = [&](std::string finishEvent) {
        return PlayOnPack{.Name = "BuyGoldItem",
                          .IsOnSale = Bind(this, [&] { return isOnSale; }),
                          .Refresh = Bind(this, [](GameObject&) {}),
                          .Buy = Bind(this, [](PlayOnView&) {}),
                          .FinishEvent = std::move(finishEvent)};
    };
    Global<PlayOnPacks>().Add(1, pack("Test_Finish"));
    // This pack's sale ends as well, but it names no event, so it stays on show.
    Global<PlayOnPacks>().Add(2, pack(""));
    Open();
    MakeLastMove();
    Play.UntilView("PlayOnView");
    const Ref<GameObject> content = Driver::Find("PlayOnItemScrollView/Content");
    // The sale has to be over before the event goes out, since a listener that asks IsOnSale must
    // already get false.
    isOnSale = false;
    ZDEventCenter::Instance().PostEvent("Test_Finish");
    EXPECT_FALSE(content->ChildAt(0)->IsActiveSelf());
    EXPECT_TRUE(content->ChildAt(1)->IsActiveSelf());
}

TEST_F(LevelSceneTest, EventsHearOfEachStageOnce) {
    std::vector<std::string> heard;
    LevelHooks& hooks = LevelHooks::Instance();
    for (const auto& [hook, name] : {std::pair(&hooks.OnStarted, "started"),
                                     {&hooks.OnWon, "won"},
                                     {&hooks.OnSettled, "settled"},
                                     {&hooks.OnLost, "lost"}}) {
        // The name is copied into each listener because the loop's own variable is gone by the
        // time the level runs; the list outlives the loop and is taken by reference.
        hook->Add(0, [&heard, name](GameData&) { heard.emplace_back(name); });
    }
    Open();
    MakeLastMove();
    Play.UntilView("PlayOnView");
    Play.Tap("PlayOnViewFirst/Close");
    Play.UntilView("LevelFailView");
    Open();
    Win();
    Play.UntilView("GameSuccessView");
    // The first level is given up and the second won: the loss brings no settled, and in the win
    // settled comes after won.
    EXPECT_THAT(heard, ElementsAre("started", "lost", "started", "won", "settled"));
}

TEST_F(LevelSceneTest, EventsHearOfAWinWithTheLevelsOwnCoinsCounted) {
    // The piggy bank keeps its share of them, in case the game ends before the result is paid.
    int heard = -1;
    // The start value of -1 tells a listener that was not called from a level without coins.
    LevelHooks::Instance().OnWon.Add(0, [&heard](GameData& level) { heard = level.Coins(); });
    Open();
    Win();
    Play.UntilView("GameSuccessView");
    EXPECT_GT(heard, 0);
    EXPECT_EQ(heard, DataConfig::GetGameCfg().GetLevelBonusCoins(Level().Difficulty()));
}

TEST_F(LevelSceneTest, EventsShowTheirViewsAroundTheResultAndHearOfCoinsPaidToGoOn) {
    std::vector<std::string> seen;
    // Builds a hook step that notes its name and the state it ran in. It calls done only half a
    // second later, so a flow that went on without waiting would show in the order of seen or in
    // the notes.
    const auto step = [&seen](const std::string& name, bool isDue) -> LevelHooks::Step {
        return {.IsDue = [isDue](GameData&) { return isDue; },
                .Show =
                    [&seen, name](GameData&, const Action<>& done) {
                        // A step after the result comes once it has paid and gone, and shows over the board.
                        const bool isPaid = Held(PropID::MagicStick) > 0;
                        const bool isOverResult = Driver::Find("GameSuccessView") || Driver::Find("LevelFailView");
                        // The suffixes put the state into the text: a MagicStick in the bag stands
                        // for a paid win, and either result view for one still on show.
                        seen.push_back(name + (isPaid ? " once paid" : "") + (isOverResult ? " over the result" : ""));
                        Tween::After(0.5f, done);
                    }};
    };
    LevelHooks& hooks = LevelHooks::Instance();
    hooks.BeforeSuccess.Add(0, step("before success", true));
    hooks.BeforeSuccess.Add(1, step("not due", false));
    hooks.AfterSuccess.Add(0, step("after success", true));
    hooks.BeforeFail.Add(0, step("before fail", true));
    hooks.OnContinuedForCoins.Add(0, [&seen](GameData&, int coins) { seen.push_back(fmt::format("{} coins", coins)); });
    DataManager::GetBagData().Add(PropID::Gold, 5000);

    Open();
    MakeLastMove();
    Play.UntilView("PlayOnView");
    Play.Tap("AdsPlayOnRoot/BuyBtn");
    UntilPlaying();
    LevelPlayer::SetMoves(1);
    Player.Move();
    Play.UntilView("PlayOnView");
    Play.Wait(1);
    // Closes the second offer through its own handler, on whichever view lies last among the
    // alerts, so the view's name is not needed.
    AlertManager::Instance().AlertTransform()->Children().back()->Get<BaseView>()->OnCloseClicked();
    Play.UntilView("LevelFailView");

    Open();
    Win();
    Play.UntilView("GameSuccessView");
    Play.Wait(2);
    Play.Tap(Screen::Size() / 2.f);
    Play.UntilScene(SceneType::Room);
    // Stops here on a wrong count, since the lines below index the list and skip its first entry.
    ASSERT_EQ(seen.size(), 4);
    EXPECT_TRUE(seen[0].ends_with(" coins")) << seen[0];
    EXPECT_THAT(std::vector(seen.begin() + 1, seen.end()),
                ElementsAre("before fail", "before success", "after success once paid"));
}

TEST_F(LevelSceneTest, GivingUpWarnsOfWhatARunningEventHasAtStakeOnce) {
    int decorated = 0;
    Global<Stakes>().TimeLimited.Add(0, SelfContained([&decorated]() -> std::optional<Stake> {
                                         return Stake{
                                             .Warning = "Give up now and lose #3 keys#!",
                                             .Title = "keys",
                                             .Decorate = SelfContained([&decorated](GameObject&) { ++decorated; })};
                                     }));
    Open();
    MakeLastMove();
    Play.UntilView("PlayOnView");
    Play.Tap("PlayOnViewFirst/Close");
    Play.Wait(1);
    ASSERT_TRUE(Driver::Find("DetainmentTip/TipBg/Text"));
    EXPECT_THAT(Driver::Find("DetainmentTip/TipBg/Text")->Get<Text>()->GetText(), testing::HasSubstr("3 keys"));
    EXPECT_TRUE(Driver::Find("DetainmentTip/TipBg/RewardRoot/Reward2"));
    EXPECT_EQ(decorated, 1);
    // The first tap on Close only brought up the warning; the second gives the level up without
    // asking again.
    Play.Tap("PlayOnViewFirst/Close");
    Play.UntilView("LevelFailView");
}

TEST_F(LevelSceneTest, MovesThatFindNoPieceToTurnStillPay) {
    const auto boxes = TestBoard::LevelOf("-#4/_44");
    boxes->Type = LevelType::Main;
    boxes->Goals.Parse("7=1");
    Open(std::make_shared<GameData>(boxes));
    Player.FollowGuide();
    LevelPlayer::MeetGoals();
    // The tap on the rocket uses one of these 8, so 7 are left at the win. There is no piece for
    // them to turn, yet each still pays one coin on top of a base of 10, hence 10 + 7 below.
    LevelPlayer::SetMoves(8);
    Player.TapCell({0, 0});
    Play.UntilView("GameSuccessView");
    EXPECT_EQ(Record().PlayCoinCount, 10 + 7);
}

TEST_F(LevelSceneTest, TheStartsEffectsHoldTouchesOnlyWhileNoneOfTheChosenBoostersHasBeenPlayed) {
    Open();
    Player.FollowGuide();
    UntilPlaying();
    const struct {
        const char* what;
        std::vector<PreProp> chosen;
        bool holds;
    } cases[] = {
        {"the extra moves played, a bomb left",
         {{.PropId = PropID::Add3Moves, .HasBeenUsed = true}, {PropID::Bomb}},
         false},
        {"a bomb played, a rocket left", {{.PropId = PropID::Bomb, .HasBeenUsed = true}, {PropID::RowCol}}, false},
        {"nothing chosen", {}, false},
        {"none played yet", {{PropID::Bomb}, {PropID::RowCol}}, true},
    };
    // Touches are held only when something was chosen and nothing of it is used yet. That case has
    // to stay last: nothing here gives the touches back, and the others expect a board that takes
    // them.
    for (const auto& [what, chosen, holds] : cases) {
        SCOPED_TRACE(what);
        Level().PreProps = chosen;
        LevelPlayer::Scene().GetTilePageLayer()->OnReadyStartEffect.Run();
        EXPECT_EQ(LevelPlayer::Scene().IsTakingTouches(), !holds);
    }
}

TEST_F(LevelSceneTest, ALossWhoseViewsAreBrokenCostsOneLifeAndEndsAtHome) {
    Open();
    std::ranges::for_each(std::array{AlertType::OutMoveView, AlertType::PlayOnViewFirst, AlertType::LevelFailView},
                          Break);
    MakeLastMove();
    Play.UntilScene(SceneType::Room);
    // The user starts with 5 lives, so 4 means that one was taken, and not one for each broken
    // view.
    EXPECT_EQ(Lives(), 4);
}

TEST_F(LevelSceneTest, AWinWhoseViewsAreBrokenIsPaid) {
    const auto level = GameData::ForCurrentLevel();
    GuideStepCfg lesson;
    lesson.StepID = 1;
    lesson.ElementGuide = ElementGuideType::Box;
    // Gives the level a guide with this one step, replacing any it had, so that the broken
    // ElementGuideView is really asked for.
    level->GetLevelCfg()->Guide.emplace().GuideStepCfgs[1] = lesson;
    Open(level);
    std::ranges::for_each(std::array{AlertType::ElementGuideView, AlertType::LevelSuccess, AlertType::GameSuccess},
                          Break);
    Win();
    Play.UntilScene(SceneType::Room);
    EXPECT_GE(Held(PropID::Gold), 10);
    EXPECT_EQ(Held(PropID::MagicStick), 3);
    // The reward has gone into the bag, so none may be left waiting to be handed out.
    EXPECT_FALSE(Record().HasPlayReward());
}

TEST_F(LevelSceneTest, AMusicHallRoundStartsInAViewOfItsOwnThatCountsRounds) {
    constexpr int kRound = 3;
    // Game:: is needed because plain Level names the fixture's own static method here.
    const auto round = std::make_shared<GameData>(Game::Level(DataConfig::Instance().GetLevelCfg(301), kRound, 0));
    ASSERT_EQ(LevelView::TypeFor(*round), AlertType::LevelTreasure);
    const auto view = AlertManager::Instance().PopView<LevelView>(AlertType::LevelTreasure);
    ASSERT_TRUE(view);
    view->Init(round);
    Play.UntilView("LevelView");
    // The title takes its number from the round, 3, and not from the level config, 301.
    EXPECT_EQ(Driver::Find("LevelViewTreasure/Container/Title/Text")->Get<Text>()->GetText(), "Round 3");
}

TEST_F(LevelSceneTest, TheResultClosesWithNothingToFly) {
    bool closed = false;
    const auto result = AlertManager::Instance().PopView<GameSuccessView>(AlertType::GameSuccess);
    result->Init(GameData::ForCurrentLevel());
    result->OnDidDismiss += Bind(this, [&] { closed = true; });
    Play.UntilView("GameSuccessView");
    Play.Tap(Vec2(540, 200));
    Play.Until("the result to close", [&] { return closed; });
}

TEST_F(LevelSceneTest, AShuffleLessonOfTwoStepsLiftsTheBoardAndHandsOverToTheBooster) {
    Playtest::Progress::SkipTo(19);
    const auto level = GameData::ForCurrentLevel();
    GuideCfg& lesson = *level->GetLevelCfg()->Guide;
    // Step 2 is a copy of step 1 that masks no booster, so the lesson still has something to show
    // after the booster is used. It goes into the level's own config and must be in place before
    // Open.
    GuideStepCfg afterword = *lesson.GetGuideStepCfg(1);
    afterword.MaskBooster = PropID::None;
    lesson.GuideStepCfgs[2] = afterword;
    // A SortingGroup on the page layer is the sign that the board is lifted; it has to be gone
    // when the booster is done.
    const auto isLifted = [] { return !!LevelPlayer::Scene().GetTilePageLayer()->Get<SortingGroup>(); };
    Open(level);
    Play.Wait(4);
    Play.Tap("SkillButton_4");
    Play.Wait(3);
    EXPECT_TRUE(isLifted());
    Player.TapCell({4, 4});
    Play.Tap("UseBoosterLayer/Shuffles");
    // Checked before touches return, as the board has to come down with the booster itself and not
    // with the end of the lesson.
    EXPECT_FALSE(isLifted());
    UntilPlaying();
}

// A lesson whose lifted booster goes (hidden by some other rule of the level) could never be answered: it ends after a
// moment, with the error that fails the playtests, and the level takes the player's moves again.
TEST_F(LevelSceneTest, ALessonWhoseBoosterGoesEndsWithAnError) {
    Playtest::Progress::SkipTo(19);
    Open();
    Play.Until("the lesson's booster", [] { return !!Driver::Find("LevelGuideLayer/MaskUILayer/SkillButton_4"); });
    Play.Wait(1);
    // Empties the error list, so that the count of one below covers only what hiding the button
    // causes.
    Play.TakeErrors();
    Driver::Find("LevelGuideLayer/MaskUILayer/SkillButton_4")->SetActive(false);
    Play.Wait(2);
    // Either the guide layer is gone or it shows no step: both count as an ended lesson.
    EXPECT_FALSE(LevelPlayer::Scene().GetGuideLayer() && LevelPlayer::Scene().GetGuideLayer()->ShownStep());
    const std::vector<std::string> errors = Play.TakeErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_THAT(errors.front(), testing::StartsWith(std::string(GuideLayer::kNoWayOn)));
    EXPECT_THAT(errors.front(), testing::HasSubstr("its booster is not on show"));
    UntilPlaying();
}

// A lesson's text hides neither the cells it shows, nor the goals, nor the arrow that points at a booster. The levels
// are those whose boards are tallest or whose lessons lie lowest, and one of each kind of step.
class LessonPlacement : public LevelSceneTest, public testing::WithParamInterface<int> {};

TEST_P(LessonPlacement, TheTextLeavesTheCellsTheGoalsAndTheArrowInSight) {
    // Edges may touch: a card's rim over a board's frame hides nothing.
    constexpr float kTouching = 16;
    // Takes the node's box in world space and pulls each side in by 16 units of its own layout.
    // World size over layout size gives the scale, so a box 200 wide that is drawn 100 wide loses
    // 8 on each side.
    const auto rectOf = [](const Ref<GameObject>& node) {
        const RectTransform& box = *node->GetRectTransform();
        const Rect world = box.WorldRect();
        const Vec2 margin = kTouching * world.Size() / box.Size();
        return Rect{world.min + margin, world.max - margin};
    };
    const auto isPlaying = [] { return LevelPlayer::Scene().IsTakingTouches(); };
    Playtest::Progress::SkipTo(GetParam());
    Open();
    int step = 1;
    // Steps are counted from 1, and the loop ends when the board takes touches or after four
    // steps.
    for (; step < 5; ++step) {
        // The wait must end for a new step and for a finished lesson alike, or it would run out
        // after the last step; the check below tells the two apart.
        Play.Until("a step of the lesson", [&] {
            const Ref<LevelGuideLayer>& guide = LevelPlayer::Scene().GetGuideLayer();
            return (guide && guide->ShownStep()) || isPlaying();
        });
        if (isPlaying()) {
            break;
        }
        // Gives the card, the holes and the arrow time to reach their places before they are
        // measured.
        Play.Wait(0.6f);
        SCOPED_TRACE(step);
        const Rect text = rectOf(Driver::Find("LevelGuideLayer/Container/GuideContent/Bg"));
        EXPECT_FALSE(text.Overlaps(rectOf(Driver::Find("GoalBg"))));
        if (const Ref<GameObject> arrow = Driver::Find("LevelGuideLayer/Container/GuideArrow")) {
            EXPECT_FALSE(text.Overlaps(rectOf(arrow)));
        }
        for (const Ref<GameObject>& hole : Driver::Find("LevelGuideLayer/MaskLayer")->Children()) {
            EXPECT_FALSE(hole->Name() == "Mask" && text.Overlaps(rectOf(hole)));
        }
        Player.FollowGuideStep();
        // Lets the answered step go, so that the next turn does not measure it again.
        Play.Wait(0.5f);
    }
    // At least one step must have been measured; a level that opened without a lesson would
    // otherwise pass with nothing checked.
    EXPECT_GT(step, 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, LessonPlacement, testing::Values(1, 3, 5, 8, 10, 14, 17, 19, 66, 136, 166, 176));

// The help level gives the start-up title back as soon as it is entered, under the loading screen that still covers it.
TEST(IntroLevel, TheTitleIsGivenBackAsTheRescueIsEntered) {
    Driver play;
    // Waiting for the title first gives its later absence a meaning: it was on show and has been
    // given back.
    play.Until("the title", [] { return !!Driver::Find("Logo"); });
    play.Until("the rescue", [] { return !!World::FindFirst<HelpGameScene>(); });
    // Read as soon as the rescue appears, while loading is still going on. Once the scene is
    // reached, the loading screen itself must be gone too.
    EXPECT_TRUE(LoadingScene::IsSceneLoading());
    EXPECT_FALSE(Driver::Find("Logo"));
    play.UntilScene(SceneType::HelpStart);
    EXPECT_FALSE(LoadingScene::IsLoadingActive());
}

TEST(IntroLevel, AKillDuringTheRescueComesBackToTheHelpHouse) {
    Driver play;
    play.UntilScene(SceneType::HelpStart);
    play.Until("the tools", [] { return !!Driver::Find("Tool1"); });
    play.Tap("Tool1");
    LevelPlayer(play).FollowGuide();
    LevelPlayer(play).PlayOut();
    // The level's interface going away marks the moment after the level and before home, which is
    // where the kill has to fall.
    play.Until("the rescue", [] { return !Driver::Find("GameUI"); });
    play.Kill();
    play.Restart();
    play.UntilScene(SceneType::Room);
    EXPECT_EQ(DataManager::CurrentUser().HomePageIndex, GameConstant::HelpViewIndex);
}

TEST_F(LevelSceneTest, UnderANotchTheGoalsPanelComesDownWholeAndKeepsItsWidth) {
    // A device that has shown this notch before: the top edge comes down by the inset less what the layout leaves
    // free, and the bottom edge rises by half the bottom inset.
    constexpr int kNotch = 80;
    // 80 of notch less the 35 that the layout leaves free: the top comes down by 45.
    constexpr float kComesDown = kNotch - 35;
    Screen::SetInsets(kNotch, 5);
    PlayerPrefs::SetInt("playerOffset", kNotch);
    Open();
    const Ref<GameObject> bar = Driver::Find("GoalsUI");
    const RectTransform& panel = *Driver::Find("GoalsUI/GoalsPanel")->GetRectTransform();
    EXPECT_EQ(panel.Width(), bar->GetRectTransform()->Width());
    // 45 come off at the top and 2 at the bottom, the whole part of half of 5.
    EXPECT_EQ(panel.Height(), bar->GetRectTransform()->Height() - kComesDown - 2);
    const float top = bar->GetRectTransform()->LocalRect().max.y;
    EXPECT_FLOAT_EQ(bar->ToLocal(Vec2(Driver::Find("GoalsPanel/MovesBg")->Position())).y, top - 172 - kComesDown);
    // The insets are shared by the whole process, so they go back to none for the tests that
    // follow.
    Screen::SetInsets(0, 0);
}

}  // namespace
}  // namespace Game
