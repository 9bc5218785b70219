/*
 * Scales the screen and its safe area so that the height becomes 1920: a 1080 by 2400 screen is
 * 864 wide.
 */
#include "framework/platform/ZDDeviceUtil.h"

#include "engine/input/Screen.h"

namespace Zendal3D {

float ZDDeviceUtil::GetFitWinWidth() {
    return DesignWinHeight * Screen::Size().x / Screen::Size().y;
}

Rect ZDDeviceUtil::GetSafeWinRect() {
    const float scale = DesignWinHeight / Screen::Size().y;
    return {Screen::SafeArea().min * scale, Screen::SafeArea().max * scale};
}

}  // namespace Zendal3D
