#include "app/views/Views.h"

#include "app/util/CommonUtil.h"
#include "app/util/HapticHelper.h"
#include "app/views/EventSystemHelper.h"

#include "app/views/PromptView.h"
#include "framework/widgets/WidgetHooks.h"
#include "framework/widgets/Widgets.h"

namespace Game {

void RegisterViews() {
    RegisterWidgets();
    RegisterComponents<BaseView, PromptView, EventSystemHelper>();

    WidgetHooks& hooks = WidgetHooks::Instance();
    hooks.PulseButton = [] { HapticHelper::Vibrate(ZDHapticStyle::Button); };
    hooks.FilterEmoji = CommonUtil::FilterEmoji;
}

}  // namespace Game
