#pragma once

#include "economy/wallet/PropID.h"
#include "framework/Prelude.h"

namespace Game {

/// The count of one building material, under the storehouse.
class StoreBuildPropItem final : public Component {
public:
    void Init(PropID propId);
};

}  // namespace Game
