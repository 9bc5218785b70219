/*
 * Draws a room's task progress on a bar, either at once or as a tween that moves the handle and
 * leaves the count text until the end.
 */
#include "home/rooms/build/RoomProgress.h"

#include "engine/ui/Text.h"

namespace Game::RoomProgress {

namespace {

void PlaceHandle(GameObject& bar, float percent) {
    RectTransform& handle = *bar.Child("Handle")->GetRectTransform();
    const float margin = handle.OffsetMin().x;
    // The left inset serves as the right one too: with a width of 220 and an inset of 10, length
    // is 200, so the right offset is -10 at 100 percent, -110 at 50 and -210 at 0.
    const float length = bar.GetRectTransform()->Width() - 2 * margin;
    handle.SetOffsets(handle.OffsetMin(), {length * (percent / 100 - 1) - margin, handle.OffsetMax().y});
}

}  // namespace

void Show(GameObject& bar, const RoomData& room) {
    PlaceHandle(bar, static_cast<float>(room.Progress()));
    bar.Child<Text>("Text")->SetText(room.ProgressText());
}

Tween Grow(const Ref<GameObject>& bar, int fromPercent, const RoomData& room, float seconds) {
    return Grow(bar, fromPercent, room.Progress(), room.ProgressText(), seconds);
}

Tween Grow(const Ref<GameObject>& bar, int fromPercent, int toPercent, std::string count, float seconds) {
    return Tween::Value(bar, static_cast<float>(fromPercent), static_cast<float>(toPercent), seconds,
                        [bar](float percent) { PlaceHandle(*bar, percent); })
        .OnComplete(Bind(bar, [bar, count = std::move(count)] { bar->Child<Text>("Text")->SetText(count); }));
}

}  // namespace Game::RoomProgress
