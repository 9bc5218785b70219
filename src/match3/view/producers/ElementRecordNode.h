#pragma once

#include "match3/view/machines/ElementWobblingNode.h"

namespace Game {

/// A record. The first hit takes its sleeve, the second the record.
class ElementRecordNode final : public ElementWobblingNode {
public:
    NodeType GetNodeType() const override { return IsOpen() ? NodeType::MatchRecord : NodeType::ExplodeRecord; }
    GoalType GetGoalType() const override { return GoalType::Record; }
    SoundEffect GetSoundEffect() const override { return SoundEffect::RecordMatch; }
    void UpdateElementSprite() override { ShowPicture(IsOpen() ? "Elements-Record-1" : "Elements-Record-2"); }
    void PlayLanding() override { PlayAnimation("Hit"); }
};

}  // namespace Game
