/*
 * Takes the player to the room, help room, event or holiday sale named by a link. The queue's task
 * enters through Follow, which picks one target, while Defer waits for a quiet moment to run a
 * check. Room targets are cleared only on arrival or when links are ignored, whereas event and
 * holiday names are taken out before they are looked up. Each check passes its callback along, so
 * the caller can go on whether or not anything opened.
 */
#include "home/tasks/DeepLinks.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/scenes/LoadingScene.h"
#include "app/startup/AppLifeCycle.h"
#include "app/startup/InAppEventManager.h"
#include "app/util/Cache.h"
#include "app/views/AlertManager.h"
#include "app/views/EventSystemHelper.h"
#include "engine/tween/Tween.h"
#include "home/guides/GuideData.h"
#include "home/guides/GuideMainData.h"
#include "home/help/HelpData.h"
#include "home/scene/HomePage.h"
#include "home/scene/IResources.h"
#include "home/screen/HomeView.h"
#include "home/screen/MainView.h"
#include "home/story/StoryData.h"
#include "home/tasks/ControllerManager.h"

namespace Game {

namespace {

constexpr std::pair<std::string_view, HomeButtonType> kHolidays[] = {
    {"wintersale", HomeButtonType::WinterSale},
    {"valentinesday", HomeButtonType::ValentineGift},
    {"springgift", HomeButtonType::SpringSale},
    {"patrickday", HomeButtonType::PatrickGift},
};

InAppEventManager& Links() {
    return InAppEventManager::Instance();
}

/// The target stays pending on the way to the areas page, which centres its list on it.
void GoToRoom(std::string& target, int roomId, int roomOnShow, Action<> then) {
    // Zero means that no room is asked for, so the target is left as it is.
    if (roomId == 0) {
        then();
    } else if (DeepLinks::IsIgnoreInAppAction() || roomId == roomOnShow) {
        // The target is a reference into the link manager, so clearing it here ends the pending
        // link itself.
        target.clear();
        then();
    } else {
        HomePage::Instance()->TryMoveIn(SelfContained([then = std::move(then)] {
            MainView::Instance()->MoveToAreas();
            then();
        }));
    }
}

}  // namespace

bool DeepLinks::IsPending() {
    return Links().GetEventRoomID() > 0 || Links().GetEventHelpRoomID() > 0 || Links().IsValidEvent();
}

void DeepLinks::Follow(Action<> complete) {
    // A room wins over an event name, and the help room is checked when neither is set.
    const bool isRoom = !Links().EventRoom.empty();
    EventSystemHelper::SetTouchEnable(true);
    if (!isRoom && !Links().EventName.empty()) {
        CheckInAppNewEvent(std::move(complete));
        return;
    }
    // Moving to a room leads away from the popups still queued; the event branch above returns
    // before this and keeps them.
    ControllerManager::ClearMainTaskQueue();
    (isRoom ? CheckInAppEventRoom : CheckInAppEventHelpRoom)(std::move(complete));
}

void DeepLinks::Defer(void (*check)(Action<>)) {
    constexpr float kPauseSeconds = 0.05f;
    const Action<> run = Bind(HomeView::Instance(), [check] { check({}); });
    // A busy queue gets the check as a completion handler. With no busy queue, an open popup or a
    // page moving out means the check is not run at all.
    if (const auto queue = ControllerManager::GetMainTaskController(); queue && !queue->IsCompletedAllTasks()) {
        queue->OnCompletedAllTasks.Add(run);
    } else if (!AlertManager::Instance().IsHavePopView() && !HomePage::Instance()->IsInMoveOut()) {
        Tween::After(kPauseSeconds, run);
    }
}

bool DeepLinks::IsIgnoreInAppAction() {
    constexpr int kFirstLinkedLevel = 2;
    UserData& user = DataManager::CurrentUser();
    if (GuideMainData::Instance().IsHaveGuide || user.CurrentLevelID() < kFirstLinkedLevel ||
        user.GetGuideData().MergeGuideID == GuideID::OpenMergeMap) {
        return true;
    }
    // The loading before the first home page does not count, so a link can still be followed at
    // app start.
    const bool isChangingScene = LoadingScene::IsLoadingActive() && AppLifeCycle::Instance().EnterHomePageCount > 1;
    if (isChangingScene) {
        Log::Info("IsIgnoreInAppAction LoadingScene!!!");
    }
    return isChangingScene;
}

void DeepLinks::CheckInAppEventRoom(Action<> then) {
    // Inside the music hall the house page shows the hall, not the room.
    const auto shown = IResources::Active();
    const bool isHall = shown && shown->BuildingType() == StoryBuildingType::MusicHouse;
    // Zero stands for no matching room on show; it can't equal a wanted room, because GoToRoom
    // handles a wanted 0 first.
    const int onShow = Cache::IsHome() && !isHall ? DataManager::GetStoryData().RoomID : 0;
    GoToRoom(Links().EventRoom, Links().GetEventRoomID(), onShow, std::move(then));
}

void DeepLinks::CheckInAppEventHelpRoom(Action<> then) {
    const int onShow = Cache::IsHelpPage() ? DataManager::GetHelpData().RoomID : 0;
    GoToRoom(Links().EventHelpRoom, Links().GetEventHelpRoomID(), onShow, std::move(then));
}

void DeepLinks::CheckInAppNewEvent(Action<> then) {
    // Taking the name out first means a link is tried once, even if it is unknown or ignored.
    const auto event = Events().find(std::exchange(Links().EventName, {}));
    event == Events().end() || IsIgnoreInAppAction() ? then() : event->second(std::move(then));
}

void DeepLinks::CheckInAppNewHoliday(Action<> then) {
    const std::string name = std::exchange(Links().EventHoliday, {});
    for (const auto& [holiday, button] : kHolidays) {
        // The function itself is tested before the call, since calling an empty std::function
        // throws.
        if (holiday == name && !IsIgnoreInAppAction() && IsHolidayRunning() && IsHolidayRunning()(button)) {
            HomeView::Instance()->HotButtons().OnHotButtonEvent(button, std::move(then));
            return;
        }
    }
    then();
}

}  // namespace Game
