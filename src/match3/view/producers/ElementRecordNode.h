#pragma once

#include "match3/view/machines/ElementWobblingNode.h"

namespace Game {

/// A record in its sleeve. The first hit tears the sleeve off, the second takes the record.
class ElementRecordNode final : public ElementWobblingNode {
public:
    static constexpr const char* Ani_RecordCase_Hit = "Ani_RecordCase_Hit";
    static constexpr const char* Ani_RecordCase_Landing = "Ani_RecordCase_Landing";

    NodeType GetNodeType() const override { return IsOpen() ? NodeType::MatchRecord : NodeType::ExplodeRecord; }
    GoalType GetGoalType() const override { return GoalType::Record; }
    SoundEffect GetSoundEffect() const override { return SoundEffect::RecordMatch; }
    void UpdateElementSprite() override { SetCaseActive(Data().Level >= ElementLevel::Lv2); }
    /// It lands from its box with a trail, which fades as it settles.
    void PlayLanding() override;
    void SetCaseActive(bool isActive) const { SetPartActive("Container/ElementSprite/RecordCase", isActive); }
    void SetTailActive(bool isActive) const { SetPartActive("Container/Trail", isActive); }

protected:
    void InitElementNode() override;
    std::string_view GetHitClipName() const override { return Ani_RecordCase_Hit; }

private:
    void SetPartActive(std::string_view path, bool isActive) const;
};

}  // namespace Game
