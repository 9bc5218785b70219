#include "merge/RegisterMerge.h"

#include "engine/scene/ComponentRegistry.h"
#include "merge/view/ChessWebpImage.h"
#include "merge/view/ChessWebpRenderer.h"
#include "merge/view/FingerTip.h"

namespace Game {

void RegisterMerge() {
    RegisterComponents<ChessWebpImage, ChessWebpRenderer, FingerTip>();
}

}  // namespace Game
