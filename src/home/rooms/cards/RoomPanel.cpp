/*
 * Fills the room cards and animates them in and out. The base class owns the motion, scaled around
 * _originalScale, and calls the virtual SetEnabled so that a card with a button refuses taps while
 * it moves. A room card takes its texts, picture and lock from the RoomData given to Reload, and
 * hands that same room to its listeners when played.
 */
#include "home/rooms/cards/RoomPanel.h"

#include "app/widgets/AlertButton.h"
#include "engine/render/Pictures.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/language/LocalizedConstant.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/rooms/data/RoomData.h"
#include "home/rooms/tree/BuildingRes.h"

namespace Game {

namespace {

constexpr float kHiddenScale = 0.5f;
constexpr float kStepSeconds = 0.2f;

}  // namespace

void RoomPanelBase::SetOriginalScale(float scale) {
    _originalScale = scale;
    Node().SetLocalScale(scale);
}

void RoomPanelBase::RunShowAction(float delay) {
    constexpr float kOvershoot = 1.03f;
    constexpr float kFadeSeconds = 0.15f;
    Node().SetLocalScale(_originalScale * kHiddenScale);
    SetOpacity(0);
    SetEnabled(false);
    // After the delay, a card of scale 1 grows from 0.5 to 1.03 in 0.2 seconds and settles at 1 in
    // another 0.2, while the fade ends after 0.15. Taps are let in only at the very end.
    Tween::Sequence(this)
        .AppendInterval(delay)
        .Append(Tween::Scale(this, _originalScale * kOvershoot, kStepSeconds).Ease(Ease::OutSine))
        .Join(Tween::Fade(GetCanvasGroup(), 1, kFadeSeconds).Ease(Ease::Linear))
        .Append(Tween::Scale(this, _originalScale, kStepSeconds).Ease(Ease::InSine))
        .OnComplete(Bind(this, [this] { SetEnabled(true); }))
        .Unscaled();
}

void RoomPanelBase::RunDismissAction(float delay) {
    // Nothing here turns taps on again; that is left to the next RunShowAction.
    SetEnabled(false);
    Tween::Sequence(this)
        .AppendInterval(delay)
        .Append(Tween::Scale(this, _originalScale * kHiddenScale, kStepSeconds).Ease(Ease::InSine))
        .Join(Tween::Fade(GetCanvasGroup(), 0, kStepSeconds).Ease(Ease::Linear))
        .Unscaled();
}

void RoomPanel::Awake() {
    // The listener is added once and reads _roomData at the tap, so Reload can change the room
    // without adding another, but must have run before the first tap.
    Child<ZDButton>("PlayButton")->OnClickedEvent.Add(Bind(this, [this] { OnClickRoomPanel.Run(*_roomData); }));
}

void RoomPanel::Reload(RoomData& room) {
    _roomData = &room;
    const RoomAddress address{room.BuildingType, room.BuildingID, room.RoomID};
    Child<Image>("RoomIcon")->SetSprite(Pictures::Get(BuildingRes::GetRoomIconFile(address)));
    Child<ZDLocalizedText>("NameBg/Name")->SetLocalized(room.ListRow().RoomName, LocalizedFileTag::RoomName);
    Child("LockedBg")->SetActive(!room.IsUnlock);
    Child("Locked")->SetActive(!room.IsUnlock);
    // The lock goes through the button's own SetEnabled, whereas the card's SetEnabled, used by
    // the animations, writes Interactable.
    Child<ZDButton>("PlayButton")->SetEnabled(room.IsUnlock);
    Child("PlayButton")
        ->GetInChildren<ZDLocalizedText>()
        ->SetLocalized(room.IsUnlock ? "Common.Play" : "Common.Locked", LocalizedFileTag::Common);
}

void RoomComingSoonPanel::Init() {
    Child<ZDLocalizedText>("ComingSoon/Title")->SetLocalized("Common.ComingSoon1", LocalizedFileTag::Common);
    // The icon is optional here, unlike the title: a card without one keeps just its text.
    if (const Ref<Image> icon = Find<Image>("Icon")) {
        icon->SetSprite(Pictures::Get("Houses/ChooseRoomAlert-BuildingIcon-ComingSoon.bytes"));
    }
}

void RoomPanel::SetEnabled(bool enabled) {
    Child<ZDButton>("PlayButton")->Interactable = enabled;
}

}  // namespace Game
