/*
 * Shows the music hall's entry in the room list and leads the player into the hall. On start and
 * on each later enabling it takes over a changed season end, listens to the second clock and
 * redraws. Each tick refreshes the countdown until the time is over, when the item shows the end
 * text and stops listening. What is visible follows the `State` of the shared `MusicTreasureData`.
 */
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/time/SecClock.h"
#include "app/time/TimeUtil.h"
#include "app/time/UtcTimeUtil.h"
#include "economy/presentation/Stagecraft.h"
#include "engine/animation/Animation.h"
#include "events/musichall/MusicHallHome.h"
#include "events/musichall/MusicTreasureData.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "home/scene/RoomParams.h"

namespace Game {

using namespace Stagecraft;

namespace {

constexpr const char* kTexts = "TreasureText/TreasureText.xml";

MusicTreasureData& Treasure() {
    return MusicTreasureData::Current();
}

}  // namespace

void MusicTreasureItem::Start() {
    if (const Ref<ZDButton> enter = Find<ZDButton>("EnterBtn")) {
        enter->OnClickedEvent.Add(Bind(this, &MusicTreasureItem::EnterGiftRoom));
    }
    // Until this is set `OnEnable` does nothing, so the first setup happens here alone and the
    // listener is not added twice.
    _isStarted = true;
    InitEndTime();
    SecClock::AddListener(Bind(this, &MusicTreasureItem::TimeClick));
    UpdataTimeTxt();
    JudageShowBtn();
}

void MusicTreasureItem::OnEnable() {
    if (!_isStarted) {
        return;
    }
    InitEndTime();
    SecClock::AddListener(Bind(this, &MusicTreasureItem::TimeClick));
    UpdataTimeTxt();
    JudageShowBtn();
    ResetClock();
}

// Undoes the listener of `Start` or `OnEnable`, so a hidden item gets no ticks.
void MusicTreasureItem::OnDisable() {
    SecClock::RemoveListener(Bind(this, &MusicTreasureItem::TimeClick));
}

void MusicTreasureItem::InitEndTime() {
    MusicTreasureData& treasure = Treasure();
    // A new season, before the player has stepped in, offers the hall afresh.
    if (!treasure.IsOpenTreasure && TreasureHelper::HasSeason() && TreasureHelper::SeasonEnd() != treasure.EndTime) {
        // Both ends then agree, so the next call changes nothing and a finished treasure stays
        // finished until the season's end changes.
        treasure.EndTime = TreasureHelper::SeasonEnd();
        treasure.SetTreasureState(TreasureState::Unlock);
    }
}

void MusicTreasureItem::TimeClick() {
    if (const Ref<Animation> clock = Find<Animation>("Time/Clock"); clock && !clock->IsPlaying()) {
        clock->Play("Clock");
    }
    UpdataTimeTxt();
    // Tested after the text is updated, so the last tick has already marked the treasure finished
    // and redrawn the item. A treasure without end keeps listening.
    if (Treasure().IsTreasureTimeEnd()) {
        SecClock::RemoveListener(Bind(this, &MusicTreasureItem::TimeClick));
    }
}

void MusicTreasureItem::UpdataTimeTxt() {
    MusicTreasureData& treasure = Treasure();
    // Once the time is over there is no countdown to write; the state has changed, so the whole
    // item is redrawn instead.
    if (treasure.MarkFinishedOnTimeEnd()) {
        JudageShowBtn();
        ResetClock();
        return;
    }
    Write(Node(), "Time/Text", TimeUtil::SecStringFormat_Activity(treasure.ShownLeft(UtcTimeUtil::Now())));
}

void MusicTreasureItem::JudageShowBtn() {
    const MusicTreasureData& treasure = Treasure();
    Log::Info("JudageShowBtn!! {0}", static_cast<int>(treasure.State));
    const auto showText = [this](const char* key) {
        Show(Node(), "Time", false);
        Show(Node(), "EnterBtn", false);
        Write(Node(), "ShowTxt", ZDLocalizedString::Localized(key, kTexts));
    };
    switch (treasure.State) {
        case TreasureState::Unlock: showText("TreasureText.RoomListPreview"); break;
        case TreasureState::InActivity:
            // A treasure that runs without end has no time to show, only the button.
            Show(Node(), "Time", !treasure.IsInfinityTime);
            Show(Node(), "EnterBtn");
            Show(Node(), "ShowTxt", false);
            break;
        case TreasureState::Finished: showText("TreasureText.RoomListEnd"); break;
        case TreasureState::TimeEnd: break;
    }
}

// Touches only a clock that is running in view. The hands go back to zero, and the next tick finds
// the clock stopped and starts it again.
void MusicTreasureItem::ResetClock() {
    const Ref<Animation> clock = Find<Animation>("Time/Clock");
    const Ref<GameObject> time = Find("Time");
    if (clock && clock->IsPlaying() && time && time->IsActive()) {
        clock->Stop();
        for (const Ref<GameObject>& hand : clock->Node().Children()) {
            hand->SetLocalRotation(0);
        }
    }
}

// Does not open the treasure: `JudageShowBtn` shows this button only in the `InActivity` state.
// The room flag is saved before the event changes the room.
void MusicTreasureItem::EnterGiftRoom() {
    Treasure().IsInTreasureRoom = true;
    DataManager::SaveUserData();
    ZDEventCenter::Instance().PostEvent(DataConstant::RoomEvent_Enter,
                                        std::any(RoomParams{EnterRoomSource::Change, StoryBuildingType::MusicHouse, 1}),
                                        0);
}

}  // namespace Game
