#include "home/rooms/popups/AreaCompleteView.h"

#include "app/data/DataManager.h"
#include "engine/ui/Image.h"
#include "home/rooms/data/RoomPictures.h"
#include "home/story/StoryData.h"

namespace Game {

void AreaCompleteView::StartInit() {
    BaseView::StartInit();
    Child<Image>("Container/AreaMask/AreaFinishImg")
        ->SetSprite(RoomPictures::Finished(DataManager::GetStoryData().RoomID));
}

void AreaCompleteView::AnimationCallBack() {
    OnAnimationEvent.Run();
    OnCloseClicked();
}

void AreaCompleteView::Expose(Fields& fields) {
    BaseView::Expose(fields);
    fields.Method("AnimationCallBack", Bind(this, &AreaCompleteView::AnimationCallBack));
}

}  // namespace Game
