#pragma once

#include "match3/view/machines/ElementMachineNode.h"

namespace Game {

class ElementCrystalBall;

/// A crystal ball, which glows brighter with every hit and launches three purple pieces at the third.
class ElementCrystalBallNode final : public ElementMachineNode {
public:
    /// The pieces are to fly; then, a charge or a launch is over.
    Action<> OnExplodeCrystalBall;
    Action<> OnActionFinish;

    bool IsExploding() const { return _action.IsActive(); }
    int PlayIndex() const { return _playIndex; }
    bool IsFull() const { return _playIndex >= LevelConstant::CrystalBallCapacity; }
    /// Adds charges, unless the ball is closed or launching.
    bool Explode(int explodeCount);
    void CloseElement();
    /// Balls lower on the board, or further right, are drawn over those above them.
    void ReOrderNormal() override { SetOrder(Key()); }

    /// The clip of a charge; none for a launch.
    static std::string GetExplodeClipName(int index);
    /// The ball shuts from the charge that it stopped at.
    static std::string GetCloseClipName(int index);

private:
    void InitElementNode() override;
    ElementCrystalBall& CrystalBall() const;
    void Launch();
    void Reset();
    void Finish();

    int _playIndex = 0;
    Tween _action;
};

}  // namespace Game
