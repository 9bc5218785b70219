/*
 * Turns taps and events on the home screen into level starts, shops, popups and scene changes. A
 * start passes a readiness check, drops the queued main tasks and opens the level's popup, whose
 * play event loads the puzzle scene. Lives, energy and boosters are bought through flows that are
 * handed OnStartGame as the way back into a level. Checks for in-app events are held until the
 * main task queue has finished.
 */
#include "home/screen/HomeView.h"

#include "app/config/ConfigManager.h"
#include "app/config/GlobalConfig.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/scenes/GameSceneManager.h"
#include "app/startup/ApplicationHelper.h"
#include "app/util/Cache.h"
#include "app/views/EventSystemHelper.h"
#include "economy/presentation/bars/EnergyBar.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/shop/BuyFlows.h"
#include "engine/app/Application.h"
#include "engine/tween/Tween.h"
#include "framework/language/LocalizedConstant.h"
#include "framework/language/ZDLocalizedString.h"
#include "home/guides/GuideData.h"
#include "home/guides/GuideMainData.h"
#include "home/rooms/HouseFlow.h"
#include "home/scene/HomePage.h"
#include "home/scene/MainScene.h"
#include "home/scene/Popups.h"
#include "home/screen/HomeHooks.h"
#include "home/screen/MainView.h"
#include "home/settings/QuitGameView.h"
#include "home/tasks/ControllerManager.h"
#include "home/tasks/DeepLinks.h"
#include "home/tasks/SavesNotices.h"
#include "match3/model/board/GameData.h"
#include "match3/popups/LevelCoinsView.h"
#include "match3/popups/LevelView.h"
#include "match3/scene/LevelLooks.h"
#include "merge/codex/MergeGalleryView.h"
#include "merge/energy/EnergyStore.h"
#include "merge/state/MergeHelper.h"

namespace Game {

namespace {

constexpr std::string_view kTownText = "TownText/TownText.xml";

void EnterLevel(std::shared_ptr<GameData> level) {
    GameSceneManager::LoadScene(SceneParamPuzzle(std::move(level)));
}

}  // namespace

// The flag is tested first, so the home page is not asked anything until OnLoadSceneFinished has
// set it. Taps and events both come through here before a level popup opens.
bool HomeView::IsReadyToStart() const {
    return _isInited && !IsStopClick && !HomePage::Instance()->IsInMove() && !ControllerManager::HasForceTask();
}

// The start by tap is stricter than OnStartGameByEvent: it is also refused while the interface
// slides and while a merge guide is on, since the guide wants a different button pressed.
void HomeView::OnStartGame() {
    if (!IsReadyToStart() || _slider.IsMoving() || GuideMainData::Instance().HasMergeGuide()) {
        return;
    }
    // With every level passed there is no level popup to open, so the player gets the update tip
    // if IsVersionUpdate says so, and the coming-soon popup otherwise.
    if (DataManager::CurrentUser().IsPassedAllLevels()) {
        AlertManager::Instance().PopView(ApplicationHelper::IsVersionUpdate() ? AlertType::VersionUpdateTip
                                                                              : AlertType::ComingSoonView);
    } else {
        OpenLevelView({});
    }
}

void HomeView::OnStartGameByEvent(Action<> then) {
    if (IsReadyToStart()) {
        OpenLevelView(std::move(then));
    }
}

void HomeView::OpenLevelView(Action<> then) {
    // The queue is cleared before the level is looked at, so its tasks are gone even when the
    // level turns out to be damaged.
    ControllerManager::ClearMainTaskQueue();
    const std::shared_ptr<GameData> level = GameData::ForCurrentLevel();
    // A level that can't be played opens no popup. The player sees a short floating text, and the
    // follow-up runs at once because there will be no dismissal to run it.
    if (!level->Level.IsPlayable()) {
        Log::Error("Level {} is missing or damaged, and is not started", level->LevelID());
        EffectMgr::CreateFadeTxt(
            ZDLocalizedString::Localized("Level.Damaged", LocalizedConstant::CommonLocalizedFileName));
        then();
        return;
    }
    // One generic body wires both popup classes. It may capture by reference because it is called
    // before this method returns; the handlers it stores outlive the call and so take copies.
    const auto wire = [&](const auto& view) {
        if (!view) {
            Log::Error("OnStartGame not LevelView level:{0}", level->LevelID());
            return;
        }
        view->Init(level);
        view->OnGameDidPlay += &EnterLevel;
        // A coin level's lives are bought as a main level's, even in the music hall.
        const TAPayScene livesScene = level->Goals.IsCoinLevel
                                          ? TAPayScene::OutOfLives
                                          : PaySceneOf(*level, TAPayScene::OutOfLives, TAPayScene::TCOutOfLives);
        view->OnNotEnoughLife += Bind(this, [this, livesScene] { OpenBuyLifeView(livesScene); });
        // Decided at compile time: a popup class without OnBuyPropClick simply gets no booster
        // handler, and the same body still compiles for it.
        if constexpr (requires { view->OnBuyPropClick; }) {
            // The copy capture takes the shared pointer, which keeps the level alive for as long
            // as the popup holds the handler.
            view->OnBuyPropClick +=
                Bind(this, [=, this](PropID booster, int count) { ShowBuyBoosterAlert(*level, booster, count); });
        }
        view->OnAlertDidDismiss += Bind(this, [then] { then(); });
    };
    // The alert type comes from TypeFor and the view class from the coin flag, so the two have to
    // agree on which popup belongs to a level.
    const AlertType type = LevelView::TypeFor(*level);
    if (level->Goals.IsCoinLevel) {
        wire(AlertManager::Instance().PopView<LevelCoinsView>(type));
    } else {
        wire(AlertManager::Instance().PopView<LevelView>(type));
    }
}

bool HomeView::IsMergeOpen() {
    return MergeHelper::IsOpenMergeGame();
}

void HomeView::ShowMergeLockedTip() {
    EffectMgr::CreateFadeTxt(
        Strings::Format(ZDLocalizedString::Localized("Town.Unlock", kTownText), MergeHelper::GetUnLockLevel()));
}

void HomeView::EnterMergeGame() {
    GuideMainData& guides = GuideMainData::Instance();
    // The unlock guide is finished before the overlay is hidden and ended, while the guide data
    // can still say that this button is its target. This happens even if the merge game then
    // proves to be locked.
    if (guides.IsGuideTargetButton(GuideButtonID::TownMergeBegin)) {
        guides.GuideFinish(GuideID::UnlockBuild);
    }
    guides.HideGuide();
    guides.EndGuide();
    if (IsMergeOpen()) {
        // The scene is told whether the player came from the town or from the home page.
        GameSceneManager::LoadScene(
            SceneParamMerge(Cache::IsTown() ? MainSource::TownToMerge : MainSource::HomeToMerge));
    } else {
        ShowMergeLockedTip();
    }
}

void HomeView::ClickMergeCodexBtn() {
    if (!MergeHelper::IsMergeGalleryLevel()) {
        // The tip names the town level at which the album opens.
        EffectMgr::CreateFadeTxt(Strings::Format(ZDLocalizedString::Localized("Town.Illustrations", kTownText),
                                                 ConfigManager::GetGlobalConfigInt(GlobalConfig::MergeGalleryOpenLv)));
        return;
    }
    // The album guide is marked as finished and saved on every opening, whether or not it is
    // running now, so a player who finds the album alone has it recorded too.
    DataManager::CurrentUser().GetGuideData().FinishMergeFuncGuide(GuideID::MergeGallery);
    DataManager::SaveUserData();
    if (const GuideMainData& guides = GuideMainData::Instance(); guides.HasMergeGuide(GuideID::MergeGallery)) {
        guides.GuideFinish(GuideID::MergeGallery);
        MergeHelper::Flags().MergeGalleryGuideInAlert = true;
    }
    // InitRewardPlayInfo goes along as the follow-up, because it points the shared rewards layer
    // at this screen's bars and root.
    const auto codex =
        PopThen<MergeGalleryView>(AlertType::MergeGalleryView, Bind(this, &HomeView::InitRewardPlayInfo));
    if (codex) {
        codex->OnOpenShopAction += Bind(this, [this] { OpenShopView(TAPayScene::MergeGallery); });
        codex->OnOpenBuyEnergyAction += Bind(this, [this] { OpenBuyEnergyView(TAPayScene::MergeGallery); });
    }
}

namespace {

void AfterTheQueue(void (*check)(Action<>), bool needsQueue) {
    constexpr float kShortly = 0.05f;
    // The handler captures just a plain function pointer, so it does not depend on the home view
    // still being there.
    const Action<> follow = SelfContained([check] { check({}); });
    const ControllerManager::Queue queue = ControllerManager::GetMainTaskController();
    if (queue && !queue->IsCompletedAllTasks()) {
        queue->OnCompletedAllTasks.Add(follow);
    } else if ((queue || !needsQueue) && !AlertManager::Instance().IsHavePopView()) {
        Tween::After(kShortly, follow);
    }
}

}  // namespace

void HomeView::CheckInAppEventRoomAction() {
    AfterTheQueue(&DeepLinks::CheckInAppEventRoom, false);
}

void HomeView::CheckInAppEventHelpRoomAction() {
    AfterTheQueue(&DeepLinks::CheckInAppEventHelpRoom, false);
}

// Unlike the two room checks above, the holiday and event checks do nothing until a main task
// queue has been made.
void HomeView::CheckInAppNewHolidayAction() {
    AfterTheQueue(&DeepLinks::CheckInAppNewHoliday, true);
}

void HomeView::CheckInAppNewEventAction() {
    AfterTheQueue(&DeepLinks::CheckInAppNewEvent, true);
}

void HomeView::OpenBuyLifeView(TAPayScene payScene) {
    BuyFlows::OpenBuyLife(payScene, {}, Bind(this, &HomeView::OnStartGame));
}

void HomeView::OpenBuyEnergyView(TAPayScene payScene) {
    EnergyStore{payScene, Bar("TopMergeEnergy")->Get<EnergyBar>(), Bind(this, &HomeView::OnStartGame)}.Open();
}

void HomeView::ShowBuyBoosterAlert(const GameData& gameData, PropID booster, int count) {
    BuyFlows::ShowBuyBooster(gameData.Difficulty(), booster, {TAPayScene::BuyPreBooster, gameData}, {},
                             Bind(this, &HomeView::OnStartGame), count);
}

// The pay scene is used as given, with no switch to the music hall's variant; OnOpenHomeViewShop
// makes that switch.
void HomeView::OpenShopView(TAPayScene payScene) const {
    BuyFlows::OpenShop({payScene, *GameData::ForCurrentLevel()});
}

// Inside the music hall, coins are bought for its rounds.
void HomeView::OnOpenHomeViewShop() const {
    const auto level = GameData::ForCurrentLevel();
    BuyFlows::OpenShop({PaySceneOf(*level, TAPayScene::MainCoinStore, TAPayScene::TCCoinStore), *level});
}

void HomeView::OnClickMergeShop() const {
    const auto level = GameData::ForCurrentLevel();
    BuyFlows::OpenShop({PaySceneOf(*level, TAPayScene::MainCoinStore, TAPayScene::TCCoinStore), *level}, {},
                       ShopType::Merge);
}

// Guards taps on the top bars. OnBarEvent has no guard of its own, so a new caller must check
// first, as OnButtonEvent does.
void HomeView::OnTopButtonEvent(HomeButtonType type) {
    if (ButtonClickable() && !GuideMainData::Instance().HasMergeGuide()) {
        OnBarEvent(type);
    }
}

void HomeView::OnBarEvent(HomeButtonType type) {
    switch (type) {
        case HomeButtonType::CoinBar: OnOpenHomeViewShop(); break;
        case HomeButtonType::LifeBar:
            // Inside the music hall, lives are bought for its rounds.
            OpenBuyLifeView(
                PaySceneOf(*GameData::ForCurrentLevel(), TAPayScene::MainLifeStore, TAPayScene::TCLifeStore));
            break;
        case HomeButtonType::EnergyBar: OpenBuyEnergyView(TAPayScene::PLMainEnergyStore); break;
        case HomeButtonType::StarBar: AlertManager::Instance().PopView(AlertType::HelpStarView); break;
        case HomeButtonType::MagicStickBar: AlertManager::Instance().PopView(AlertType::HelpMagicStickView); break;
        case HomeButtonType::CashBar: AlertManager::Instance().PopView(AlertType::HelpCashView); break;
        default: break;
    }
}

void HomeView::JudgeShowWhitchBuildBtn() {
    HouseFlow::JudgeShowWhitchBuildBtn(*Child("BottomNode"));
    Child("BottomNode/MergeCodexBtn")->SetActive(Cache::IsTown());
    JudgeTreasureOpen();
}

// Rebuilds the button that may stand in for the level button. The old one is destroyed first, so
// repeated calls don't pile up copies.
void HomeView::JudgeTreasureOpen() {
    if (_startPlace) {
        _startPlace->Destroy();
    }
    _startPlace = nullptr;
    for (const HomeHooks::StartPlace& place : HomeHooks::Instance().StartPlaces) {
        if (!place.IsShown()) {
            continue;
        }
        // The hooks' order is their priority: the first shown place whose template can be
        // instantiated wins. If instantiation gives null, the next place is tried, and with none
        // left the level button stays visible.
        _startPlace = Instantiate(place.TemplateKey, Child("BottomNode"));
        if (_startPlace) {
            place.Init(*_startPlace);
            break;
        }
    }
    LevelBtnTF()->SetActive(!_startPlace);
}

void HomeView::PopQuitGame() {
    const GuideMainData& guides = GuideMainData::Instance();
    const auto input = EventSystemHelper::Instance();
    // Quitting is offered just on an idle home screen. A guide, a plot replay, another popup, the
    // continue prompt or a page move makes the request do nothing.
    const bool isOccupied = guides.IsHaveGuide || guides.HasMergeGuide() || Cache::Instance().InPlotReplay ||
                            AlertManager::Instance().IsHavePopView() || Child("Continueroot")->IsActive() ||
                            MainView::Instance()->IsInMove();
    if (ButtonClickable() && !isOccupied && input && input->IsEventSystemEnable()) {
        // While the disk holds the progress back, the player learns that leaving loses it, and quits from there.
        if (SavesNotices::TellAtLeaving()) {
            return;
        }
        if (const auto view = AlertManager::Instance().PopView<QuitGameView>(AlertType::QuitGameView)) {
            view->OnQuitGameAction.Add(&Application::Quit);
        }
    }
}

}  // namespace Game
