#pragma once

#include "match3/view/board/BoardLayer.h"
#include "match3/view/effects/AnimationConstant.h"
#include "match3/view/effects/AnimationOrder.h"
#include "match3/view/effects/AnimationPools.h"
#include "match3/view/effects/NodePoolManager.h"

namespace Game {

/// Shows the board's short-lived effects. Each comes from a pool and goes back to it by itself; where a function
/// answers with the node, that is for last touches, and it may be empty.
class AnimationLayer : public BoardLayer {
public:
    /// As a lifetime: the caller will hand the node back.
    static constexpr float kUntilRecycled = -1;

    virtual void Init(Vec2 pageContentSize);

    void AddNodeInLayer(GameObject& node, AnimationOrder order, Keep keep = Keep::Local);
    void AddNodeInLayer(GameObject& node, AnimationOrder order, Vec2 position);

    Ref<GameObject> PlayExplodeByPosition(Vec2 position, NodeType type, AnimationOrder order,
                                          float lifetime = AnimationConstant::ExplodeDropTime);
    Ref<GameObject> PlayExplode(TilePos cell, NodeType type, AnimationOrder order,
                                float lifetime = AnimationConstant::ExplodeDropTime, Vec2 offset = {});
    /// On the centre of a block of cells.
    Ref<GameObject> PlayExplodeEx(TileRange block, NodeType type, AnimationOrder order,
                                  float lifetime = AnimationConstant::ExplodeDropTime, Vec2 offset = {});
    /// Plays an effect that always has the same order and lifetime: those of the special pieces and boosters.
    Ref<GameObject> Play(NodeType type, TilePos cell) { return Play(type, GetTilePosition(cell)); }
    Ref<GameObject> Play(NodeType type, Vec2 position);
    Ref<AnimationNode> PlayAnimation(Vec2 position, AnimationType type, AnimationOrder order,
                                     std::string_view clip = {}, float lifetime = AnimationConstant::ExplodeDropTime);

    void PlayClearElementNormal(TilePos cell, ElementColor color);
    void PlayAnimationElementRope(TilePos cell, int level);
    void PlayAnimationElementIce(TilePos cell);
    void PlayAnimationExplodeSuperCross(TilePos cell, bool isHori);
    void PlayAnimationBoosterShuffle();
    void PlayAnimationBoosterArrow(TilePos cell);
    /// Beams run between world positions.
    void PlayRainbowLightAnimation(Vec2 from, Vec2 to, ElementColor color) { PlayBeam(from, to, color, 0.1f, 0.3f); }
    void PlayPowerBoxLightAnimation(Vec2 from, Vec2 to, ElementColor color) {
        PlayBeam(from, to, color, 1 / 6.f, 0.25f);
    }

private:
    void PlayBeam(Vec2 from, Vec2 to, ElementColor color, float swellSeconds, float fadeSeconds);
};

/// The animation layer that is drawn with the level's interface, for what flies between the board and the panels.
class GoalLayer final : public AnimationLayer {
public:
    void Init(Vec2 pageContentSize) override;
    void PlayAnimationBoosterMagnet(int col);
};

}  // namespace Game
