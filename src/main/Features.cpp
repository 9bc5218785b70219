#include "main/Features.h"

#include "framework/widgets/animation/MotionComponents.h"

namespace Game {

void RegisterFeatures() {
    Zendal3D::RegisterMotion();
}

}  // namespace Game
