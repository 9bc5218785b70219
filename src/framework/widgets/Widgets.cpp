/*
 * Registers the widget types in groups, the engine's interface first and then the framework's own
 * components. Nearly all go through RegisterComponents, which is given only the types; two are
 * added to the shared registry under names written out here. The function takes no input and
 * reports no result.
 */
#include "framework/widgets/Widgets.h"

#include "engine/ui/UiComponents.h"
#include "framework/widgets/RecyclableNode.h"
#include "framework/widgets/behaviours/BreathingEffect.h"
#include "framework/widgets/behaviours/CustomGravity.h"
#include "framework/widgets/behaviours/FlowLightItem.h"
#include "framework/widgets/behaviours/MaskInoutController.h"
#include "framework/widgets/buttons/PressFeedback.h"
#include "framework/widgets/buttons/ZDToggleButton.h"
#include "framework/widgets/drawing/ZDDrawNode.h"
#include "framework/widgets/drawing/ZDFPSDebug.h"
#include "framework/widgets/effects/Gradient.h"
#include "framework/widgets/effects/Mirror.h"
#include "framework/widgets/effects/ShadowEffects.h"
#include "framework/widgets/effects/UITextBend.h"
#include "framework/widgets/input/BlankClick.h"
#include "framework/widgets/input/InputDelEmoji.h"
#include "framework/widgets/input/UIAutoHideTool.h"
#include "framework/widgets/input/ZDTouchHandler.h"
#include "framework/widgets/pictures/ZDLocalizedImage.h"
#include "framework/widgets/pictures/ZDSprite.h"
#include "framework/widgets/screen/SafeAreaOffset.h"
#include "framework/widgets/screen/ScreenAdapters.h"
#include "framework/widgets/screen/ZDContentSizeFitter.h"
#include "framework/widgets/scrolling/FlexiblePageViewController.h"
#include "framework/widgets/scrolling/MyScrollRect.h"
#include "framework/widgets/scrolling/PageScrollview.h"
#include "framework/widgets/scrolling/ScrollList.h"
#include "framework/widgets/text/ZDAnimatedLabel.h"
#include "framework/widgets/text/ZDLabelSpriteFrame.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "framework/widgets/text/ZDText.h"
#include "framework/widgets/text/ZDTextMesh.h"

namespace Zendal3D {

// A new widget that templates should be able to use needs an entry here as well as its include
// above. The grouping into calls follows the kinds of widget.
void RegisterWidgets() {
    RegisterUi();
    RegisterComponents<ZDNode, RecyclableNode, ZDSprite, ZDImage, ZDLocalizedImage>();
    // Some types here, such as AlertTitleLabel and AlertInfoLabel, have no include bearing their
    // name. They come in through other headers above, so an include that looks unused may still be
    // needed.
    RegisterComponents<ZDText, ZDLocalizedText, ZDLocalizedTextOptions, AlertTitleLabel, AlertInfoLabel>();
    RegisterComponents<ZDUILabel, ZDAnimatedLabel, ZDLabelSpriteFrame>();
    RegisterComponents<ZDButton, ZDToggleButton>();
    RegisterComponents<ButtonSimpleDown, ButtonSimpleScale, ButtonTxtSimpleScale, ToggleSimpleScale>();
    RegisterComponents<ZDTouchHandler, BlankClick, UIAutoHideTool, InputDelEmoji>();
    RegisterComponents<ZDTextMesh, ZDLine, ZDDrawNode, ZDFPSDebug>();
    RegisterComponents<Gradient, FontGradient, UITextBend, OutlineEx, Mirror>();
    // The string is the name given to the registry, so renaming the class does not change it.
    // Change the two together only if the templates that use the name change too.
    Global<ComponentRegistry>().Add<MyShadow>("MyShadow");
    Global<ComponentRegistry>().Add<MyOutline>("MyOutline");
    RegisterComponents<FlexiblePageViewController, IndicatorItem, PageScrollview, MyScrollRect>();
    // The content and item types are registered separately from the list itself, since an entry
    // covers just the type it names.
    RegisterComponents<ScrollView, ScrollList, ScrollListContent, ScrollListItem>();
    RegisterComponents<SafeAreaOffset, CanvasAdapter, MergeCanvasAdapter, MergeGameAdapter, CameraSize,
                       MergeCameraSize>();
    // MaskReplayController and CustomGravityCtrl are types of their own and need their own entries
    // beside MaskInoutController and CustomGravity.
    RegisterComponents<FlowLightItem, MaskInoutController, MaskReplayController, CustomGravity, CustomGravityCtrl>();
    RegisterComponents<BreathingEffect, ZDContentSizeFitter>();
}

}  // namespace Zendal3D
