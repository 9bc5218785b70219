/*
 * Registers the guide's component classes with the framework in one call. GuideLayer is not among
 * them, because its template gets the class added in code.
 */
#include "home/guides/widgets/GuideWidgets.h"

#include "home/guides/widgets/GuideArrow.h"
#include "home/guides/widgets/GuideContent.h"
#include "home/guides/widgets/GuideFingerCtrl.h"
#include "home/guides/widgets/GuideHand.h"
#include "home/guides/widgets/GuideRoleCtrl.h"
#include "home/guides/widgets/SkipButton.h"

namespace Game {

void RegisterGuideWidgets() {
    RegisterComponents<GuideArrow, GuideContent, GuideFingerCtrl, GuideHand, GuideRoleCtrl, SkipButton>();
}

}  // namespace Game
