/*
 * Keeps the home screen's build button in step with the current room. Enabling it subscribes to
 * star, language and next-room events and then draws everything once, since changes made while it
 * was disabled went unheard. Star changes refresh the bar and the badge, a language change
 * rewrites the translated label, and disabling drops the subscriptions.
 */
#include "home/rooms/build/BuildButton.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "framework/language/LocalizedConstant.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/rooms/build/RoomProgress.h"
#include "home/rooms/data/RoomData.h"
#include "home/story/StoryData.h"

namespace Game {

void BuildButton::OnEnable() {
    ZDEventCenter& bus = ZDEventCenter::Instance();
    bus.AddListener(DataConstant::CustomEvent_UpdatedStars, Bind(this, &BuildButton::Reload));
    bus.AddListener(DataConstant::CustomEvent_UpdatedLanguage, Bind(this, &BuildButton::SetAreNum));
    bus.AddListener(DataConstant::EnterNextRoom, Bind(this, &BuildButton::OnEnterNextRoom));
    Reload();
    UpdateAreaName();
    SetAreNum();
}

void BuildButton::OnEnterNextRoom() {
    UpdateAreaName();
    SetAreNum();
    UpdateProgress();
}

void BuildButton::UpdateAreaName() const {
    Child<Text>("BtnText")->SetText(Strings::Format("{0}", DataManager::GetCurRoom().RoomID));
}

void BuildButton::SetAreNum() const {
    if (const Ref<Text> label = Find<Text>("AreaTxt")) {
        label->SetText(Strings::Format(
            ZDLocalizedString::Localized("Common.Areanumber", LocalizedConstant::CommonLocalizedFileName),
            DataManager::GetStoryData().RoomID));
    }
}

void BuildButton::OnDisable() {
    // Pairs with the subscriptions in OnEnable, which would otherwise pile up each time the button
    // is shown again.
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void BuildButton::Reload() {
    UpdateProgress();
    UpdateBuildTip();
}

void BuildButton::UpdateProgress() {
    constexpr float kGrowSeconds = 0.3f;
    const RoomData& room = DataManager::GetCurRoom();
    // Both exchanges store the new values before the comparison, so the next call starts from what
    // is shown now. A rise from 40 to 60 in one room grows from 40; moving on to another room
    // draws its bar at once.
    const bool isSameRoom = std::exchange(_roomId, room.RoomID) == room.RoomID;
    const int from = std::exchange(_oldProgress, room.Progress());
    if (!isSameRoom) {
        // Growth left over from the previous room must not go on moving the new room's bar.
        _growth.Kill();
        RoomProgress::Show(*Child("Progress"), room);
    } else if (from != _oldProgress) {
        _growth = RoomProgress::Grow(Child("Progress"), from, room, kGrowSeconds);
    }
}

void BuildButton::UpdateBuildTip() const {
    const RoomData& room = DataManager::GetCurRoom();
    const bool isGiftWaiting = room.CheckCompletedAllTasks() && !room.DidClaimReward;
    // An unclaimed gift counts as one thing to do, so a room with every task completed still shows
    // a 1.
    const int count = isGiftWaiting ? 1 : room.GetBuildingTaskCount();
    Child("RedPoint")->SetActive(count > 0);
    Child<Text>("RedPoint/Num")->SetText(std::to_string(count));
}

}  // namespace Game
