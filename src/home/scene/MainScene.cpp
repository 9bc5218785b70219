/*
 * Runs the home scene: it loads the place that the player's records point at, brings the interface
 * in over it and swaps places when the page or room changes. IResources::Active() holds the place
 * on show and is null while one is being replaced. Page changes and room events meet in
 * OnEnterRoom, which writes the records first and then starts SwitchPlace to load from them. The
 * first load shares LoadSceneResource and EnterRoomFinish with later switches, but is split
 * between InitResources and TransitionDidFinish.
 */
#include "home/scene/MainScene.h"

#include "app/data/AppSettings.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/RuntimeData.h"
#include "app/data/UserData.h"
#include "app/scenes/LoadingScene.h"
#include "app/startup/AppLifeCycle.h"
#include "app/util/Cache.h"
#include "app/util/GameConstant.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "assets/ResManager.h"
#include "assets/pictures/TexturePoolManager.h"
#include "assets/sound/SoundManager.h"
#include "economy/wallet/DisPlayLifeData.h"
#include "economy/wallet/DisPlayMergeEnergyData.h"
#include "engine/tween/Tween.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/time/ZDDateOnline.h"
#include "home/guides/GuideConstant.h"
#include "home/guides/GuideMainData.h"
#include "home/help/HelpData.h"
#include "home/scene/HomePage.h"
#include "home/screen/HomeHooks.h"
#include "home/screen/HomeView.h"
#include "home/screen/MainView.h"
#include "home/story/StoryData.h"
#include "home/tasks/ControllerManager.h"
#include "merge/state/MergeHelper.h"
#include "merge/town/map/TownGestures.h"
#include "merge/town/map/TownManager.h"
#include "services/ads/AdManager.h"
#include "services/remote/FirebaseConfig.h"
#include "services/remote/FirebaseManager.h"

namespace Game {

namespace {

constexpr float kPlaceLoadingSeconds = 1;

constexpr std::pair<int, StoryBuildingType> kPagePlaces[] = {
    {GameConstant::HelpViewIndex, StoryBuildingType::Help},
    {GameConstant::HomeViewIndex, StoryBuildingType::Main},
    {GameConstant::TownViewIndex, StoryBuildingType::Town},
};

// A page without a place gives None, which OnPageChange ignores and for which LoadSceneResource
// normally finds no factory.
StoryBuildingType PlaceOf(int page) {
    const auto* found = std::ranges::find(kPagePlaces, page, &std::pair<int, StoryBuildingType>::first);
    return found == std::end(kPagePlaces) ? StoryBuildingType::None : found->second;
}

// A place without a page of its own falls back to the home page.
int PageOf(StoryBuildingType place) {
    const auto* found = std::ranges::find(kPagePlaces, place, &std::pair<int, StoryBuildingType>::second);
    return found == std::end(kPagePlaces) ? GameConstant::HomeViewIndex : found->first;
}

void CatchUpCounters() {
    DataManager& data = DataManager::Instance();
    data.GetRuntimeData().UpdateDisPlayBuildCoins();
    data.GetRuntimeData().UpdateDisplayMagicStick();
    data.GetDisPlayLifeData().UpdateDisplayLife();
    data.GetDisPlayMergeEnergyData().UpdateDisplayEnergy();
}

}  // namespace

void MainScene::AwakeWithData(const SceneParamPtr& param) {
    // A null or different parameter fails the cast and leaves the source and _isBuild as they
    // were.
    if (const auto* room = dynamic_cast<SceneParamRoom*>(param.get())) {
        Log::Info("param: {} {}", ToInt(room->Source), room->IsBuild);
        Cache::Instance().MainSource = room->Source;
        _isBuild = room->IsBuild;
    }
    HomeHooks::Instance().Entering.Run();
    AppLifeCycle::Instance().CurScene = SceneType::Room;
}

Routine MainScene::InitResources() {
    AppLifeCycle::Instance().FirstEnterMainScene();
    AlertManager::Instance().SetAlertNode(World::Find("GameAlert")->Get<ZDNode>());
    AlertManager::Instance().SetTopNode(World::Find("TopCanvas"));
    World::Find("HomeUI")->Child("HomePage")->SetActive(true);
    MainView::Instance()->OnPageChange.Add(Bind(this, &MainScene::OnPageChange));
    co_await LoadSceneResource();
    // The match view's background and the largest atlas page then find a texture waiting.
    TexturePoolManager::Instance().PrepareTexture(Vec2i(GameConstant::MatchViewBgSize), 1);
    TexturePoolManager::Instance().PrepareTexture(Vec2i(GameConstant::MaxAtlasSize), 1);
    co_await EndOfFrame();
    ControllerManager::InitMainTask();
    ControllerManager::PrepareMainTask();
    // Started but not awaited, so the scene does not wait for these resources before it goes on.
    StartRoutine(ResManager::Instance().WaitLoadResources());
}

void MainScene::TransitionDidFinish() {
    // Listening starts only now, when InitResources has already loaded the first place, so a room
    // event cannot start a switch in the middle of that load.
    ZDEventCenter::Instance().AddListener(DataConstant::RoomEvent_Enter, Bind(this, &MainScene::OnRoomEvent));
    ZDEventCenter::Instance().AddListener(DataConstant::EnterNextHelpRoom, Bind(this, &MainScene::LoadNewRoomRoot));
    ZDEventCenter::Instance().AddListener(DataConstant::EnterNextRoom, Bind(this, &MainScene::LoadNewRoomRoot));
    HomeView::Instance()->OnLoadSceneFinished();
    EnterRoomFinish();
    StartRoutine(RunMainTask());
    // Must follow EnterRoomFinish, which brings the nodes in and would undo this. The flag is
    // cleared as it is read, so it counts for one entry only.
    if (std::exchange(_isBuild, false)) {
        HomeView::Instance()->SetNodesOut();
    }
    if (FirebaseConfig::IsUpdated()) {
        TryPrepareVideo();
    } else {
        StartRoutine(RetryInitAds());
    }
    if (!ZDDateOnline::IsUpdated()) {
        ZDDateOnline::UpdateServerTime();
    }
}

Routine MainScene::RunMainTask() {
    // Touch stays off through the wait below, and comes back just before the main tasks run.
    EventSystemHelper::SetTouchEnable(false);
    // A new player's first story starts at once, before the home screen shows anything else.
    if (!GuideMainData::HasGuide(GuideID::PlotOpen) || DataManager::CurrentUser().CurrentLevelID() != 1) {
        co_await EndOfFrame();
        co_await EndOfFrame();
    }
    Log::Info("MainScene Enable UI");
    ZDEventKeyboard::Instance().AddListener(this);
    EventSystemHelper::SetTouchEnable(true);
    ControllerManager::RunMainTask();
}

void MainScene::TryPrepareVideo() {
    AdManager::Instance().PrepareVideoIfOffered();
}

Routine MainScene::RetryInitAds() {
    co_await FirebaseManager::AwaitConfig();
    // Asked again after the wait, as the ads may have been set up in the meantime.
    if (!AdManager::Instance().IsInited()) {
        TryPrepareVideo();
    }
}

Routine MainScene::ReleaseResources() {
    ZDEventKeyboard::TryRemoveListener(this);
    LeaveCurrentScene();
    ResManager::Instance().ReleaseHomePage();
    ResManager::Instance().HomePageResource.Destory();
    co_return;
}

void MainScene::OnDestroy() {
    ZDSceneBase::OnDestroy();
    // Only lets go of the place, without calling Destory; if ReleaseResources has run,
    // LeaveCurrentScene has already done that and this is null.
    IResources::Active() = nullptr;
    ControllerManager::ClearControllers();
    Tween::KillAll();
    ZDEventKeyboard::TryRemoveListener(this);
    ZDEventCenter::Instance().RemoveListeners(*this);
}

bool MainScene::OnKeyBackClicked() {
    // While the town moves its camera or plays a building, the key is eaten rather than asking to quit over it.
    const Ref<TownManager>& town = TownManager::Current();
    if (MergeHelper::IsOpenMergeGame() && town && !town->Get<TownGestures>()->IsTouchEnable()) {
        return true;
    }
    HomeView::Instance()->PopQuitGame();
    return true;
}

bool MainScene::IsPlaceBusy() {
    // With no place on show, only the loading screen counts as busy.
    return LoadingScene::IsLoadingActive() || (IResources::Active() && IResources::Active()->IsBusy());
}

void MainScene::PlayMusic(bool fading) {
    if (!DataManager::SharedAppSettings().IsBackgroundSoundOn()) {
        SoundManager::StopBackground();
    } else if (Cache::IsTown()) {
        SoundManager::PlayMergeBackground(fading);
    } else {
        SoundManager::PlayMainBackground(fading);
    }
}

void MainScene::OnPageChange(int leaveIndex, int enterIndex) {
    Log::Info("OnPageChange: {} -> {}", leaveIndex, enterIndex);
    if (!IResources::Active()) {
        Log::Error("OnPageChange not find Resources");
        return;
    }
    UserData& user = DataManager::CurrentUser();
    const StoryBuildingType place = PlaceOf(enterIndex);
    const bool isLocked = place == StoryBuildingType::Town && user.CurrentLevelID() < GuideConstant::OpenMergeLevel();
    // The last test ends a page change to the page already recorded. OnEnterRoom records the page
    // before it calls SetIndexSelect, so a change reported back from there need not start a second
    // switch.
    if (place == StoryBuildingType::None || isLocked || enterIndex == user.HomePageIndex) {
        return;
    }
    const int roomId = place == StoryBuildingType::Help ? user.GetHelpData().RoomID : user.GetStoryData().RoomID;
    // The town is entered as room 0, the default of IResources::RoomID, so OnEnterRoom can tell
    // that it is already on show.
    OnEnterRoom({EnterRoomSource::Change, place, place == StoryBuildingType::Town ? 0 : roomId});
}

void MainScene::OnRoomEvent(const std::any& param) {
    // The pointer form of any_cast gives null for another type, so events with a different payload
    // are ignored.
    if (const auto* room = std::any_cast<RoomParams>(&param)) {
        OnEnterRoom(*room);
    }
}

void MainScene::OnEnterRoom(const RoomParams& room) {
    Log::Info("OnEnterRoom: {} {}", room.EnterRoomID, ToInt(room.BuildingType));
    const auto shown = IResources::Active();
    const int page = PageOf(room.BuildingType);
    // Only a different place or room causes a reload; asking for the one on show just selects its
    // page.
    if (!shown || shown->BuildingType() != room.BuildingType || shown->RoomID() != room.EnterRoomID) {
        // Stop before showing the loading screen: a stopped SwitchPlace hides it on its way out,
        // and would otherwise uncover the new switch.
        _switching.Stop();
        // The music hall's doors open over the switch.
        if (room.Source != EnterRoomSource::EnterMusicHouse) {
            LoadingScene::ShowLoading(kPlaceLoadingSeconds);
        }
        LeaveCurrentScene();
        UserData& user = DataManager::CurrentUser();
        // Page and room must be recorded before SwitchPlace starts, because LoadSceneResource
        // picks the factory by HomePageIndex and the factory makes the place from the records. The
        // town has no room to record.
        user.SetPageIndex(page);
        if (room.BuildingType == StoryBuildingType::Help) {
            user.GetHelpData().SetRoomId(room.EnterRoomID);
        } else if (room.BuildingType == StoryBuildingType::Main) {
            user.GetStoryData().SetRoomId(room.EnterRoomID);
        }
        DataManager::SaveUserData();
        _switching = StartRoutine(SwitchPlace());
    }
    MainView::Instance()->SetIndexSelect(page);
}

Routine MainScene::SwitchPlace() {
    // However the switch ends, by a fault in a place or by being stopped, the screen is not left covered.
    struct Uncover {
        Uncover() = default;
        Uncover(const Uncover&) = delete;
        Uncover& operator=(const Uncover&) = delete;
        ~Uncover() { LoadingScene::HideLoading(); }
    } uncover;
    // The pager finishes its own switch first, and brings the camera back.
    co_await NextFrame();
    co_await LoadSceneResource();
    // Hidden here so that the place is revealed as the interface comes in; the call in Uncover
    // then matters for the ways out before this line.
    LoadingScene::HideLoading();
    EnterRoomFinish();
    // Hiding may take a while, so the page's tasks wait until the loading screen is really gone.
    co_await Until([] { return !LoadingScene::IsLoadingActive(); });
    Log::Info("EnterRoomFinish!!!!!!");
    ControllerManager::InitPageTask();
}

Routine MainScene::LoadSceneResource() {
    const auto& factories = IResources::Factories();
    const auto factory = factories.find(PlaceOf(DataManager::CurrentUser().HomePageIndex));
    // A place that has no factory, or whose factory returns null, is skipped, and Active() stays
    // as it was.
    if (const auto place = factory == factories.end() ? nullptr : factory->second()) {
        co_await place->LoadRoomAsync();
        // Set only after loading has ended, so IsBusy and OnEntered are not asked of a half-loaded
        // place.
        IResources::Active() = place;
        Log::Guard("LoadSceneResource", [&] { place->Show(Node()); });
    }
}

void MainScene::LeaveCurrentScene() {
    // Active() is emptied before Destory runs, so code called from there finds no place on show,
    // and a second call does nothing. The local pointer keeps the object alive for the type checks
    // below.
    if (const auto place = std::exchange(IResources::Active(), nullptr)) {
        place->Destory();
        Log::Info("LeaveCurrentScene: {}'", ToInt(place->BuildingType()));
        if (place->BuildingType() == StoryBuildingType::Town) {
            AppLifeCycle::Instance().ReadyExitTown();
        }
    }
}

void MainScene::EnterRoomFinish() {
    // While StopUpdateTopBar is set, the displayed coins, magic stick, lives and energy keep their
    // old values.
    if (!Cache::Instance().StopUpdateTopBar) {
        CatchUpCounters();
    }
    PlayMusic(true);
    HomeView::Instance()->SetNodesIn();
    HomeView::Instance()->OnPageInfoUpdate();
    MainView::Instance()->UpdateBottomRed();
    // Comes last because OnEntered expects the interface to be back. The place may be null if
    // nothing was loaded.
    if (const auto place = IResources::Active()) {
        place->OnEntered();
    }
}

// Rebuilds the place from the records, so a new room must be recorded before the event is sent.
// Unlike OnEnterRoom, it shows no loading screen and does not run EnterRoomFinish.
void MainScene::LoadNewRoomRoot() {
    LeaveCurrentScene();
    StartRoutine(LoadSceneResource());
}

}  // namespace Game
