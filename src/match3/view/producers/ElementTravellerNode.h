#pragma once

#include "match3/model/rounds/IRoundElements.h"
#include "match3/view/machines/ElementWobblingNode.h"

namespace Game {

/// A creature that falls like a piece, and leaves the board through an exit tile.
class ElementTravellerNode : public ElementWobblingNode {
public:
    void OnRecycle() override;

protected:
    void InitElementNode() override;
    void StopIdle() const;
};

/// A teddy bear.
class ElementBearNode final : public ElementTravellerNode {
public:
    void OnEnterMoving() override { PlayAnimation("Ani_Bear_Falling"); }
    void OnMovingEnd() override { PlayAnimation("Ani_Bear_Landing"); }
    void PlayLanding() override { PlayAnimation("Ani_Bear_Landing01"); }
    void PlayJumpOut();
};

/// An octopus, which climbs a cell after every round that has left it where it was.
class ElementOctopusNode final : public ElementTravellerNode, public IRoundElements {
public:
    void OnEnterMoving() override { PlayAnimation("Ani_Octopus_Fall_Start"); }
    void OnMovingEnd() override { PlayAnimation("Ani_Octopus_Fall_End"); }
    void OnDidExchange() override { SetIsChangeElement(true); }
    void OnRoundStart(const RoundParams&) override { _lastRow = Cell().Row; }
    void OnRoundEnd(int) override { SetIsChangeElement(false); }

    void SetIsChangeElement(bool isChanged) { _isChangeElement = isChanged; }
    bool IsJump() const { return !_isChangeElement && Cell().Row == _lastRow; }
    bool IsCanJumpToUp(const ElementData& above) const;
    void PlayJumpOut();
    /// Answers with the time that its flight to the goal panel is to take.
    float PlayCollectAnimation();

private:
    void InitElementNode() override;

    std::optional<int> _lastRow;
    /// It has been swapped in this round, or something below it is being cleared.
    bool _isChangeElement = false;
};

}  // namespace Game
