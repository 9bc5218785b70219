#pragma once

#include "engine/render/Bitmap.h"

namespace Engine {

/// The signed distances to the edge of a shape, at half the size of its `coverage` and with a margin of
/// kDistanceSpread pixels on every side.
Bitmap MakeDistanceField(const Bitmap& coverage);

}  // namespace Engine
