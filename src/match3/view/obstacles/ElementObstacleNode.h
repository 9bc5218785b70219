#pragma once

#include "match3/view/elements/ElementNode.h"

namespace Game {

/// An obstacle that is one picture for each level: boxes, cups, vases, coins and the like. What it counts for, and
/// how its hits sound and look, comes from a table by its kind.
class ElementObstacleNode : public ElementNode {
public:
    SoundEffect GetSoundEffect() const override;
    NodeType GetNodeType() const override;
    GoalType GetGoalType() const override;
    bool IsPlayCollectFly() const override;
    void UpdateElementSprite() override;
    void PlayExplode() override;

protected:
    /// Moves the obstacle for a hit that has left it standing.
    virtual void PlayExplodeAction() { PlayClip("Hit"); }
    /// Plays a clip of the container.
    void PlayClip(std::string_view clip) const;
    void ShowPicture(const std::string& name) const;
};

}  // namespace Game
