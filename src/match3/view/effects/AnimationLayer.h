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

class GameData;

/// Shows the board's short-lived effects. Each comes from a pool and goes back to it by itself; where a function
/// answers with the node, that is for last touches, and it may be empty.
class AnimationLayer : public BoardLayer {
public:
    /// As a lifetime: the caller will hand the node back.
    static constexpr float kUntilRecycled = -1;

    virtual void Init(Vec2 pageContentSize);
    /// Which of the collect event's counters the level shows, asked once as it starts.
    void InitCollectCounters(const GameData& level);

    void AddNodeInLayer(GameObject& node, AnimationOrder order, Keep keep = Keep::Local);
    void AddNodeInLayer(GameObject& node, AnimationOrder order, Vec2 position);

    Ref<GameObject> PlayExplodeByPosition(Vec2 position, NodeType type, AnimationOrder order,
                                          float lifetime = AnimationConstant::ExplodeDropTime);
    Ref<GameObject> PlayExplode(TilePos cell, NodeType type, AnimationOrder order,
                                float lifetime = AnimationConstant::ExplodeDropTime, Vec2 offset = {});
    /// On the centre of a block of cells.
    Ref<GameObject> PlayExplodeEx(TileRange block, NodeType type, AnimationOrder order,
                                  float lifetime = AnimationConstant::ExplodeDropTime, Vec2 offset = {});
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

    // What the collect event gains over a cell: only for the kinds that the level counts, and not once it is won.
    void PlayAnimationCollectRed(TilePos cell, int number, float delayTime);
    void PlayAnimationCollectTop(TilePos cell, int number, float delayTime);
    void PlayAnimationCollectBomb(TilePos cell, int number, float delayTime);
    void PlayAnimationCollectRainbow(TilePos cell, int number, int frameCount, float offsetY);

    bool HasCollectRed = false;
    bool HasCollectBomb = false;
    bool HasCollectTop = false;
    bool HasCollectRainbow = false;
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

    void PlayAnimationExplodeRow(TilePos cell) {
        PlayExplode(cell, NodeType::ExplodeRow, AnimationOrder::Effect_RowCol, 2);
    }
    void PlayAnimationExplodeCol(TilePos cell) {
        PlayExplode(cell, NodeType::ExplodeCol, AnimationOrder::Effect_RowCol, 2);
    }
    void PlayAnimationExplodeBomb(TilePos cell) {
        PlayExplode(cell, NodeType::ExplodeBomb, AnimationOrder::Effect_Bomb, 1);
    }
    void PlayAnimationExplodeCross(TilePos cell) {
        PlayExplode(cell, NodeType::ExplodeCross, AnimationOrder::Effect_Cross, 2);
    }
    void PlayAnimationExplodeSuperCross(TilePos cell, bool isHori);
    void PlayAnimationExplodeRainbow(TilePos cell) {
        PlayExplode(cell, NodeType::ExplodeRainbow, AnimationOrder::Effect_Cross, kRainbowSeconds);
    }
    void PlayAnimationExplodeSuperRainbow(TilePos cell) {
        PlayExplode(cell, NodeType::ExplodeSuperRainbow, AnimationOrder::Top, kSuperRainbowSeconds);
    }
    /// Two super rainbows swapped into each other.
    void PlayExplodeDoubleSuperRainbow(TilePos cell) {
        PlayExplode(cell, NodeType::ExplodeDoubleSuperRainbow, AnimationOrder::Top, kSuperRainbowSeconds + 1);
    }
    /// Two bombs swapped into each other: the blast stays while it gathers, which is shorter on a low-effect device.
    void PlayAnimationExplodeSuperBomb(TilePos cell);
    void PlayAnimationExplodeDynamite(TilePos cell) {
        PlayExplode2(cell, NodeType::ExplodeDynamiteBox, AnimationOrder::Top);
    }
    /// A special piece that a match or a booster has just made.
    void PlayAnimationNewEffect(TilePos cell) {
        PlayExplode(cell, NodeType::NewEffect, AnimationOrder::Elements, kNewEffectSeconds);
    }
    /// A piece that a rainbow dyes into a special.
    void PlayAnimationTintEffect(TilePos cell) {
        PlayExplode(cell, NodeType::NewEffect, AnimationOrder::TintEffect, kNewEffectSeconds);
    }
    void PlayWaitExplodeAnimation(TilePos cell, float duration) {
        PlayExplode(cell, NodeType::WaitExplode, AnimationOrder::WaitExplode, duration);
    }
    /// The gust of a plane taking off.
    void PlayAnimationExplodeAround(TilePos cell) {
        PlayExplode(cell, NodeType::ExplodeAround, AnimationOrder::ExplodeAround, kAroundSeconds);
    }
    void PlayAnimationExplodeHit(TileRange block) {
        PlayExplodeEx(block, NodeType::ExplodeHit, AnimationOrder::ExplodeAround, kHitSeconds);
    }
    void PlayAnimationExplodeHit(Vec2 position) {
        PlayExplodeByPosition(position, NodeType::ExplodeHit, AnimationOrder::ElementParticles, kHitSeconds);
    }
    void PlayAnimationBonusEffectParticle(TilePos cell) {
        PlayExplode(cell, NodeType::BonusEffectParticle, AnimationOrder::BonusEffectParticle, 2);
    }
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
    void PlayRainbowLightEnd(Vec2 to) {
        PlayExplodeByPosition(Node().ToLocal(to), NodeType::ExplodeRainbowLight, AnimationOrder::Effect_RainbowLight,
                              kLightEndSeconds);
    }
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
    /// The bolt from a tesla machine's coil to what it strikes, in the layer's space; `size` is the width of the
    /// struck thing in cells, which picks the flash at its end.
    void PlayTeslaElectricLine(Vec2 from, Vec2 to, int size);

private:
    static constexpr float kNewEffectSeconds = 0.7f;
    static constexpr float kHitSeconds = 0.5f;
    static constexpr float kRainbowSeconds = 0.5f;
    static constexpr float kSuperRainbowSeconds = 3.233f;
    static constexpr float kAroundSeconds = 1.7f;
    static constexpr float kLightEndSeconds = 0.6f;

    void PlayBeam(Vec2 from, Vec2 to, ElementColor color, float swellSeconds, float fadeSeconds);
    /// Whether a counter of that kind shows now.
    bool ShowsCollect(bool counted) const;
    /// A counter whose number its template spells, at "Root/Num", for red pieces and tops.
    void PlaySpelledCounter(TilePos cell, NodeType type, int number, float delayTime);

    const GameData* _level = nullptr;
};

/// The animation layer that is drawn with the level's interface, for what flies between the board and the panels.
class GoalLayer final : public AnimationLayer {
public:
    void Init(Vec2 pageContentSize) override;
    void PlayAnimationBoosterMagnet(int col);
};

}  // namespace Game
