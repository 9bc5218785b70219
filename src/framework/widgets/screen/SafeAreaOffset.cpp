/*
 * Moves a panel's edges in from the screen's insets. OnEnable measures the top inset and stores it
 * if it beats the saved record, then applies the record, which must be saved first because
 * OnSafeAreaOffSetChange reads it back. A new record is also posted as an event, so that other
 * listening panels adjust.
 */
#include "framework/widgets/screen/SafeAreaOffset.h"

#include "engine/app/PlayerPrefs.h"
#include "engine/input/Screen.h"
#include "framework/runtime/ZDEventCenter.h"

namespace Zendal3D {
namespace {

constexpr const char* kLargestInset = "playerOffset";
constexpr const char* kChangeEvent = "AppEvent_SafeAreaChange";

}  // namespace

void SafeAreaOffset::OnEnable() {
    // With a height of 2400 and a safe area ending at 2300, the top inset is 100.
    const int top = static_cast<int>(static_cast<float>(Screen::Height()) - Screen::SafeArea().max.y);
    const int lift = static_cast<int>(Screen::SafeArea().min.y) / 2;
    const bool isLargest = PlayerPrefs::GetInt(kLargestInset) < top;
    if (isLargest) {
        PlayerPrefs::SetInt(kLargestInset, top);
    }
    RectTransform* rect = Node().GetRectTransform();
    if (!rect) {
        return;
    }
    OnSafeAreaOffSetChange();
    if (isLargest) {
        ZDEventCenter::Instance().PostEvent(kChangeEvent);
    } else if (lift > 0) {
        rect->SetOffsets(Vec2(0, lift), rect->OffsetMax());
    }
}

void SafeAreaOffset::Start() {
    ZDEventCenter::Instance().AddListener(kChangeEvent, Bind(this, &SafeAreaOffset::OnSafeAreaOffSetChange));
}

void SafeAreaOffset::OnDestroy() {
    ZDEventCenter::Instance().RemoveListeners(*this);
}

void SafeAreaOffset::OnSafeAreaOffSetChange() {
    const int inset = PlayerPrefs::GetInt(kLargestInset);
    if (RectTransform* rect = Node().GetRectTransform(); rect && inset > 0) {
        // With the default offset of 35, a record of 100 puts the top edge at -65, while the
        // bottom offset is kept.
        rect->SetOffsets(rect->OffsetMin(), Vec2(0, _offset - inset));
    }
}

}  // namespace Zendal3D
