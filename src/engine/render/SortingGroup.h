#pragma once

#include "engine/render/Sortable.h"

namespace Engine {

/// Makes the renderers on and below its object sort among themselves, and as one against everything else.
class SortingGroup final : public Sortable {};

}  // namespace Engine
