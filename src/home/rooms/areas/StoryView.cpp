/*
 * Fills a list with one card for each room of the main house and lets finished rooms replay their
 * story. StoryView creates the cards in room order, and each card decides for itself whether it is
 * open or locked by comparing its room with the highest one reached. A tap on an open card goes to
 * the surrounding AreasAndStoryView, while a tap on a locked one brings up a short fading text.
 */
#include "home/rooms/areas/StoryView.h"

#include "app/data/DataManager.h"
#include "assets/MaterialManager.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "engine/ui/Image.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/widgets/buttons/ButtonManager.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/rooms/areas/AreasAndStoryView.h"
#include "home/rooms/data/RoomData.h"
#include "home/rooms/data/RoomPictures.h"

namespace Game {

bool MemoirItem::IsRoomFinished(int roomId) {
    // Rooms below the highest one count as finished without a look at their tasks. With room 5 the
    // highest, rooms 1 to 4 are open, room 5 opens once its tasks are all completed, and room 6
    // stays locked.
    const RoomData& highest = DataManager::GetCurMainMaxRoom();
    return roomId < highest.RoomID || (roomId == highest.RoomID && highest.CheckCompletedAllTasks());
}

void MemoirItem::UpdateMemoirItem(int roomId) {
    _memoirId = roomId;
    Node().SetName(fmt::format("Memoir{}", roomId));
    Child<Image>("MemoirImg")->SetSprite(RoomPictures::Small(StoryBuildingType::Main, roomId));
    ButtonManager::AddListener(Child<ZDButton>("PlayBtn"), Bind(this, &MemoirItem::OnClickPlayPlotReplay));
    ButtonManager::AddListener(Child<ZDButton>("LockBtn"), Bind(this, &MemoirItem::OnClickLockBtn));
    SplashMemoirItem();
}

// Rooms are finished on another page, so a memoir need only catch up when it is shown.
void MemoirItem::OnEnable() {
    // An id of 0 means that no room has been assigned yet. UpdateMemoirItem draws the card itself
    // once it has set the id.
    if (_memoirId > 0) {
        SplashMemoirItem();
    }
}

void MemoirItem::SplashMemoirItem() const {
    const bool isOpen = IsRoomFinished(_memoirId);
    Child("PlayBtn")->SetActive(isOpen);
    Child("LockBtn")->SetActive(!isOpen);
    Child<Image>("MemoirImg")->SetMaterial(isOpen ? nullptr : MaterialManager::GrayMaterial());
    Child<ZDLocalizedText>("Text")->SetLocalized(isOpen ? fmt::format("Story.{}", _memoirId) : "Story.Locked",
                                                 LocalizedFileTag::RoomName);
}

void MemoirItem::OnClickPlayPlotReplay() {
    Node().GetInParents<AreasAndStoryView>()->ClickMemoirItem(_memoirId, Vec2(Node().Position()));
}

void MemoirItem::OnClickLockBtn() {
    EffectMgr::CreateFadeTxt(
        Strings::Format(ZDLocalizedString::Localized("Story.LockedTip", "RoomNameText/RoomNameText.xml"), _memoirId));
}

void StoryView::Start() {
    for (int roomId = 1; roomId <= RoomListConfig::Of(StoryBuildingType::Main).Count(); ++roomId) {
        Instantiate<MemoirItem>("Common/Item/MemoirItem", Child("Viewport/Content"))->UpdateMemoirItem(roomId);
    }
}

}  // namespace Game
