#pragma once

#include "app/views/HelpView.h"

namespace Game {

/// Shows what a win streak is: levels won in a row fill a chest, whose boosters wait on the next board.
class HelpWinStreak final : public HelpView {
    std::string HelpAniName() const override { return "Ani_HelpWinStreakView"; }
};

}  // namespace Game
