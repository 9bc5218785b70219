#pragma once

#include "app/views/HelpView.h"

namespace Game {

/// Explains the places that the storehouse keeps for top producers.
class WareHouseHelpView final : public HelpView {
    std::string HelpAniName() const override { return "Ani_HelpWareHouseView"; }
};

}  // namespace Game
