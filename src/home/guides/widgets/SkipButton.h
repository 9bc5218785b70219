#pragma once

#include "framework/widgets/buttons/ZDButton.h"

namespace Game {

/// The button that skips a guide or a plot.
class SkipButton final : public ZDButton {
public:
    /// Fits the button to its text.
    void Init();
};

}  // namespace Game
