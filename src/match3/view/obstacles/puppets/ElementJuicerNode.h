#pragma once

#include "match3/view/obstacles/puppets/ElementPuppetNode.h"

namespace Game {

class TargetPointCfg;

/// A juicer, whose level is the fillings that it has left. Each filling is charged in three steps.
class ElementJuicerNode final : public ElementPuppetNode {
public:
    int TargetPointIdx = 1;
    std::shared_ptr<TargetPointCfg> TargetPoints;

    int ProgressIndex() const { return _progressIndex; }
    std::string GetIdleAnimationName() const;
    void UpdateSkin() const;
    void Idle() override { Skeleton().SetAnimation(GetIdleAnimationName(), false); }
    void Charge();
    /// Uses a filling up.
    void Reset();
    void Disappear() const { Skeleton().SetAnimation("Disappear", false); }
    void OnRecycle() override;

protected:
    void InitElementNode() override;

private:
    static constexpr int kLastStep = 3;

    int _progressIndex = 1;
};

}  // namespace Game
