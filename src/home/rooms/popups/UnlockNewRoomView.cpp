/*
 * Moves the player's progress to the next room when the popup opens, and enters that room when it
 * has been dismissed. Opening looks up the following room, fills in its picture and name, advances
 * the story or the rescue, and saves. The first accepted close sets off for the room, and the end
 * of the dismissal enters it. With no further room, nothing is advanced and the home page is asked
 * to move in instead.
 */
#include "home/rooms/popups/UnlockNewRoomView.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/PraiseHelper.h"
#include "engine/ui/Image.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/help/HelpData.h"
#include "home/rooms/HouseFlow.h"
#include "home/rooms/data/RoomListConfig.h"
#include "home/rooms/data/RoomPictures.h"
#include "home/scene/HomePage.h"
#include "home/story/StoryData.h"

namespace Game {

void UnlockNewRoomView::StartInit() {
    BaseView::StartInit();
    BindButton("Container/PlayBtn", Bind(this, &UnlockNewRoomView::OnCloseClicked));
}

void UnlockNewRoomView::ReinvokeInOnEnable() {
    BaseView::ReinvokeInOnEnable();
    UserData& user = DataManager::CurrentUser();
    const bool isHelp = House() == StoryBuildingType::Help;
    // With room 4 as the current one, the popup announces room 5.
    const int next = (isHelp ? user.GetHelpData().UnlockedRoomID : user.CurMainRoomId) + 1;
    const RoomListItem* row = RoomListConfig::Of(House()).GetItemConfig(next);
    _hasNewRoom = row != nullptr;
    // The view can be enabled again, so the one accepted click is given back here.
    _isClick = false;
    if (!row) {
        Log::Info("No More Room!!!");
        return;
    }
    // Without its picture, the room keeps the one that the popup came with.
    if (const SpritePtr picture = RoomPictures::Small(House(), next)) {
        Child<Image>("Container/Img")->SetSprite(picture);
    }
    Child<ZDLocalizedText>("Container/AreaNameBg/Text")
        ->SetLocalized(row->RoomName, isHelp ? LocalizedFileTag::HelpAreaName : LocalizedFileTag::RoomName);
    if (isHelp) {
        user.GetHelpData().NextRoom();
        user.UpdateCurHelpRoomId(next);
        PraiseHelper::UnlockScenePrepare();
    } else {
        user.GetStoryData().NextRoom();
        user.UpdateCurMainRoomId(next);
    }
    // Saved while the popup is still open, so quitting before it is closed does not lose the new
    // room.
    DataManager::SaveUserData();
}

void UnlockNewRoomView::OnCloseClicked() {
    // The order matters: a tap during the animation returns before the exchange, so it does not
    // use up the one click.
    if (IsAnimating() || std::exchange(_isClick, true)) {
        return;
    }
    if (_hasNewRoom) {
        HouseFlow::SetOffForNewRoom(House());
    }
    BaseView::OnCloseClicked();
}

void UnlockNewRoomView::OnDismissCompleted() {
    // The action leaves the field before anything runs, so a later dismissal cannot run it again.
    const Action<> then = std::exchange(_plotFinishEvent, {});
    _hasNewRoom ? HouseFlow::EnterNewRoom(House(), then) : HomePage::Instance()->TryMoveIn(then);
    BaseView::OnDismissCompleted();
}

}  // namespace Game
