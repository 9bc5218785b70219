#pragma once

#include "framework/Prelude.h"

namespace Game {

/// The clapperboard behind which a replay changes its scene.
class PlotLoading final : public Component {
public:
    /// Brings the screen in over everything. The board flies to the centre from a point of the world.
    static Ref<PlotLoading> PlotLoadingShow(Vec2 boardPos);
    /// Takes it away. `callBack` runs when it has gone, or with `isAhead` as it begins to lift.
    void PlotLoadingClose(Action<> callBack, bool isAhead);
};

}  // namespace Game
