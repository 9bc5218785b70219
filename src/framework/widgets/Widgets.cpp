#include "framework/widgets/Widgets.h"

#include "engine/ui/UiComponents.h"
#include "framework/widgets/RecyclableNode.h"
#include "framework/widgets/behaviours/BreathingEffect.h"
#include "framework/widgets/buttons/PressFeedback.h"
#include "framework/widgets/buttons/ZDToggleButton.h"
#include "framework/widgets/input/BlankClick.h"
#include "framework/widgets/input/InputDelEmoji.h"
#include "framework/widgets/input/UIAutoHideTool.h"
#include "framework/widgets/input/ZDTouchHandler.h"
#include "framework/widgets/pictures/ZDLocalizedImage.h"
#include "framework/widgets/pictures/ZDSprite.h"
#include "framework/widgets/screen/ZDContentSizeFitter.h"
#include "framework/widgets/text/ZDAnimatedLabel.h"
#include "framework/widgets/text/ZDLabelSpriteFrame.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "framework/widgets/text/ZDText.h"

namespace Zendal3D {

void RegisterWidgets() {
    RegisterUi();
    RegisterComponents<ZDNode, RecyclableNode, ZDSprite, ZDImage, ZDLocalizedImage>();
    RegisterComponents<ZDText, ZDLocalizedText, ZDLocalizedTextOptions, AlertTitleLabel, AlertInfoLabel>();
    RegisterComponents<ZDUILabel, ZDAnimatedLabel, ZDLabelSpriteFrame>();
    RegisterComponents<ZDButton, ZDToggleButton>();
    RegisterComponents<ButtonSimpleDown, ButtonSimpleScale, ButtonTxtSimpleScale, ToggleSimpleScale>();
    RegisterComponents<ZDTouchHandler, BlankClick, UIAutoHideTool, InputDelEmoji>();
    RegisterComponents<BreathingEffect, ZDContentSizeFitter>();
}

}  // namespace Zendal3D
