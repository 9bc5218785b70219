/*
 * Lists the exhibits of a level's life: its start views, the play on the board, the continue
 * offers and the win. Popups that need only data are opened directly over the home screen, while
 * moments on the board load the puzzle scene and are played up to the point wanted. Both take the
 * level from `GameData::ForCurrentLevel`, so the level given to an exhibit decides which board or
 * difficulty is seen.
 */
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/scenes/GameSceneManager.h"
#include "app/util/Cache.h"
#include "economy/wallet/PlayData.h"
#include "match3/model/board/GameData.h"
#include "match3/popups/ExtraMovesViews.h"
#include "match3/popups/GameSuccessView.h"
#include "match3/popups/LevelCoinsView.h"
#include "match3/popups/LevelView.h"
#include "match3/popups/PlayOnConfig.h"
#include "match3/popups/PlayOnView.h"
#include "match3/scene/GameScene.h"
#include "match3/scene/LevelVideos.h"
#include "match3/scene/guides/ElementGuideView.h"
#include "match3/scene/panels/GameSettings.h"
#include "playtest/Progress.h"
#include "playtest/gallery/Exhibit.h"
#include "playtest/level/LevelPlayer.h"

namespace Playtest {
using namespace Game;

namespace {

// `LevelFor` relies on the difficulty of the plain, hard and super hard levels here, so a
// replacement has to be a level of the same difficulty.
constexpr int kCoinLevel = 20;
constexpr int kPlainLevel = 24;
constexpr int kHardLevel = 35;
constexpr int kSuperHardLevel = 39;
/// Far enough for the win streak.
constexpr int kStreakLevel = 120;

/// A level that has the difficulty which the name of a look ends in.
int LevelFor(std::string_view look) {
    // "SuperHard" is tested first because such a name also ends in "Hard". `LevelViewSuperHard`
    // gives 39, `PlayOnHard` gives 35, and `NewPlayOnViewAdsFirst` matches neither and gives 24.
    return look.ends_with("SuperHard") ? kSuperHardLevel : look.ends_with("Hard") ? kHardLevel : kPlainLevel;
}

/// Makes the player one who knows the win streak, and is three wins into one.
void StartStreak() {
    UserData& user = DataManager::CurrentUser();
    user.FinishMagicBoxGuide();
    // The count is kept in both the user's data and the cache, and the two are set together so
    // that they agree.
    user.ContinuousWin = Cache::Instance().WinStreakNum = 3;
}

// Returns once a video is ready, so a view opened afterwards finds it there.
void LoadVideo(Driver& driver) {
    LevelVideos::TryPrepareVideo();
    driver.Until("a video", &LevelVideos::IsReady);
}

/// Every look of one popup, filled for the player's level.
template <class View>
void AddLooks(Exhibits& exhibits, std::initializer_list<AlertType> looks, auto... more) {
    for (const AlertType look : looks) {
        // Captures by value, since the opener runs long after the loop variable and the arguments
        // in `more` are gone.
        const auto open = [=](Driver& driver) {
            StartStreak();
            // The look's own name decides this: one with "Ads" in it gets its video before the
            // view is opened.
            if (EnumName(look).find("Ads") != std::string::npos) {
                LoadVideo(driver);
            }
            AlertManager::Instance().PopView<View>(look)->Init(GameData::ForCurrentLevel(), more...);
        };
        exhibits.push_back({EnumName(look), open, LevelFor(EnumName(look))});
    }
}

/// A moment of a level that is being played, which `reach` brings about once the board is the player's.
Exhibit InLevel(std::string name, int level, std::function<void(Driver&)> reach = {}, float settleSeconds = 1) {
    // The order matters: the player's goods and streak are set before the scene loads, and the
    // guide is followed before `reach` so that a lesson does not stand in the way of its moves and
    // taps.
    const auto open = [reach = std::move(reach)](Driver& driver) {
        Progress::Enrich();
        StartStreak();
        GameSceneManager::LoadScene(SceneParamPuzzle(GameData::ForCurrentLevel()));
        driver.UntilScene(SceneType::Puzzle);
        LevelPlayer(driver).FollowGuide();
        // An empty `reach` is allowed and leaves the board as it is after the guide.
        if (reach) {
            reach(driver);
        }
    };
    return {std::move(name), open, level, settleSeconds};
}

/// A level whose lesson is left on the screen.
Exhibit Lesson(std::string name, int level) {
    // Unlike `InLevel`, this does not follow the guide, which would clear the lesson away. The 4
    // seconds below give the lesson time to appear.
    const auto open = [](Driver& driver) {
        GameSceneManager::LoadScene(SceneParamPuzzle(GameData::ForCurrentLevel()));
        driver.UntilScene(SceneType::Puzzle);
    };
    return {std::move(name), open, level, 4};
}

// The goals are met first, so the single move ends the level as a win; six moves are set so that
// some remain after it.
void WinWithMovesLeft(Driver& driver) {
    LevelPlayer::MeetGoals();
    LevelPlayer::SetMoves(6);
    LevelPlayer(driver).Move();
}

// Returns as soon as the banner is up. The continue offer comes after it, so callers that want the
// offer wait for `PlayOnView` themselves.
void RunOutOfMoves(Driver& driver) {
    LevelPlayer::SetMoves(1);
    LevelPlayer(driver).Move();
    driver.UntilView("OutMoveView");
}

void ReachLastContinue(Driver& driver) {
    // Set before the moves run out, because the offer is made from the count at that time.
    LevelPlayer::Scene().GetGameData().PlayOnCount = PlayOnConfig::kLastTier;
    RunOutOfMoves(driver);
    driver.UntilView("PlayOnView");
}

// Relies on the streak of three that `InLevel` has started: quitting with a streak at stake is
// what brings the picture.
void BeWarnedOfTheStreak(Driver& driver) {
    driver.Back();
    driver.UntilView("QuitLevelView");
    driver.Tap("QuitBtn");
}

void UnfoldSettings(Driver&) {
    const Ref<GameSettings> settings = GameSettings::Create();
    settings->Node().SetParent(LevelPlayer::Scene().GameUIContainer());
    settings->Show();
}

/// `edit` changes the win before it is shown.
Exhibit Success(std::string name, std::function<void(Driver&, GameData&)> edit, float settleSeconds = 2) {
    const auto open = [edit = std::move(edit)](Driver& driver) {
        constexpr int kCoins = 120;
        const auto level = GameData::ForCurrentLevel();
        // The same 120 coins go to the level and to the play data, so the two tell of one win.
        level->AddBonusCoins(kCoins);
        PlayData& earned = DataManager::CurrentUser().GetPlayData();
        earned.SetMainSuccess(kCoins);
        earned.SetMagicStick(3);
        earned.SetMergeEnergy(level->Difficulty());
        // Runs after the usual earnings are set and before the popup exists, so an edit can
        // override them and the view is initialised with the result.
        edit(driver, *level);
        AlertManager::Instance().PopView<GameSuccessView>(AlertType::GameSuccess)->Init(level);
    };
    return {std::move(name), open, kPlainLevel, settleSeconds};
}

void WinAtSecondTry(Driver& driver, GameData&) {
    // The failure is recorded before the win is shown, which makes this win a second try.
    DataManager::CurrentUser().GetPlayData().FailGame();
    LoadVideo(driver);
}

void FillCoinBox(Driver&, GameData& level) {
    level.Goals.IsGoldCoinTarget = true;
    level.Goals.GoldCoinCount = 50;
}

void FillElementGuide(ElementGuideView& view) {
    constexpr int kFirstBoxLevel = 4;
    // Reads step 1 of the guide of level 4, so that level must keep a guide with such a step.
    view.Init(*UserData::GetLevel(kFirstBoxLevel).GetLevelCfg()->Guide->GetGuideStepCfg(1));
}

}  // namespace

void AddLevelExhibits(Exhibits& exhibits) {
    using A = AlertType;
    AddLooks<LevelView>(exhibits,
                        {A::LevelView, A::LevelViewHard, A::LevelViewSuperHard, A::LevelViewFirst, A::LevelTreasure,
                         A::LevelFailView, A::LevelFailViewHard, A::LevelFailViewSuperHard, A::LevelFailViewTreasure});
    AddLooks<LevelCoinsView>(exhibits, {A::LevelCoinsView, A::LevelCoinsViewFirst, A::LevelCoinsFailView});
    // The first start view that shows the win streak points at its chest.
    exhibits.push_back(
        {"LevelView_WinStreakGuide",
         [](Driver&) {
             StartStreak();
             // Has to follow `StartStreak`, which finishes this very guide; in the other order the
             // flag would be true again when the view opens.
             DataManager::CurrentUser().IsFinishMagicBoxGuide = false;
             AlertManager::Instance().PopView<LevelView>(A::LevelView)->Init(GameData::ForCurrentLevel());
         },
         kStreakLevel});
    // The last argument is handed on to each view's `Init`, after the level's data.
    AddLooks<PlayOnView>(exhibits, {A::PlayOn, A::PlayOnHard, A::PlayOnSuperHard, A::PlayOnViewFirst},
                         PlayOnUIType::Old);
    AddLooks<PlayOnView>(
        exhibits,
        {A::NewPlayOnView, A::NewPlayOnViewHard, A::NewPlayOnViewSuperHard, A::NewPlayOnViewFirst, A::NewPlayOnViewAds,
         A::NewPlayOnViewAdsHard, A::NewPlayOnViewAdsSuperHard, A::NewPlayOnViewAdsFirst},
        PlayOnUIType::New);
    AddLooks<ExtraMovesViews>(
        exhibits, {A::ExtraMovesView, A::ExtraMovesViewHard, A::ExtraMovesViewSuperHard, A::NewExtraMovesView,
                   A::NewExtraMovesViewFirst, A::NewExtraMovesViewHard, A::NewExtraMovesViewSuperHard});
    exhibits.push_back(Success("GameSuccess", [](Driver&, GameData&) {}));
    exhibits.push_back(Success("GameSuccess_SecondTry", &WinAtSecondTry));
    exhibits.push_back(Success("GameSuccess_CoinBox", &FillCoinBox, 2.4f));
    exhibits.push_back(Popup<ElementGuideView>(A::ElementGuideView, &FillElementGuide));

    for (const A banner : {A::OutMoveView, A::OutMoveViewHard, A::OutMoveViewSuperHard}) {
        // No settling time, as `RunOutOfMoves` returns with the banner on the screen and the offer
        // would soon follow it.
        exhibits.push_back(InLevel(EnumName(banner), LevelFor(EnumName(banner)), &RunOutOfMoves, 0));
    }
    exhibits.push_back(InLevel("InLevel_Coins", kCoinLevel));
    // Every booster still locked, with a count of each on its corner.
    constexpr int kBeforeTheBoosters = 5;
    exhibits.push_back(InLevel("InLevel_LockedBoosters", kBeforeTheBoosters));
    exhibits.push_back(InLevel("InLevel_Hammer", kPlainLevel, [](Driver& driver) { driver.Tap("SkillButton_1"); }));
    exhibits.push_back(InLevel("InLevel_Settings", kPlainLevel, &UnfoldSettings));
    exhibits.push_back(InLevel("PlayOn_LastTier", kPlainLevel, &ReachLastContinue));
    exhibits.push_back(InLevel("QuitLevelView_Streak", kHardLevel, &BeWarnedOfTheStreak));
    exhibits.push_back(InLevel("PlayOn_Streak", kHardLevel, [](Driver& driver) {
        RunOutOfMoves(driver);
        driver.UntilView("PlayOnView");
        // Gives the offer a second to come in before its close button is tapped.
        driver.Wait(1);
        driver.Tap("Close");
    }));
    exhibits.push_back(InLevel(
        "InLevel_Completed", kPlainLevel,
        [](Driver& driver) {
            WinWithMovesLeft(driver);
            // The wait ends when the banner is found, and 0.3 seconds more are allowed instead of
            // the usual second, to catch it in passing.
            driver.Until("the banner", [] { return !!Driver::Find("LevelComPleteView"); });
        },
        0.3f));
    exhibits.push_back(InLevel(
        "InLevel_BonusMoves", kPlainLevel,
        [](Driver& driver) {
            WinWithMovesLeft(driver);
            driver.Until("the skip button", [] { return !!Driver::Find("SkipBonusMoves"); });
        },
        0.5f));
    exhibits.push_back(Lesson("InLevel_FirstLesson", 1));
    constexpr int kFreeBoostersLevel = 7;
    exhibits.push_back({"LevelView_FreeBoosters",
                        [](Driver& driver) {
                            // Opened by a tap on the home screen's button, not by `PopView`, so
                            // the view is set up along the player's own path.
                            driver.Tap("HomeView/LevelBtn");
                            driver.Until("the free boosters", [] { return !!Driver::Find("Booster0/FreeImg"); });
                        },
                        kFreeBoostersLevel, 3});
    constexpr int kHammerLevel = 8;
    exhibits.push_back(Lesson("InLevel_HammerLesson", kHammerLevel));
}

}  // namespace Playtest
