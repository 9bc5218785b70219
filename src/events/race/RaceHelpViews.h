#pragma once

#include "app/views/HelpView.h"

namespace Game {

/// How the air-ship race works.
class AirShipHelpView final : public HelpView {
protected:
    std::string HelpAniName() const override { return "Ani_HelpBreakthroug2"; }
};

/// How the balloon race works, with how far the player has come over its five rounds.
class BalloonHelpView final : public HelpView {
public:
    /// The whole percent of the round's goal that `num` levels make; 0 without a goal.
    static int GetProgress(int num);
    void InitProgress();

protected:
    void StartInit() override;
    std::string HelpAniName() const override { return "Ani_HelpBreakthroug1"; }
};

}  // namespace Game
