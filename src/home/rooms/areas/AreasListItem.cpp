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
    const Ref<GameObject> name = Child("AreaName");
    _outlineColor = name->Get<Outline>()->EffectColor;
    _shadowColor = Outline::PlainShadowOn(*name)->EffectColor;
    for (const char* button : {"EnterBtn", "EnterBtnMiddle"}) {
        ButtonManager::AddListener(Child<ZDButton>(button), Bind(this, [this] { EnterRoom(); }));
    }
}

void AreasListItem::SetData(StoryBuildingType house, int areaId) {
    _house = house;
    _areaId = areaId;
    ResetStatus();
}

// What was built since the page was last seen grows on the bar.
void AreasListItem::OnEnable() {
    constexpr float kGrowSeconds = 1;
    if (_areaId == 0) {
        return;
    }
    const RoomData& room = HighestRoom();
    if (_status == AreaStatus::Lock && GetNewStatus() != AreaStatus::Lock) {
        // A room opened since the card was drawn fills its bar from nothing.
        ResetStatus();
        _oldProgress = 0;
    }
    if (_status == AreaStatus::Building && room.RoomID == _areaId && room.Progress() < _oldProgress) {
        Log::Error("UpdateProgress back!! {}", _areaId);
        return;
    }
    if (_status == AreaStatus::Building && room.RoomID == _areaId && room.Progress() > _oldProgress) {
        const int from = std::exchange(_oldProgress, room.Progress());
        _growth = Tween::Sequence(this)
                      .Append(RoomProgress::Grow(Child("Progress"), from, room, kGrowSeconds))
                      .OnComplete(Bind(this, &AreasListItem::ResetStatus));
    } else {
        ResetStatus();
    }
}

const RoomData& AreasListItem::HighestRoom() const {
    return _house == StoryBuildingType::Help ? DataManager::GetCurHelpMaxRoom() : DataManager::GetCurMainMaxRoom();
}

AreaStatus AreasListItem::GetNewStatus() const {
    const RoomData& room = HighestRoom();
    if (_areaId > room.RoomID) {
        return AreaStatus::Lock;
    }
    return _areaId < room.RoomID || room.CheckCompletedAllTasks() ? AreaStatus::Finish : AreaStatus::Building;
}

void AreasListItem::ResetStatus() {
    const bool isHelp = _house == StoryBuildingType::Help;
    _growth.Kill();
    _status = GetNewStatus();
    Child<ZDLocalizedText>("AreaName")
        ->SetLocalized(RoomListConfig::Of(_house).Row(_areaId).RoomName,
                       isHelp ? LocalizedFileTag::HelpAreaName : LocalizedFileTag::RoomName);
    Child<Image>("SmallImage")->SetSprite(RoomPictures::Small(_house, _areaId, _status == AreaStatus::Finish));
    Child("Lock")->SetActive(_status == AreaStatus::Lock);
    Child("Progress")->SetActive(_status == AreaStatus::Building);
    Child("EnterBtn")->SetActive(_status == AreaStatus::Building);
    Child("EnterBtnMiddle")->SetActive(_status == AreaStatus::Finish);
    SetGray(_status == AreaStatus::Lock);
    _oldProgress = HighestRoom().Progress();
    RoomProgress::Show(*Child("Progress"), HighestRoom());
}

// A locked room is drawn in cold greys, the picture a shade bluer than its frame.
void AreasListItem::SetGray(bool isGray) const {
    constexpr Color kLockedTint = Color::Bytes(213, 222, 255);
    constexpr Color kLockedPicture = Color::Bytes(208, 211, 255);
    constexpr Color kLockedShadow = Color::Bytes(56, 71, 87);
    constexpr Color kLockedOutline = Color::Bytes(47, 60, 82);
    constexpr Color kLock = Color::Bytes(214, 217, 245);
    constexpr Color kWhite{1, 1, 1, 1};
    for (const char* path : {"SmallImage", "FrameImage", "TitleImg"}) {
        Child<Image>(path)->SetMaterial(isGray ? MaterialManager::GrayMaterial() : nullptr);
        Child<Image>(path)->SetColor(isGray ? kLockedTint : kWhite);
    }
    if (isGray) {
        Child<Image>("SmallImage")->SetColor(kLockedPicture);
        Child<Image>("Lock")->SetColor(kLock);
    }
    const Ref<GameObject> name = Child("AreaName");
    name->Get<Text>()->SetMaterial(isGray ? MaterialManager::GrayMaterial() : nullptr);
    name->Get<Text>()->SetColor(isGray ? kLockedTint : kWhite);
    name->Get<Outline>()->EffectColor = isGray ? kLockedOutline : _outlineColor;
    Outline::PlainShadowOn(*name)->EffectColor = isGray ? kLockedShadow : _shadowColor;
}

void AreasListItem::EnterRoom() const {
    const auto source = _house == StoryBuildingType::Help ? EnterRoomSource::Change : EnterRoomSource::RoomListToHome;
    ZDEventCenter::Instance().PostEvent(DataConstant::RoomEvent_Enter, RoomParams{source, _house, _areaId}, 0);
}

}  // namespace Game
