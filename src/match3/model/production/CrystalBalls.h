#pragma once

#include "match3/view/board/BoardFamily.h"

namespace Game {

class ElementCrystalBallNode;

/// Crystal balls launch purple pieces, the bowties, in threes, until the goal and the curtains can have all they need.
class CrystalBalls final : public BoardFamily {
public:
    void Init() override;
    /// While a ball is about to launch, nothing new comes in at the top.
    bool OnCellFreed(TilePos cell) override;

private:
    using Ball = Ref<ElementCrystalBallNode>;

    int GetGoalEmitterCount() const;
    void ClearCrystalBall(const Ball& ball);
    void Charge(const Ball& ball, int charges);
    void OnLaunch(const Ball& ball);
    void OnActionFinish(const Ball& ball);
    void OnExitCrystalsWaiting();

    void CreateBowtie3(const Ball& ball);
    std::vector<TilePos> GetBowtieTargets() const;
    void CreateBowtie(const Ball& ball, TilePos cell);
    void CollectBowtie(const Ball& ball, int count) const;
    void CheckEmitterFinished();

    /// The bowties that are still to be launched.
    int _remainTies = 0;
    std::vector<Ball> _waitingCrystals;
    std::vector<TilePos> _waitingRepairPoints;
    /// Bowties that have landed. Those that land close together join the play together.
    std::vector<Ref<ElementNode>> _waitingActionElements;
};

}  // namespace Game
