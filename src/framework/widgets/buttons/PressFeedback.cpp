/*
 * Answers press and release by moving or scaling the object, each class through its own Show. The
 * sinking is tweened, while the scale changes are immediate.
 */
#include "framework/widgets/buttons/PressFeedback.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/widgets/buttons/ZDButton.h"

namespace Zendal3D {
namespace {

constexpr float kSinkDepth = 33;
constexpr float kSinkSeconds = 0.1f;
constexpr Vec3 kButtonDownScale{0.9f, 0.9f, 1};
constexpr Vec3 kToggleDownScale{0.8f, 0.8f, 1};

}  // namespace

void ButtonSimpleDown::Show(bool pressed) {
    if (EnabledOn<ZDButton>(Node())) {
        // Both targets are measured from PosY, so quick repeats cannot add up: with PosY 100 the
        // button goes to 67 and back to 100.
        Tween::LocalMoveY(Node(), pressed ? PosY - kSinkDepth : PosY, kSinkSeconds);
    }
}

void ButtonSimpleScale::Show(bool pressed) {
    if (EnabledOn<Button>(Node())) {
        Node().SetLocalScale(pressed ? kButtonDownScale : Vec3(1));
    }
}

void ButtonTxtSimpleScale::Show(bool pressed) {
    if (const Ref<GameObject> text = Find("Text")) {
        text->SetLocalScale(pressed ? kButtonDownScale : Vec3(1));
    }
}

void ToggleSimpleScale::Show(bool pressed) {
    // A toggle that is already on does not react.
    if (const Toggle* toggle = EnabledOn<Toggle>(Node()); toggle && !toggle->IsOn()) {
        Node().SetLocalScale(pressed ? kToggleDownScale : Vec3(1));
    }
}

}  // namespace Zendal3D
