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

/// A teddy bear. It crouches before a fall and straightens up after a landing.
class ElementBearNode final : public ElementTravellerNode {
public:
    static constexpr const char* BearDefaultClip = "Ani_Bear_Default";
    static constexpr const char* BearDropClip = "Ani_Bear_Landing";
    static constexpr const char* BearDropClip01 = "Ani_Bear_Landing01";
    static constexpr const char* BearLaunchClip = "Ani_Bear_Launch";
    static constexpr const char* BearFallingClip = "Ani_Bear_Falling";
    static constexpr const char* BearJumpOutClip = "Ani_Bear_JumpOut";

    void OnEnterMoving() override;
    void OnMovingEnd() override { PlayAnimation(BearDropClip); }
    void PlayLanding() override { PlayLanding01(); }
    /// A bear let out of its box lands on its cell.
    void PlayLanding01() const;
    void PlayDefault() const { PlayAnimation(BearDefaultClip); }
    void PlayJumpOut();
};

/// An octopus, which climbs a cell after every round that has left it where it was.
class ElementOctopusNode final : public ElementTravellerNode, public IRoundElements {
public:
    static constexpr const char* Ani_Octopus_Default = "Ani_Octopus_Default";
    static constexpr const char* Ani_Octopus_Fall_Start = "Ani_Octopus_Fall_Start";
    static constexpr const char* Ani_Octopus_Fall_Loop = "Ani_Octopus_Fall_Loop";
    static constexpr const char* Ani_Octopus_Fall_End = "Ani_Octopus_Fall_End";
    static constexpr const char* Ani_Octopus_Collect_Start = "Ani_Octopus_Collect_Start";
    static constexpr const char* Ani_Octopus_Collect_Up = "Ani_Octopus_Collect_Up";
    static constexpr const char* Ani_Octopus_Collect_End = "Ani_Octopus_Collect_End";

    /// It tucks its arms in as it starts to fall, and keeps them so until it lands.
    void OnEnterMoving() override;
    void OnMovingEnd() override { PlayAnimation(Ani_Octopus_Fall_End); }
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
