#include "home/rooms/HouseFlow.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/scenes/LoadingScene.h"
#include "app/startup/ApplicationHelper.h"
#include "app/util/Cache.h"
#include "app/util/PraiseHelper.h"
#include "app/views/EventSystemHelper.h"
#include "assets/sound/SoundManager.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Text.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/guides/GuideID.h"
#include "home/guides/GuideMainData.h"
#include "home/help/HelpData.h"
#include "home/rooms/build/BuildView.h"
#include "home/rooms/popups/UnlockNewRoomView.h"
#include "home/rooms/scene/RoomResources.h"
#include "home/scene/HomePage.h"
#include "home/scene/MainScene.h"
#include "home/scene/Popups.h"
#include "home/screen/HomeView.h"
#include "home/story/PlotOpenView.h"
#include "home/story/PlotView.h"
#include "home/tasks/ControllerManager.h"
#include "home/tasks/MainTaskController.h"

namespace Game {

namespace {

using enum StoryBuildingType;

constexpr int kFirstPlot = 1;

void Run(Routine routine) {
    HomePage::Instance()->StartRoutine(std::move(routine));
}

bool IsDone(const RoomData& room) {
    return room.CheckCompletedAllTasks() && room.DidClaimReward;
}

Routine SlideEnd() {
    co_await Until([] { return !HomePage::Instance()->IsInMove(); });
}

Routine LeaveHome() {
    co_await SlideEnd();
    if (!HomePage::Instance()->IsInMoveOut()) {
        HomePage::Instance()->MoveOut();
        co_await SlideEnd();
    }
}

Routine ReturnHome() {
    HomePage::Instance()->TryMoveIn();
    HomeView::Instance()->JudgeShowWhitchBuildBtn();
    co_await SlideEnd();
}

Routine Gone(Ref<BaseView> view) {
    co_await Until([view] { return !view || !view->Node().IsActive(); });
}

Routine Decorate(bool isRebuild) {
    const RoomData& room = DataManager::GetCurRoom();
    const AlertType builder = room.IsHelpRoom() ? AlertType::HelpBuildView : AlertType::BuildView;
    const AlertType type = IsDone(room) && !isRebuild ? AlertType::ShowBuildView : builder;
    co_await LeaveHome();
    const Ref<BaseView> view = AlertManager::Instance().PopView(type);
    if (const auto build = view.As<BuildView>(); build && isRebuild) {
        build->ShowRebuildView();
    }
    co_await Gone(view);
    co_await ReturnHome();
}

/// The queue of a page change, or of the merge scene, hands over to the rescue of the next help room after a longer
/// breath than the queue of home entry.
float HelpUnlockPause() {
    constexpr float kAfterPageSeconds = 0.7f;
    constexpr float kSeconds = 0.1f;
    const MainTaskType kind = ControllerManager::GetCurMainTaskType();
    return kind == MainTaskType::Change || kind == MainTaskType::Merge ? kAfterPageSeconds : kSeconds;
}

/// Touch is held from the request. Once a main-house room's gift has gone, the screen breathes for a moment after the
/// slide, and touch comes back a moment after the popup.
Routine OfferNextRoom(StoryBuildingType house, Action<> then, bool afterGift) {
    constexpr float kBreathSeconds = 0.2f;
    const bool breathes = afterGift && house == Main;
    if (house == Help) {
        co_await Seconds(HelpUnlockPause());
    }
    co_await LeaveHome();
    if (breathes) {
        co_await Seconds(kBreathSeconds);
    } else {
        EventSystemHelper::SetTouchEnable(true);
    }
    const AlertType type = house == Help ? AlertType::HelpUnlockNewRoomView : AlertType::UnlockNewRoomView;
    const auto view = AlertManager::Instance().PopView<UnlockNewRoomView>(type);
    if (view) {
        view->SetPlotFinishEvent(then);
    }
    if (breathes) {
        co_await Seconds(kBreathSeconds);
        EventSystemHelper::SetTouchEnable(true);
    }
    if (!view) {
        co_await ReturnHome();
        then();
    }
}

/// The room on show comes to life for the first time.
Routine ShowFirstHelpRoomOpen() {
    const auto room = std::dynamic_pointer_cast<HelpResources>(IResources::Active());
    const float seconds = room ? room->ShowHelpOpenAni() : 0;
    DataManager::GetHelpCurRoom().FinishHelpOpen();
    ZDEventCenter::Instance().PostEvent("HelpScene_OpenAni");
    co_await Seconds(seconds);
    if (room) {
        room->ShowAllNodeLoop();
        room->TryReleaseDefault(StoryConstant::BackgroundSlotID);
    }
}

/// The way to the next room, from the tap that set off for it.
struct Departure {
    /// The house and the room that it leads to; none and 0 before the tap.
    StoryBuildingType House = None;
    int RoomId = 0;
    /// The journey to a far-off rescue, while it plays.
    Ref<GameObject> Journey;
    /// The sparks that greet a new room of the house, while they fly.
    Ref<GameObject> Sparks;
};

Departure& Leaving() {
    return Global<Departure>();
}

Routine Travel(Ref<GameObject> journey) {
    co_await Seconds(journey->Child<Animation>(".")->Length("Travel"));
    journey->Destroy();
}

/// The home scene swaps the room as it hears of it. A journey covers the change; without one, the loading screen does
/// for a rescue, and sparks greet a room of the house.
void SetOffFor(StoryBuildingType house, const RoomData& room) {
    constexpr float kLoadingSeconds = 1;
    if (RoomListConfig::Of(house).IsHaveOpenAni(room.RoomID)) {
        if (const auto journey = Instantiate(fmt::format("HelpOpen/Open_{}", room.RoomID))) {
            Leaving().Journey = journey;
            Run(Travel(journey));
        }
    } else if (house == Help) {
        LoadingScene::ShowLoading(kLoadingSeconds);
    }
    if (house == Main) {
        SoundManager::PlayEffect(SoundEffect::UnlockedRoom);
    }
    ZDEventCenter::Instance().PostEvent(house == Help ? DataConstant::EnterNextHelpRoom : DataConstant::EnterNextRoom);
    if (house == Main) {
        // Over every popup, and on no layer that counts as one.
        Leaving().Sparks = Instantiate("Other/FX_UI_Sparks_Start", AlertManager::Instance().TopTransform());
    }
}

Routine OpenNewRoom(StoryBuildingType house, Action<> then) {
    // The offer's popup has closed, but its task goes on until the room's first plot has been played.
    const MainTaskController::ShowHold hold;
    constexpr float kAfterSparksSeconds = 0.1f;
    constexpr int kRoomThatOpensTheHouse = 2;
    const RoomData& room = house == Help ? DataManager::GetCurHelpMaxRoom() : DataManager::GetCurMainMaxRoom();
    const bool isJourney = RoomListConfig::Of(house).IsHaveOpenAni(room.RoomID);
    // The new room is set off for at the tap that closes its offer, which holds touch until now. An offer that went
    // another way sets off now.
    Departure& leaving = Leaving();
    const bool isSetOff = leaving.House == house && leaving.RoomId == room.RoomID;
    leaving.House = None;
    leaving.RoomId = 0;
    if (isSetOff) {
        EventSystemHelper::SetTouchEnable(true);
    } else {
        SetOffFor(house, room);
    }
    co_await Until([] { return !Leaving().Journey; });
    co_await Until([] { return IResources::Active() != nullptr; });
    if (!isJourney && house == Help) {
        LoadingScene::HideLoading();
        co_await Until([] { return !LoadingScene::IsLoadingActive(); });
    }
    if (house == Help) {
        co_await ShowFirstHelpRoomOpen();
    } else {
        co_await Until([] { return !Leaving().Sparks; });
        co_await Seconds(kAfterSparksSeconds);
    }
    EventSystemHelper::SetTouchEnable(true);
    co_await PlotView::Play(house, room.RoomID, room.ListRow().UnlockSlotID);
    co_await ReturnHome();
    if (house == Help && room.RoomID == kRoomThatOpensTheHouse) {
        ZDEventCenter::Instance().PostEvent(DataConstant::UpdateLifeBar);
        HomeView::Instance()->ShowFinishFirstHelpBuildGuide();
    }
    if (house == Help || !then) {
        PraiseHelper::UnlockSceneTryReview();
    }
    then();
}

Routine FirstGuidePlot() {
    constexpr float kBeforeSlideSeconds = 0.1f;
    HomeView::Instance()->IsStopClick = true;
    EventSystemHelper::SetTouchEnable(false);
    co_await Seconds(kBeforeSlideSeconds);
    co_await LeaveHome();
    EventSystemHelper::SetTouchEnable(true);
    HomeView::Instance()->IsStopClick = false;
    co_await PlotView::Play(Main, 1, kFirstPlot);
    GuideMainData::NextGuide();
    co_await ReturnHome();
    HomeView::Instance()->ShowEnterBuildGuide();
}

Routine ShowFirstHelpPlot() {
    HomePage::Instance()->SetUIMoveOut();
    co_await PlotView::Play(Help, 1, kFirstPlot);
    DataManager::GetHelpData().NextGuide();
    DataManager::SaveUserData();
    co_await Decorate(false);
}

/// The rescue's opening and then its first plot. A run that ends between the two plays the opening again, since the
/// step stays due until the plot has been seen.
Routine PlayHelpOpening() {
    HomePage::Instance()->SetUIMoveOut();
    co_await ShowFirstHelpRoomOpen();
    co_await ShowFirstHelpPlot();
}

Routine PlayOpeningFilm() {
    HomePage::Instance()->SetUIMoveOut();
    co_await PlotOpenView::Play();
    GuideMainData::NextGuide();
    HouseFlow::JudgeGuide();
}

}  // namespace

void HouseFlow::ShowBuildLayer() {
    if (!HomePage::Instance()->IsInMove()) {
        Run(Decorate(false));
    }
}

void HouseFlow::ShowRebuildLayer() {
    if (!HomePage::Instance()->IsInMove()) {
        Run(Decorate(true));
    }
}

bool HouseFlow::CanUnlockNextRoom(StoryBuildingType house) {
    const RoomData& room = house == Help ? DataManager::GetCurHelpMaxRoom() : DataManager::GetCurMainMaxRoom();
    return IsDone(room) && RoomListConfig::Of(house).HasSlot(room.RoomID + 1);
}

void HouseFlow::JudgeShowUnlockView(StoryBuildingType house, Action<> then) {
    if (CanUnlockNextRoom(house)) {
        EventSystemHelper::SetTouchEnable(false);
        Run(OfferNextRoom(house, std::move(then), false));
    } else {
        then();
    }
}

void HouseFlow::ShowAreaCompleteView() {
    const StoryBuildingType house = DataManager::GetCurRoom().BuildingType;
    ZDEventCenter::Instance().PostEvent(DataConstant::UpdateMemoirItem);
    PraiseHelper::UnlockScenePrepare();
    EventSystemHelper::SetTouchEnable(true);
    HomeView::Instance()->JudgeShowWhitchBuildBtn();
    if (CanUnlockNextRoom(house)) {
        EventSystemHelper::SetTouchEnable(false);
        Run(OfferNextRoom(house, {}, true));
    } else if (ApplicationHelper::IsVersionUpdate()) {
        AlertManager::Instance().PopView(AlertType::VersionUpdateTip);
    }
}

void HouseFlow::SetOffForNewRoom(StoryBuildingType house) {
    const RoomData& room = house == Help ? DataManager::GetCurHelpMaxRoom() : DataManager::GetCurMainMaxRoom();
    EventSystemHelper::SetTouchEnable(false);
    Leaving().House = house;
    Leaving().RoomId = room.RoomID;
    SetOffFor(house, room);
}

void HouseFlow::EnterNewRoom(StoryBuildingType house, Action<> then) {
    EventSystemHelper::SetTouchEnable(false);
    Run(OpenNewRoom(house, std::move(then)));
}

void HouseFlow::ShowPlPlotOpen() {
    if (GuideMainData::HasGuide(GuideID::PlotOpen) && DataManager::CurrentUser().CurrentLevelID() == 1) {
        Run(PlayOpeningFilm());
    }
}

void HouseFlow::JudgeGuide() {
    if (GuideMainData::HasGuide(GuideID::Plot) &&
        (Cache::IsNewPlayerHaveHelp() || DataManager::CurrentUser().CurrentLevelID() == 1)) {
        Run(FirstGuidePlot());
    }
}

void HouseFlow::ShowHelpGuidePlotOpen() {
    if (DataManager::GetHelpData().GuideID == HelpGuideID::PlotOpen) {
        Run(PlayHelpOpening());
    }
}

void HouseFlow::ShowOldPlayerHelpGuidePlotOpen() {
    Run(ShowFirstHelpPlot());
}

void HouseFlow::JudgeShowWhitchBuildBtn(GameObject& buttons) {
    const RoomData& room = DataManager::GetCurRoom();
    buttons.Child("BuildBtn")->SetActive(Cache::IsHome() && !IsDone(room));
    buttons.Child("RebuildBtn")->SetActive(Cache::IsHome() && IsDone(room));
    buttons.Child("HelpBuildBtn")->SetActive(Cache::IsHelpPage());
    buttons.Child(room.IsHelpRoom() ? "HelpBuildBtn" : "BuildBtn")->Send("Reload");
}

}  // namespace Game
