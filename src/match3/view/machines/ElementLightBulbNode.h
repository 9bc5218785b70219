#pragma once

#include "match3/model/rounds/IRoundElements.h"
#include "match3/view/machines/ElementMachineNode.h"

namespace Game {

/// A shelf of nine bulbs, whose colour moves on with every round. Each hit knocks one out.
class ElementLightBulbNode final : public ElementMachineNode, public IRoundElements {
public:
    /// Where the bulb was, from the middle of the shelf, and its burst.
    Event<Vec2, NodeType> OnPlayLightBulbExplode;

    SoundEffect GetSoundEffect() const override { return SoundEffect::LightbulbMatch; }
    GoalType GetGoalType() const override { return GoalType::LightBulb; }
    NodeType GetNodeType() const override { return NodeType::ExplodeLightBulbBreak; }
    void DoExplode(float delayTime) override;
    void OnRoundStart(const RoundParams& round) override;
    void OnRoundEnd(int round) override;
    /// Shows the colour that the element has.
    void ChangeCurrentColor() const { UpdateSpriteByColor("Bulb01", Data().Color); }

private:
    void InitElementNode() override;
    void PlayChangeAction();
    Routine DelayChangeFinished();
    /// Every bulb has two glasses: "Bulb02" fades in over "Bulb01" as the colour changes.
    void UpdateSpriteByColor(std::string_view glass, ElementColor color) const;
    void HideLightBulb(int index) const { Bulb(index)->SetActive(false); }
    Ref<GameObject> Bulb(int index) const { return Part(fmt::format("Bulb0{}Root", index + 1)); }

    /// A rainbow is still sweeping for the old colour, so the change waits for the end of its round.
    bool _isWaitChange = false;
};

}  // namespace Game
