#pragma once

#include "match3/view/board/BoardLayer.h"
#include "match3/view/effects/AnimationConstant.h"
#include "match3/view/effects/AnimationOrder.h"
#include "match3/view/effects/AnimationPools.h"
#include "match3/view/effects/NodePoolManager.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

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

    /// On the centre of the two by two cells that start at a cell.
    Ref<GameObject> PlayExplode2(TilePos cell, NodeType type, AnimationOrder order,
                                 float lifetime = AnimationConstant::ExplodeDropTime) {
        return PlayExplodeEx(TileRange::Block(cell, 2, 2), type, order, lifetime);
    }
    Ref<AnimationNode> PlayAnimation(TilePos cell, AnimationType type, AnimationOrder order) {
        return PlayAnimation(GetTilePosition(cell), type, order);
    }

    void PlayClearElementNormal(TilePos cell, ElementColor color);
    void PlayAnimationElementRefrigerator(TilePos cell, AnimationType type);
    void PlayAnimationElementRope(TilePos cell, int level);
    void PlayAnimationElementIce(TilePos cell);
    /// On the side of the cell that the wall stands on.
    void PlayAnimationElementWall(TilePos cell, TileDirection direction);
    void PlayAnimationCookieExplode(TilePos cell, int elementLevel);
    /// The cat that leaves its house; the caller flies it and hands it back.
    Ref<AnimationNode> PlayAnimationElementCat(TilePos cell);
    /// An envelope that comes out of its stash. `goalScale` is the share of its size that the goal icon has.
    Ref<AnimationNode> PlayAnimationElementEnvelope(Vec2 position, TileDirection direction, EnvelopeType envelope,
                                                    float& goalScale);
    void PlayAnimationBoosterPre(TilePos cell);
    void PlayAnimationBoosterShuffle();
    void PlayAnimationBoosterArrow(TilePos cell);

    void PlayAnimationExplodeRow(TilePos cell) { Play(NodeType::ExplodeRow, cell); }
    void PlayAnimationExplodeCol(TilePos cell) { Play(NodeType::ExplodeCol, cell); }
    void PlayAnimationExplodeBomb(TilePos cell) { Play(NodeType::ExplodeBomb, cell); }
    void PlayAnimationExplodeCross(TilePos cell) { Play(NodeType::ExplodeCross, cell); }
    void PlayAnimationExplodeSuperCross(TilePos cell, bool isHori);
    void PlayAnimationExplodeRainbow(TilePos cell) { Play(NodeType::ExplodeRainbow, cell); }
    void PlayAnimationExplodeSuperRainbow(TilePos cell) { Play(NodeType::ExplodeSuperRainbow, cell); }
    void PlayExplodeDoubleSuperRainbow(TilePos cell) { Play(NodeType::ExplodeDoubleSuperRainbow, cell); }
    void PlayAnimationExplodeSuperBomb(TilePos cell) { Play(NodeType::ExplodeSuperBomb, cell); }
    void PlayAnimationExplodeDynamite(TilePos cell) {
        PlayExplode2(cell, NodeType::ExplodeDynamiteBox, AnimationOrder::Top);
    }
    void PlayAnimationNewEffect(TilePos cell) { Play(NodeType::NewEffect, cell); }
    /// A piece that a rainbow dyes into a special.
    void PlayAnimationTintEffect(TilePos cell) {
        PlayExplode(cell, NodeType::NewEffect, AnimationOrder::TintEffect, kNewEffectSeconds);
    }
    void PlayWaitExplodeAnimation(TilePos cell, float duration) {
        PlayExplode(cell, NodeType::WaitExplode, AnimationOrder::WaitExplode, duration);
    }
    void PlayAnimationExplodeAround(TilePos cell) { Play(NodeType::ExplodeAround, cell); }
    void PlayAnimationExplodeHit(TileRange block) {
        PlayExplodeEx(block, NodeType::ExplodeHit, AnimationOrder::ExplodeAround, kHitSeconds);
    }
    void PlayAnimationExplodeHit(Vec2 position) { Play(NodeType::ExplodeHit, position); }
    void PlayAnimationBonusEffectParticle(TilePos cell) { Play(NodeType::BonusEffectParticle, cell); }
    /// A plant's burst, on the two by two cells that it stands on.
    void PlayBushExplode(TilePos cell, NodeType type) { PlayExplode2(cell, type, AnimationOrder::ExplodeBush); }
    /// By the level that the grass had before the hit.
    void PlayAnimationGrassExplode(TilePos cell, int coverLevel);
    void PlayAnimationHydrangeaExplode(TilePos cell, int coverLevel);
    void PlayFireworksBulletExplode(Vec2 position) {
        PlayExplodeByPosition(position, NodeType::FireworksBulletExplode, AnimationOrder::ElementParticles);
    }
    /// Stays until the caller hands it back.
    Ref<GameObject> PlayCandyBarHit(TilePos cell) {
        return PlayExplode(cell, NodeType::CandyBarHit, AnimationOrder::ElementParticles, kUntilRecycled);
    }
    Ref<GameObject> PlayColumnHit(TilePos cell, Vec2 offset) {
        return PlayExplode(cell, NodeType::ExplodeColumnHit, AnimationOrder::ElementParticles, kUntilRecycled, offset);
    }
    /// In the world.
    void PlayRainbowLightEnd(Vec2 to) { Play(NodeType::ExplodeRainbowLight, Node().ToLocal(to)); }
    /// The burst of a finished jigsaw, with debris along the frame of its block.
    void PlayExplodeJigsaw(TileRange block);
    void PlayJigsawFinsihStarAnimation(TileRange block);
    /// Makes a particle system burst once over a block of cells, `particlesPerCell` to a cell of `unitSize`.
    static void SetupGridBurst(ParticleSystem* particles, int width, int height, int particlesPerCell, float unitSize,
                               float offsetSize, float minCountRatio);
    /// Beams run between world positions.
    void PlayRainbowLightAnimation(Vec2 from, Vec2 to, ElementColor color) { PlayBeam(from, to, color, 0.1f, 0.3f); }
    void PlayPowerBoxLightAnimation(Vec2 from, Vec2 to, ElementColor color) {
        PlayBeam(from, to, color, 1 / 6.f, 0.25f);
    }

private:
    static constexpr float kNewEffectSeconds = 0.7f;
    static constexpr float kHitSeconds = 0.5f;

    void PlayBeam(Vec2 from, Vec2 to, ElementColor color, float swellSeconds, float fadeSeconds);
};

/// The animation layer that is drawn with the level's interface, for what flies between the board and the panels.
class GoalLayer final : public AnimationLayer {
public:
    void Init(Vec2 pageContentSize) override;
    void PlayAnimationBoosterMagnet(int col);
};

}  // namespace Game
