#include "main/Features.h"

#include "app/startup/RegisterApp.h"
#include "app/views/Views.h"
#include "economy/presentation/RegisterPresentation.h"
#include "framework/widgets/animation/MotionComponents.h"
#include "home/scene/RegisterHome.h"
#include "merge/RegisterMerge.h"

namespace Game {

void RegisterFeatures() {
    Zendal3D::RegisterMotion();
    RegisterApp();
    RegisterViews();
    RegisterMerge();
    RegisterPresentation();
    RegisterHome();
}

}  // namespace Game
