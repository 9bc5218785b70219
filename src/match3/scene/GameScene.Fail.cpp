// Out of moves: the offer to go on, giving up, and the retry.

#include "match3/scene/GameScene.h"
#include "app/config/ConfigManager.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/GameStats.h"
#include "app/data/UserData.h"
#include "app/views/AlertManager.h"
#include "assets/sound/SoundEngine.h"
#include "assets/sound/SoundManager.h"
#include "economy/shop/BuyFlows.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/LivesData.h"
#include "economy/wallet/PlayData.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/ZDAnimationUtil.h"
#include "match3/popups/LevelCoinsView.h"
#include "match3/popups/LevelFailView.h"
#include "match3/popups/PlayOnConfig.h"
#include "match3/popups/PlayOnView.h"
#include "match3/popups/QuitLevelView.h"
#include "match3/scene/BoosterEffects.h"
#include "match3/scene/LevelHooks.h"
#include "match3/scene/LevelLooks.h"
#include "match3/scene/LevelVideos.h"
#include "match3/scene/panels/GameLeftUI.h"
#include "match3/view/board/TilePageLayer.h"
#include "match3/view/boosters/GiftedEffects.h"
#include "services/ads/AdData.h"
#include "services/analytics/TAManager.h"

namespace Game {

namespace {
/// How long the player admires boosters that were paid for.
constexpr float kRestAfterBoosters = 0.5f;
}  // namespace

// Reached from CheckLevelGoals once the board is at rest. The flag set here stops that method from
// opening a second offer until AddMovesDone or ResumeGame clears it.
void GameScene::ShowOutofMoves() {
    _outMoveShowing = true;
    ZDEventCenter::Instance().PostEvent(DataConstant::GameEvent_Fail);
    SoundEngine::Instance().PauseBackground();
    SoundManager::PlayEffect(SoundEffect::GamePlayOn);

    const AlertType type =
        ByDifficulty(*_gameData, AlertType::OutMoveView, AlertType::OutMoveViewHard, AlertType::OutMoveViewSuperHard);
    // The banner comes first and the offer follows its dismissal. If the banner cannot be opened,
    // the offer is shown directly.
    if (const auto banner = AlertManager::Instance().PopView(type)) {
        banner->OnAlertDidDismiss += Bind(this, [this] { ShowPlayOnAlert(true); });
    } else {
        ShowPlayOnAlert(true);
    }
}

// Pass true when the moves have just run out. Reopening the same offer, after a purchase or a
// cancelled quit, passes false so that it is not reported again.
void GameScene::ShowPlayOnAlert(bool isOutMove) {
    // A try-out sells no moves: it ends, and the editor opens again.
    if (_gameData->IsPlayTest) {
        GameFail(TALevelEndStatus::Fail);
        return;
    }
    if (isOutMove) {
        ReportPlayOnOffer();
    }
    const auto view = AlertManager::Instance().PopView<PlayOnView>(
        IsFirstTry(*_gameData)
            ? AlertType::PlayOnViewFirst
            : ByDifficulty(*_gameData, AlertType::PlayOn, AlertType::PlayOnHard, AlertType::PlayOnSuperHard));
    // Input is off at this point, so without a popup the level has to end here or the player would
    // be stuck.
    if (!view) {
        OnGiveUpGame();
        return;
    }
    view->Init(_gameData, PlayOnUIType::Old);
    view->OnPlayOnDidPlayOn += Bind(this, &GameScene::OnPlayOnAlertDidPlayOn);
    view->OnPlayOnDidWatchAd += Bind(this, &GameScene::OnPlayOnAlertDidWatchExtraAd);
    view->OnPlayOnDidGiveUp += Bind(this, &GameScene::OnGiveUpGame);
    // The back key asks for confirmation. Staying brings the offer back unreported, and quitting
    // counts as giving up.
    view->OnPlayOnKeyBack += Bind(this, [this] {
        AskToQuit(Bind(this, [this] { ShowPlayOnAlert(false); }), Bind(this, &GameScene::OnGiveUpGame));
    });

    // Starts out false for each offer. PurchaseCompleted sets it from the product bought, and
    // ContinueAfterPurchase reads it to choose between going on and showing the offer again.
    _purchasePlayOn = false;
    const Action<> afterBuying = Bind(this, &GameScene::ContinueAfterPurchase);
    view->OnOpenShopAction += Bind(this, [this, afterBuying] {
        BuyFlows::OpenShop({PaySceneOf(*_gameData, TAPayScene::PlayOn, TAPayScene::TCPlayOn), *_gameData}, afterBuying);
    });
    view->OnPurchaseCompleted += Bind(this, [afterBuying](const IAPTransactionPtr& transaction) {
        BuyFlows::PurchaseCompleted(transaction, afterBuying);
    });
}

// Reports whether a video could have paid for this offer. That is looked into before the first
// continue; with PlayOnCount at 1 or more, the report is PlayOnDisplay(false).
void GameScene::ReportPlayOnOffer() {
    bool once = true;
    bool free = false;
    if (_gameData->PlayOnCount < 1) {
        once = LevelVideos::IsOncePlayOn(*_gameData);
        VideoAdData& counter =
            once ? LevelVideos::PlayOnCounter(*_gameData) : LevelVideos::ExtraMovesCounter(*_gameData);
        if (AdData::IsVideoAdsActive() && counter.CanWatchVideoAd()) {
            // Readiness is read before a video is prepared, so the report tells what this offer
            // could show.
            free = LevelVideos::IsReady();
            LevelVideos::TryPrepareVideo();
        }
    }
    once ? _gameData->EventLevel.PlayOnDisplay(free) : _gameData->EventLevel.PlayOnMoreDisplay(free);
}

void GameScene::OnPlayOnAlertDidPlayOn(int moves, const Boosters& boosters, int coins) {
    _gameData->EventLevel.PlayOn();
    _gameData->EventLevel.AddUsedCoins(coins);
    _gameData->PlayOn();
    // A continue that cost no coins is not announced to the hook.
    if (coins > 0) {
        LevelHooks::Instance().OnContinuedForCoins.Run(*_gameData, coins);
    }
    GrantContinue(moves, boosters, kRestAfterBoosters);
}

// The video's counterpart to the paid continue: it marks the video in the game data, adds no coins
// and asks for no rest after the boosters.
void GameScene::OnPlayOnAlertDidWatchExtraAd(int moves, const Boosters& boosters) {
    _gameData->EventLevel.PlayOnForFree(TALevelPlayOnFree::Video);
    _gameData->PlayOn();
    _gameData->PlayOnVideo();
    GrantContinue(moves, boosters, 0);
}

void GameScene::ContinueAfterPurchase() {
    const PlayOnCfgItem* tier = ConfigManager::GetConfig<PlayOnConfig>().GetItemConfig(1);
    // The exchange uses the flag up even if the tier is missing, so one purchase cannot grant two
    // continues. Any other purchase leads back to the offer.
    if (std::exchange(_purchasePlayOn, false) && tier) {
        GrantContinue(tier->Moves, tier->Boosters, kRestAfterBoosters);
    } else {
        ShowPlayOnAlert(false);
    }
}

// Places the boosters, adds the moves and schedules the return to play. Without boosters the rest
// is ignored and play resumes after 0.3 seconds, whatever restAfterBoosters says.
void GameScene::GrantContinue(int moves, const Boosters& boosters, float restAfterBoosters) {
    float delay = 0.3f;
    if (!boosters.empty()) {
        _tilePageLayer->Family<GiftedEffects>().CreatePreBoosterEffect(EffectsOf(boosters), delay);
    }
    // The moves are in the model before AddMovesDone reopens the level; otherwise the next check
    // would find it out of moves again.
    _gameData->AddMoves(moves);
    _gameLeftUI->UpdateMovesLabel(delay);
    After(delay + (boosters.empty() ? 0 : restAfterBoosters), Bind(this, &GameScene::AddMovesDone));
    ZDEventCenter::Instance().PostEvent(DataConstant::GameEvent_PlayOn);
}

// Undoes what the failed verdict did: status, offer flag, input and music. The status has to be
// set before CheckMovable, which returns at once unless the level is Playing.
void GameScene::AddMovesDone() {
    _gameData->Status = GameStatus::Playing;
    _outMoveShowing = false;
    EnableInput(true);
    SoundEngine::Instance().ResumeBackground();
    CheckMovable();
}

// Runs one of two continuations. If the popup cannot be opened, the player is taken to have
// stayed, so no level is lost without a confirmation.
void GameScene::AskToQuit(Action<> onStay, Action<> onQuit) {
    const auto view = AlertManager::Instance().PopView<QuitLevelView>(ByDifficulty(
        *_gameData, AlertType::QuitLevelView, AlertType::QuitLevelViewHard, AlertType::QuitLevelViewSuperHard));
    if (!view) {
        onStay();
        return;
    }
    view->OnQuitLevelDidPlayOn += std::move(onStay);
    view->OnQuitLevelDidQuit += std::move(onQuit);
}

// True on main levels after 5 or 8 fails and from 10 on. With 6, 7 or 9 fails it is false, and 12
// gives true.
bool GameScene::IsOpenProtect() const {
    constexpr int kProtectedFails[] = {5, 8};
    constexpr int kAlwaysProtectedFrom = 10;
    const int fails = DataManager::CurrentUser().GetPlayData().FailNum;
    const bool protectedNow = std::ranges::find(kProtectedFails, fails) != std::end(kProtectedFails);
    return _gameData->IsMainLevel() && (protectedNow || fails >= kAlwaysProtectedFrom);
}

// The loss waits half a second so that the offer is gone before the fail sound and popups begin.
void GameScene::OnGiveUpGame() {
    constexpr float kOfferLeaves = 0.5f;
    After(kOfferLeaves, Bind(this, [this] { GameFail(TALevelEndStatus::Fail); }));
}

// Ends the level as lost, whether by giving up, quitting or a failed shuffle: it books the loss,
// saves it, then runs the fail steps and the popup.
void GameScene::GameFail(TALevelEndStatus ending) {
    // Several paths lead here, and the exchange lets the first one through, so one level cannot
    // cost two lives.
    if (std::exchange(_isLost, true)) {
        return;
    }
    _gameData->Status = GameStatus::Fail;
    EnableInput(false);
    const MainSource way = ending == TALevelEndStatus::Exit ? MainSource::PuzzleQuit : MainSource::PuzzleFailed;
    // A try-out returns before lives, statistics and reports are touched; it plays the sound and
    // leaves a second later.
    if (_gameData->IsPlayTest) {
        constexpr float kFailSoundSeconds = 1;
        SoundManager::PlayEffect(SoundEffect::GameFail);
        _tilePageLayer->PausedUpdate = true;
        After(kFailSoundSeconds, Bind(this, [this, way] { ReplaceMainScene(way); }));
        return;
    }

    UserData& user = DataManager::CurrentUser();
    AdData::Current().AddInterstitialValue(_gameData->GetLevelType(), _gameData->LevelID(), false,
                                           _gameData->DidPlayOnVideo);
    // The life is taken here, not at the start, where StakeLife merely marks it as owed.
    // SettleStakes then clears that mark and books the boosters that were brought along.
    user.GetLivesData().Use();
    SettleStakes();
    LevelHooks::Instance().OnLost.Run(*_gameData);
    if (_gameData->IsMainLevel()) {
        user.GetPlayData().FailGame();
    } else {
        user.GetPlayData().FailTreasureGame();
    }
    user.ClearContinuousWinNum();
    DataManager::Instance().GetGameStats().AddLevelTryCount();
    DataManager::Instance().GameStatsSave();
    ReportLevelEnd(ending);
    // The loss is saved before the steps and popups below, so closing the app while they show does
    // not undo it.
    DataManager::SaveUserData();

    SoundManager::PlayEffect(SoundEffect::GameFail);
    SoundEngine::Instance().PauseBackground();
    _tilePageLayer->PausedUpdate = true;
    // A quit arrives with animations still paused by PauseGame, since ResumeGame runs only when
    // the player stays.
    ZDAnimationUtil::ResumeAnimation();
    LevelHooks::RunSteps(LevelHooks::Instance().BeforeFail, _gameData,
                         Bind(this, [this, way] { ShowGameFailAlert(way); }));
}

void GameScene::ReportLevelEnd(TALevelEndStatus ending) {
    const UserData& user = DataManager::CurrentUser();
    // The ending has to be in the event before the event is sent.
    _gameData->EventLevel.EndStatus = ending;
    TAManager::LevelEnd(_gameData->EventLevel, user.CurrentCoins(), user.CurrentLevelID());
}

// Builds fresh data for the current level, which the popup describes and a retry would start from.
void GameScene::ShowGameFailAlert(MainSource mainSource) {
    LevelVideos::TryPrepareVideo();
    OnShowFailView(mainSource, GameData::ForCurrentLevel());
}

void GameScene::OnShowFailView(MainSource mainSource, std::shared_ptr<GameData> retry) {
    // The two fail popups are different types with the same events, hence a generic lambda. It
    // captures by reference because it is called before this method returns, while the handlers
    // inside copy what they need, as they run later.
    const auto wire = [&](const auto& view) {
        // Without a popup there is nothing to choose from, so the player goes back to the main
        // scene.
        if (!view) {
            ReplaceMainScene(mainSource);
            return;
        }
        view->Init(retry);
        view->OnLevelFailDidDismiss += Bind(this, [this, mainSource] { ReplaceMainScene(mainSource); });
        view->OnLevelFailDidRetry += Bind(this, &GameScene::ReplaceGameScene);
        // Too few lives for a retry opens the life purchase, which comes back to OnShowFailView
        // with the same retry data.
        view->OnNotEnoughLife += Bind(this, [this, view, mainSource, retry] {
            if (view) {
                view->ClearOnLevelFailDidMiss();
            }
            OnShowBuyLifeView(mainSource, retry);
        });
    };
    AlertManager& alerts = AlertManager::Instance();
    if (retry->Goals.IsCoinLevel) {
        wire(alerts.PopView<LevelCoinsFailView>(AlertType::LevelCoinsFailView));
        return;
    }
    // A treasure level has its own popup whatever its difficulty; other levels choose by
    // difficulty.
    const auto view =
        alerts.PopView<LevelFailView>(retry->Level.Type == LevelType::TreasureChallenge
                                          ? AlertType::LevelFailViewTreasure
                                          : ByDifficulty(*retry, AlertType::LevelFailView, AlertType::LevelFailViewHard,
                                                         AlertType::LevelFailViewSuperHard));
    wire(view);
    // The lambda has already dealt with a missing popup, but the booster event below still needs
    // one.
    if (view) {
        view->OnBuyPropClick += Bind(
            this, [this, mainSource, retry](PropID booster, int) { ShowBuyBoosterAlert(mainSource, *retry, booster); });
    }
}

}  // namespace Game
