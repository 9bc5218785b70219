/*
 * Fills the popup with the picture and localized name of the story's current room, then waits for
 * its animation to call back by name.
 */
#include "home/rooms/popups/AreaCompleteView.h"

#include "app/data/DataManager.h"
#include "engine/ui/Image.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/rooms/data/RoomListConfig.h"
#include "home/rooms/data/RoomPictures.h"
#include "home/story/StoryData.h"

namespace Game {

void AreaCompleteView::StartInit() {
    BaseView::StartInit();
    const int roomId = DataManager::GetStoryData().RoomID;
    Child<Image>("Container/AreaMask/AreaFinishImg")->SetSprite(RoomPictures::Finished(roomId));
    Child<ZDLocalizedText>("Container/AreaName/Text")
        ->SetLocalized(RoomListConfig::Of(StoryBuildingType::Main).Row(roomId).RoomName, LocalizedFileTag::RoomName);
}

void AreaCompleteView::AnimationCallBack() {
    // Listeners run before the view is asked to close.
    OnAnimationEvent.Run();
    OnCloseClicked();
}

void AreaCompleteView::Expose(Fields& fields) {
    BaseView::Expose(fields);
    // The clip finds the method by this string, so both must change together.
    fields.Method("AnimationCallBack", Bind(this, &AreaCompleteView::AnimationCallBack));
}

}  // namespace Game
