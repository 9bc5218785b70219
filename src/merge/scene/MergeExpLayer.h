#pragma once

#include "engine/tween/Tween.h"
#include "framework/widgets/ZDNode.h"

namespace Game {

/// The merge level, in a ring that fills with experience.
class MergeExpLayer final : public ZDNode {
public:
    /// Held back from looking full until it is.
    static float GetExpProportion();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitLevelAndExp();
    void ExpAddAniShow();

    /// The level shown, which stays until its level-up has been presented.
    int _oldLevel = 1;
    Tween _filling;
};

}  // namespace Game
