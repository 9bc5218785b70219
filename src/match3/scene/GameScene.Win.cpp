// A won level: its bookkeeping, the bonus phase in which the moves left turn into coins, and the result.

#include "match3/scene/GameScene.h"
#include "app/config/DataConfig.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/GameStats.h"
#include "app/data/MissionProgress.h"
#include "app/data/UserData.h"
#include "app/util/HapticHelper.h"
#include "app/views/AlertManager.h"
#include "app/views/BaseView.h"
#include "assets/sound/SoundEngine.h"
#include "assets/sound/SoundManager.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/LivesData.h"
#include "economy/wallet/PlayData.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/runtime/ZDScheduler.h"
#include "framework/widgets/ZDAnimationUtil.h"
#include "framework/widgets/animation/AnimationCurvePools.h"
#include "match3/model/board/GameData.h"
#include "match3/popups/GameSuccessView.h"
#include "match3/scene/LevelHooks.h"
#include "match3/scene/panels/GameLeftUI.h"
#include "match3/scene/panels/GameRightUI.h"
#include "match3/scene/panels/SkipBonusMoves.h"
#include "match3/view/board/ElementLayer.h"
#include "match3/view/board/TilePageLayer.h"
#include "match3/view/boosters/GiftedEffects.h"
#include "match3/view/effects/AnimationLayer.h"
#include "match3/view/elements/ElementNode.h"
#include "merge/state/MergeHelper.h"
#include "services/ads/AdData.h"
#include "services/analytics/TAManager.h"

namespace Game {

// Records and saves a won level first, then plays its bonus phase and opens the result, so that
// what follows the first save mostly adds coins. Control moves on through delayed callbacks: the
// banner, StartBonusEffect, rounds of BonusEffect or a skip, BonusEffectDone, GameSuccess, and the
// way out. The steps share `_gameData`: its Status tells a late callback whether it still counts,
// and its Moves go down as its Coins go up. A play-test takes the same road but passes over the
// bookkeeping in LevelCompleted and GameSuccess.
void GameScene::LevelCompleted() {
    constexpr float kBannerDelay = 0.5f;
    Log::Info("LevelCompleted!!!!!!!!! Moves: {0}", _gameData->Moves);
    _gameData->Status = GameStatus::LevelCompleted;
    SoundEngine::Instance().StopBackground();
    if (_gameData->IsPlayTest) {
        After(kBannerDelay, Bind(this, &GameScene::ShowLevelCompleted));
        return;
    }

    UserData& user = DataManager::CurrentUser();
    SettleStakes();
    // What the events keep of a win, as the piggy bank's share, counts the level's own coins.
    if (_gameData->IsMainLevel() && !_gameData->Goals.IsCoinLevel) {
        // Added before OnWon runs, so that its handlers already find these coins in the game data.
        _gameData->AddBonusCoins(DataConfig::GetGameCfg().GetLevelBonusCoins(_gameData->Difficulty()));
    }
    LevelHooks::Instance().OnWon.Run(*_gameData);

    GameStats& stats = DataManager::Instance().GetGameStats();
    stats.AddLevelTryCount();
    if (user.GetPlayData().IsFirstSuccess()) {
        stats.AddFirstTryWins();
    }
    DataManager::Instance().GameStatsSave();
    ReportWinToMissions();

    user.AddContinuousWinNum();
    if (_gameData->IsMainLevel()) {
        RecordMainWin();
    } else {
        user.GetPlayData().SetTreasureSuccess(1);
    }
    DataManager::SaveUserData();
    // The banner waits half a second on a main level only; other levels go on with no delay.
    After(_gameData->IsMainLevel() ? kBannerDelay : 0, Bind(this, &GameScene::ShowLevelCompleted));
}

// One win can report up to three tasks: a SuperHard level won on the first challenge counts for
// FirstPassLevel, PassHardLevel and PassLevel. Any other difficulty leaves PassHardLevel out.
void GameScene::ReportWinToMissions() const {
    using WeeklyMission::MissionProgress;
    using enum WeeklyMission::WeeklyMissionTaskType;
    if (_gameData->IsFirstChallenge) {
        MissionProgress::Report(FirstPassLevel);
    }
    if (_gameData->Difficulty() == LevelDifficulty::SuperHard) {
        MissionProgress::Report(PassHardLevel);
    }
    MissionProgress::Report(PassLevel);
}

// Writes the win into the player's data in memory only; LevelCompleted saves it right after. It
// has to run before the bonus phase, because it reads the moves that are still unspent.
void GameScene::RecordMainWin() {
    constexpr int kBoosterLessonLevel = 7;
    constexpr int kBoostersAfterLesson = 3;
    constexpr int kSticksAtFirstTry = 3;
    UserData& user = DataManager::CurrentUser();
    BagData& bag = user.GetBagData();
    PlayData& play = user.GetPlayData();

    // A won main level uses up one ReturnMoves if the bag holds any. The check keeps Sub from
    // being asked for more than there is.
    if (bag.IsEnough(PropID::ReturnMoves, 1)) {
        bag.Sub(PropID::ReturnMoves, 1);
    }
    if (user.CurrentLevelID() == kBoosterLessonLevel) {
        for (const PropID booster : {PropID::RowCol, PropID::Bomb, PropID::Rainbow}) {
            bag.Add(booster, kBoostersAfterLesson);
        }
    }
    // Provisional: should the run end during the bonus phase, each move left still pays a coin.
    play.SetMainSuccess(_gameData->Coins() + _gameData->Moves + _gameData->Goals.GoldCoinCount);
    play.SetMagicStick(play.IsFirstSuccess() ? kSticksAtFirstTry : 1);
    if (MergeHelper::IsOpenMergeGame()) {
        play.SetMergeEnergy(_gameData->Difficulty());
    }
    user.LevelCompleted(_gameData->LevelID());
}

// The bonus phase starts when the banner is dismissed, or at once if no banner could be shown, so
// a missing popup never leaves the level stuck. The applause event belongs to the banner and is
// not posted without it.
void GameScene::ShowLevelCompleted() {
    if (const auto banner = AlertManager::Instance().PopView(AlertType::LevelSuccess)) {
        banner->OnAlertDidDismiss += Bind(this, [this] {
            ZDEventCenter::Instance().PostEvent(DataConstant::GameEvent_SuccessApplaud);
            StartBonusEffect();
        });
    } else {
        StartBonusEffect();
    }
}

void GameScene::StartBonusEffect() {
    if (_gameData->IsMainLevel()) {
        _gameLeftUI->ShowBonusCoinsInfo(_gameData->Coins());
    }
    // Must be set before BonusEffect starts: ConvertMove and OnDidExplodeBonusEffect do nothing
    // under any other status, so no move would be converted and no coin paid.
    _gameData->Status = GameStatus::BonusEffect;
    _skipBonusMoves = SkipBonusMoves::Create(_gameAlertContainer);
    _skipBonusMoves->OnClickedEvent += Bind(this, &GameScene::SkipBonusMovesAction);
    _skipBonusMoves->RunShowAction();
    _gameRightUI->Node().SetActive(false);
    BonusEffect();
}

// One round of the bonus phase, entered again until nothing is left to do. The order of the tests
// matters: a running batch blocks everything, then moves are turned into pieces, and only then are
// the special pieces on the board set off. The phase ends when all three answer false.
void GameScene::BonusEffect() {
    constexpr float kLastLook = 0.5f;
    if (_isConvertingMoves || BonusRemainMoves() || _tilePageLayer->Family<GiftedEffects>().ClearEffectElementNodes()) {
        return;
    }
    // Moves are left only where the board has no piece to turn; they pay as they do when skipped.
    _gameData->AddBonusCoins(std::max(0, std::exchange(_gameData->Moves, 0)));
    After(kLastLook, Bind(this, &GameScene::BonusEffectDone));
}

// Starts a batch that turns moves into special pieces at random cells, and answers whether there
// was anything to start. With 12 moves and 9 normal pieces it launches 9, from 0 to 1.2 seconds,
// and closes the batch at 9 * 0.15 + 1 = 2.35 seconds. The 3 moves left wait for a later round.
bool GameScene::BonusRemainMoves() {
    constexpr float kStagger = 0.15f;
    constexpr float kPauseBeforeBlast = 1;
    auto candidates = _tilePageLayer->Elements().GetNormalElementNodes();
    const int count = std::min<int>(_gameData->Moves, candidates.size());
    if (count < 1) {
        return false;
    }
    Random::Rules().Shuffle(candidates);
    const Vec2 from = _gameLeftUI->GetMoveLabelPosition();
    for (int i = 0; i < count; ++i) {
        // The cell is read now and captured by value, so the delayed call does not depend on the
        // piece still being there.
        Tween::After(i * kStagger, Bind(this, [this, cell = candidates[i]->Cell(), from] { ConvertMove(cell, from); }));
    }
    _isConvertingMoves = true;
    Tween::After(count * kStagger + kPauseBeforeBlast, Bind(this, [this] {
                     // Cleared first, or the BonusEffect call below would return at its first
                     // test.
                     _isConvertingMoves = false;
                     if (!_tilePageLayer->Family<GiftedEffects>().ClearEffectElementNodes()) {
                         BonusEffect();
                     }
                 }));
    return true;
}

void GameScene::ConvertMove(TilePos cell, Vec2 from) {
    constexpr float kFlightSeconds = 0.278f;
    // A move still waiting when the phase was skipped has been paid as a coin already.
    if (_gameData->Status != GameStatus::BonusEffect) {
        return;
    }
    // A move is counted in one place at a time: it leaves Moves here and is held by the waiting
    // count for 0.278 seconds. SkipBonusMovesAction adds the two, so a move in flight is not lost.
    // As launches are 0.15 seconds apart, two can be in flight together.
    _gameData->ConsumeMoves(1);
    _gameLeftUI->UpdateMovesLabel();
    ++_waitingBonusEffectCount;
    Tween::After(kFlightSeconds, Bind(this, [this] { --_waitingBonusEffectCount; }));
    SoundManager::PlayEffect(SoundEffect::BonusMoves);
    HapticHelper::Vibrate();
    _tilePageLayer->Family<GiftedEffects>().CreateBonusEffect(cell, from);
}

void GameScene::OnDidExplodeBonusEffect(EffectType effect, TilePos cell) {
    if (effect != EffectType::None && _gameData->IsMainLevel() && _gameData->Status == GameStatus::BonusEffect) {
        const int coins = DataConfig::GetGameCfg().GetEffectBonusCoins(effect);
        // The data gets the coins at once and the panel only when the flying coin lands, so a
        // flight that is cut short costs the player nothing.
        _gameData->AddBonusCoins(coins);
        FlyBonusCoin(cell, coins);
    }
}

void GameScene::FlyBonusCoin(TilePos cell, int coins) {
    constexpr float kSecondsPerUnit = 0.07051282f;
    constexpr float kDip = 4.58f;
    constexpr float kShadowSeconds = 0.15f;
    constexpr float kShrinkSeconds = 1.f / 6;
    const Ref<GameObject> coin = Instantiate("GameScene/BonusCoin", _tilePageLayer->Goals().Node());
    const Ref<GameObject> shadow = coin->Child("Bg");
    const Vec3 start(_tilePageLayer->GetTilePositionToWorldSpace(cell), 0);
    const Vec3 end(Vec2(_gameLeftUI->GetCoinsIconPosition()), 0);
    // The time grows with the distance: 10 units take 0.4 + 0.705, about 1.1 seconds.
    const float seconds = 0.4f + kSecondsPerUnit * glm::distance(start, end);
    coin->SetPosition(start);
    coin->SetLocalScale(0.75f);
    HapticHelper::Vibrate();
    SoundManager::PlayEffect(SoundEffect::Coins);

    // The points are the end and then two control points. The first equals the start; the second
    // lies at the target's x, 4.58 units lower than the start, and bends the path downwards before
    // it reaches the panel.
    const Tween flight = Tween::Path(coin, {end, start, {end.x, start.y - kDip, 0}}, seconds, PathType::CubicBezier);
    // The shadow moves away from the coin in the first 0.15 seconds and is back under it in the
    // last 0.15, while the coin goes from scale 0.75 to 0.8 in the last sixth of a second. The
    // panel is credited on completion, but the coin is destroyed in OnKill, so its removal does
    // not hang on the flight reaching its end.
    Tween::Sequence(coin)
        .Append(flight.Ease(AnimationCurvePools::Instance().NodeFlyCurve))
        .Join(Tween::LocalMove(shadow, {0.05f, -1}, kShadowSeconds).Ease(Ease::InSine))
        .Insert(seconds - kShrinkSeconds, Tween::Scale(coin, 0.8f, kShrinkSeconds).Ease(Ease::Linear))
        .Insert(seconds - kShadowSeconds, Tween::LocalMove(shadow, {0, 0}, kShadowSeconds).Ease(Ease::InSine))
        .OnComplete(Bind(this, [this, coins] { _gameLeftUI->AddBonusCoins(coins); }))
        .OnKill(Bind(coin, [coin] { coin->Destroy(); }));
}

void GameScene::SkipBonusMovesAction() {
    // Stops the launches still to come, the batch's closing call and the timers that lower the
    // waiting count, so the sum below is taken from figures that no longer change.
    Tween::KillAll();
    if (_gameData->IsMainLevel()) {
        // Skipping after 4 of 10 launches, with one still in flight, pays 6 + 1 = 7 coins, plus
        // the configured coins of each special piece then on the board.
        int coins = _gameData->Moves + _waitingBonusEffectCount;
        for (const auto& piece : _tilePageLayer->Elements().GetEffectElementNodes()) {
            coins += DataConfig::GetGameCfg().GetEffectBonusCoins(piece->Data().Effect);
        }
        _gameData->AddBonusCoins(coins);
    }
    BonusEffectDone();
}

void GameScene::BonusEffectDone() {
    constexpr float kResultDelay = 0.35f;
    // Lets only the first call through. The delayed call from BonusEffect runs on the scheduler,
    // not as a tween, so a skip during that last half second does not cancel it and both arrive
    // here.
    if (std::exchange(_gameData->Status, GameStatus::Success) == GameStatus::Success) {
        return;
    }
    Log::Info("BonusEffectDone");
    _gameLeftUI->Node().SetActive(false);
    _tilePageLayer->Node().SetActive(false);
    _skipBonusMoves->RunDismissAction(Bind(_skipBonusMoves, [this] { _skipBonusMoves->Node().Destroy(); }));
    ZDScheduler::Instance().PerformCallback(Bind(this, &GameScene::GameSuccess), kResultDelay, true);
    DataManager::SaveUserData();
}

// Settles the final figures, now that no more bonus coins can come. The stored coins are replaced
// before OnSettled runs, and IsSettled is set before the save and the result view.
void GameScene::GameSuccess() {
    if (_gameData->IsPlayTest) {
        _gameData->IsSettled = true;
        ShowGameSuccessAlert();
        return;
    }
    UserData& user = DataManager::CurrentUser();
    AdData::Current().AddInterstitialValue(_gameData->GetLevelType(), _gameData->LevelID(), true, false);
    if (_gameData->IsMainLevel()) {
        user.GetPlayData().SetMainSuccess(_gameData->Coins() + _gameData->Goals.GoldCoinCount);
    }
    LevelHooks::Instance().OnSettled.Run(*_gameData);
    ReportLevelEnd(TALevelEndStatus::Success);
    _gameData->IsSettled = true;
    DataManager::SaveUserData();
    ShowGameSuccessAlert();
}

void GameScene::ShowGameSuccessAlert() {
    const Goal& goal = _gameData->Goals;
    // Worked out now and captured, so the choice of destination rests on the level just won and
    // not on what the steps in between change.
    const bool wasLast = _gameData->IsMainLevel() && _gameData->LevelID() == LevelConstant::MaxLevelCount;
    // The single way out, shared by every ending below. A play-test leaves directly; other levels
    // first run the AfterSuccess steps, and the scene is replaced only when those have finished.
    const Action<> leave = Bind(this, [this, wasLast] {
        if (_gameData->IsPlayTest) {
            ReplaceMainScene(MainSource::PuzzleComplete);
            return;
        }
        LevelHooks::RunSteps(LevelHooks::Instance().AfterSuccess, _gameData, Bind(this, [this, wasLast] {
                                 ReplaceMainScene(wasLast ? MainSource::PassAllLevels : MainSource::PuzzleComplete);
                             }));
    });
    _tilePageLayer->PausedUpdate = true;
    ZDAnimationUtil::ResumeAnimation();
    // The result view pays the player's earnings, of which a try-out has none: it goes straight back.
    if (_gameData->IsPlayTest) {
        leave();
        return;
    }
    if (_gameData->IsMainLevel() && _gameData->Coins() > 0) {
        const bool coinLevel = goal.IsCoinLevel || goal.IsGoldCoinTarget;
        TAManager::CoinsChanged(
            {coinLevel ? TACoinBonus::MainCoinLevels : TACoinBonus::MainLevels, _gameData->Coins()});
    }
    LevelHooks::RunSteps(
        LevelHooks::Instance().BeforeSuccess, _gameData, Bind(this, [this, leave] {
            // The first view that is due takes the place of the usual one, and the return keeps a
            // second from opening.
            for (const LevelHooks::Step& own : LevelHooks::Instance().SuccessViews) {
                if (own.IsDue(*_gameData)) {
                    own.Show(*_gameData, Bind(this, [leave] {
                        // Neither a view of this kind nor the fallback below goes through
                        // GameSuccessView's own popup, so the earnings are credited here before
                        // leaving.
                        GameSuccessView::CreditEarnings();
                        leave();
                    }));
                    return;
                }
            }
            if (const auto view = AlertManager::Instance().PopView<GameSuccessView>(AlertType::GameSuccess)) {
                view->Init(_gameData);
                view->OnDidDismiss += leave;
            } else {
                GameSuccessView::CreditEarnings();
                leave();
            }
        }));
}

}  // namespace Game
