/*
 * Draws the card of one room and sends the player into it. SetData comes first and draws the card
 * as locked, building or finished, judged from the highest room of the house. When the card is
 * enabled again, OnEnable compares that state with what was last drawn and lets the bar grow by
 * the difference. _status and _oldProgress hold what was last drawn, and Draw sets them both. A
 * card passes from room to room, so nothing of its last look may be left on it.
 */
#include "home/rooms/areas/AreasListItem.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "assets/MaterialManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/rooms/build/RoomProgress.h"
#include "home/rooms/data/RoomPictures.h"
#include "home/scene/RoomParams.h"

namespace Game {

void AreasListItem::Awake() {
    // Both buttons lead in the same way; Draw shows the first while the room is being built and
    // the second once it is finished.
    for (const char* button : {"EnterBtn", "EnterBtnMiddle"}) {
        ButtonManager::AddListener(Child<ZDButton>(button), Bind(this, [this] { EnterRoom(); }));
    }
}

void AreasListItem::SetData(StoryBuildingType house, int areaId) {
    _house = house;
    _areaId = areaId;
    ResetStatus();
}

// What was built since the page was last seen grows on the bar, and a room finished since then fills it before it
// shows as finished.
void AreasListItem::OnEnable() {
    constexpr float kGrowSeconds = 1;
    constexpr int kFull = 100;
    // No room has been set yet, so there is nothing to compare; SetData will draw the card.
    if (_areaId == 0) {
        return;
    }
    const AreaStatus status = GetNewStatus();
    // A room that is still locked has no progress to show, and a card drawn as finished has no
    // later state to go to.
    if (status == AreaStatus::Lock || _status == AreaStatus::Finish) {
        return;
    }
    if (_status == AreaStatus::Lock) {
        // A room opened since the card was drawn fills its bar from nothing.
        Draw(AreaStatus::Building);
        // This has to follow Draw, which sets the field to the progress of the highest room.
        _oldProgress = 0;
    }
    const RoomData& room = HighestRoom();
    // A finished room counts as full without asking for its progress, since the highest room may
    // already be the next one. A card last drawn at 60 then grows to 100, and not back to the new
    // room's 0.
    const int target = status == AreaStatus::Finish ? kFull : room.Progress();
    if (target < _oldProgress) {
        Log::Error("UpdateProgress back!! {}", _areaId);
        return;
    }
    if (target == _oldProgress) {
        return;
    }
    // The new value is stored before the growth starts, so another enable finds nothing left to
    // grow and does not start it twice.
    const int from = std::exchange(_oldProgress, target);
    _growth = Tween::Sequence(this)
                  .Append(RoomProgress::Grow(Child("Progress"), from, target, room.ProgressText(), kGrowSeconds))
                  .OnComplete(Bind(this, [this] {
                      if (GetNewStatus() == AreaStatus::Finish) {
                          Draw(AreaStatus::Finish);
                      }
                  }));
}

const RoomData& AreasListItem::HighestRoom() const {
    return _house == StoryBuildingType::Help ? DataManager::GetCurHelpMaxRoom() : DataManager::GetCurMainMaxRoom();
}

// With room 5 the highest, room 6 is locked and room 4 finished, whatever their own data says.
// Room 5 itself is being built until all its tasks are completed.
AreaStatus AreasListItem::GetNewStatus() const {
    const RoomData& room = HighestRoom();
    if (_areaId > room.RoomID) {
        return AreaStatus::Lock;
    }
    return _areaId < room.RoomID || room.CheckCompletedAllTasks() ? AreaStatus::Finish : AreaStatus::Building;
}

void AreasListItem::ResetStatus() {
    Draw(GetNewStatus());
}

void AreasListItem::Draw(AreaStatus status) {
    const bool isHelp = _house == StoryBuildingType::Help;
    if (isHelp) {
        Log::Info("ResetStatus!!!!");
    }
    // A growth still under way belongs to the earlier look, or to another room, and would go on
    // moving the bar after this drawing.
    _growth.Kill();
    _status = status;
    Child<ZDLocalizedText>("AreaName")
        ->SetLocalized(RoomListConfig::Of(_house).Row(_areaId).RoomName,
                       isHelp ? LocalizedFileTag::HelpAreaName : LocalizedFileTag::RoomName);
    Child<Image>("SmallImage")->SetSprite(RoomPictures::Small(_house, _areaId, _status == AreaStatus::Finish));
    Child("Lock")->SetActive(_status == AreaStatus::Lock);
    Child("Progress")->SetActive(_status == AreaStatus::Building);
    Child("EnterBtn")->SetActive(_status == AreaStatus::Building);
    Child("EnterBtnMiddle")->SetActive(_status == AreaStatus::Finish);
    SetGray(_status == AreaStatus::Lock);
    // The highest room's progress is taken for each card, whatever its number. The bar shows only
    // while a room is being built, and GetNewStatus gives that state to the highest room alone.
    _oldProgress = HighestRoom().Progress();
    RoomProgress::Show(*Child("Progress"), HighestRoom());
}

// A locked room is drawn in cold greys, the picture a shade bluer than its frame. In colour, the name stands out in the
// house's crimson, or the rescues' violet.
void AreasListItem::SetGray(bool isGray) const {
    constexpr Color kLockedTint = Color::Bytes(213, 222, 255);
    constexpr Color kLockedPicture = Color::Bytes(208, 211, 255);
    constexpr Color kLockedShadow = Color::Bytes(56, 71, 87);
    constexpr Color kLockedOutline = Color::Bytes(47, 60, 82);
    constexpr Color kLock = Color::Bytes(214, 217, 245);
    constexpr Color kWhite{1, 1, 1, 1};
    constexpr Color kHouseShadow = Color::Bytes(201, 5, 72);
    constexpr Color kHouseOutline = Color::Bytes(157, 6, 42);
    constexpr Color kRescueEdge = Color::Bytes(94, 13, 171);
    const bool isHelp = _house == StoryBuildingType::Help;
    for (const char* path : {"SmallImage", "FrameImage", "TitleImg"}) {
        // Null takes the grey material off again, which a card last used for a locked room still
        // has.
        Child<Image>(path)->SetMaterial(isGray ? MaterialManager::GrayMaterial() : nullptr);
        Child<Image>(path)->SetColor(isGray ? kLockedTint : kWhite);
    }
    // This comes after the loop, whose tint would otherwise replace the picture's own. The lock's
    // colour needs no setting back, because Draw hides the lock in the other states.
    if (isGray) {
        Child<Image>("SmallImage")->SetColor(kLockedPicture);
        Child<Image>("Lock")->SetColor(kLock);
    }
    const Ref<GameObject> name = Child("AreaName");
    name->Get<Text>()->SetMaterial(isGray ? MaterialManager::GrayMaterial() : nullptr);
    name->Get<Text>()->SetColor(isGray ? kLockedTint : kWhite);
    name->Get<Outline>()->EffectColor = isGray ? kLockedOutline : isHelp ? kRescueEdge : kHouseOutline;
    Outline::PlainShadowOn(*name)->EffectColor = isGray ? kLockedShadow : isHelp ? kRescueEdge : kHouseShadow;
}

// The card does not change the room itself. It posts an event with the house and the room, and
// with a source that depends on the house.
void AreasListItem::EnterRoom() const {
    const auto source = _house == StoryBuildingType::Help ? EnterRoomSource::Change : EnterRoomSource::RoomListToHome;
    ZDEventCenter::Instance().PostEvent(DataConstant::RoomEvent_Enter, RoomParams{source, _house, _areaId}, 0);
}

}  // namespace Game
