#pragma once

#include "match3/view/obstacles/puppets/ElementPuppetNode.h"

namespace Game {

/// A puppet with an idle clip and a breaking clip for each level.
class ElementStagedPuppetNode : public ElementPuppetNode {
public:
    void Idle() override { Skeleton().SetAnimation(GetIdleAnimationName(), false); }
    /// Takes one level off, outside the usual run of hits.
    void Explode();
    void PlayExplode() override;
    std::string GetIdleAnimationName() const { return HasClips(Data().Level) ? IdleClip(Data().Level) : ""; }

protected:
    explicit ElementStagedPuppetNode(int topLevel) : _topLevel(topLevel) {}

    virtual std::string IdleClip(int level) const { return fmt::format("Idle_{}", level); }
    /// By the level before the hit.
    virtual std::string ExplodeClip(int level) const { return fmt::format("Explode_{}", level); }

private:
    bool HasClips(int level) const { return level >= ElementLevel::Lv1 && level <= _topLevel; }
    void PlayLevelLost() const;

    int _topLevel;
};

}  // namespace Game
