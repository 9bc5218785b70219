#include "match3/view/effects/AnimationLayer.h"

#include "engine/animation/Animation.h"
#include "engine/render/shapes/LineRenderer.h"
#include "match3/view/board/BoardFeedback.h"

namespace Game {
namespace {

struct FixedEffect {
    NodeType Type;
    AnimationOrder Order;
    float Lifetime;
};

constexpr FixedEffect kFixedEffects[] = {
    {NodeType::ExplodeRow, AnimationOrder::Effect_RowCol, 2},
    {NodeType::ExplodeCol, AnimationOrder::Effect_RowCol, 2},
    {NodeType::ExplodeBomb, AnimationOrder::Effect_Bomb, 1},
    {NodeType::ExplodeCross, AnimationOrder::Effect_Cross, 2},
    {NodeType::ExplodeSuperCross, AnimationOrder::Effect_Cross, 2.5f},
    {NodeType::ExplodeRainbow, AnimationOrder::Effect_Cross, 0.5f},
    {NodeType::ExplodeSuperRainbow, AnimationOrder::Top, 3.233f},
    {NodeType::ExplodeDoubleSuperRainbow, AnimationOrder::Top, 4.233f},
    {NodeType::ExplodeSuperBomb, AnimationOrder::Effect_Cross, 4.05f},
    {NodeType::NewEffect, AnimationOrder::Elements, 0.7f},
    {NodeType::BeginBooster, AnimationOrder::Elements, 0.7f},
    {NodeType::ExplodeAround, AnimationOrder::ExplodeAround, 1.7f},
    {NodeType::ExplodeHit, AnimationOrder::ElementParticles, 0.5f},
    {NodeType::BonusEffectParticle, AnimationOrder::BonusEffectParticle, 2},
    {NodeType::RainbowLight, AnimationOrder::Effect_RainbowLight, 1.1f},
    {NodeType::ExplodeRainbowLight, AnimationOrder::Effect_RainbowLight, 0.6f},
    {NodeType::BoosterHammerHit, AnimationOrder::Booster, 41 / 60.f},
    {NodeType::BoosterWindmill, AnimationOrder::Booster, 160 / 60.f},
    {NodeType::BoosterArrow, AnimationOrder::Booster, 115 / 60.f},
    {NodeType::BoosterMagnet, AnimationOrder::Booster, 3},
};

NodeType BeamOf(ElementColor color) {
    switch (color) {
        case ElementColor::Red: return NodeType::LightLineRed;
        case ElementColor::Green: return NodeType::LightLineGreen;
        case ElementColor::Yellow: return NodeType::LightLineYellow;
        case ElementColor::Blue: return NodeType::LightLineBlue;
        case ElementColor::Purple: return NodeType::LightLinePurple;
        default: return NodeType::RainbowLight;
    }
}

}  // namespace

void AnimationLayer::Init(Vec2 pageContentSize) {
    ContentSize = pageContentSize;
    SetSortingLayerName("AnimationLayer");
}

void AnimationLayer::AddNodeInLayer(GameObject& node, AnimationOrder order, Keep keep) {
    node.SetParent(Container(order), keep);
}

// Placed first, so that particles which start on arrival start in the right place.
void AnimationLayer::AddNodeInLayer(GameObject& node, AnimationOrder order, Vec2 position) {
    node.SetLocalPosition(position);
    AddNodeInLayer(node, order);
}

Ref<GameObject> AnimationLayer::PlayExplodeByPosition(Vec2 position, NodeType type, AnimationOrder order,
                                                      float lifetime) {
    NodePoolManager& pools = NodePoolManager::Instance();
    const Ref<GameObject> node = pools.GetNode(type);
    if (node) {
        AddNodeInLayer(*node, order, position);
    }
    if (node && lifetime != kUntilRecycled) {
        pools.DelayRecycle(type, node, lifetime);
    }
    return node;
}

Ref<GameObject> AnimationLayer::PlayExplode(TilePos cell, NodeType type, AnimationOrder order, float lifetime,
                                            Vec2 offset) {
    return PlayExplodeEx({cell, cell}, type, order, lifetime, offset);
}

Ref<GameObject> AnimationLayer::PlayExplodeEx(TileRange block, NodeType type, AnimationOrder order, float lifetime,
                                              Vec2 offset) {
    const Vec2 centre = GetTilePosition(block.First, block.ColCount(), block.RowCount());
    return PlayExplodeByPosition(centre + offset, type, order, lifetime);
}

Ref<GameObject> AnimationLayer::Play(NodeType type, Vec2 position) {
    const auto* effect = std::ranges::find(kFixedEffects, type, &FixedEffect::Type);
    return effect == std::end(kFixedEffects) ? PlayExplodeByPosition(position, type, AnimationOrder::ElementParticles)
                                             : PlayExplodeByPosition(position, type, effect->Order, effect->Lifetime);
}

Ref<AnimationNode> AnimationLayer::PlayAnimation(Vec2 position, AnimationType type, AnimationOrder order,
                                                 std::string_view clip, float lifetime) {
    const Ref<AnimationNode> node = AnimationPools::Instance().Spawn(type);
    if (!node) {
        return nullptr;
    }
    AddNodeInLayer(node->Node(), order, position);
    node->PlaySpineAnimation(clip);
    if (lifetime != kUntilRecycled) {
        AnimationPools::Instance().DelayRecycle(node, lifetime);
    }
    return node;
}

void AnimationLayer::PlayClearElementNormal(TilePos cell, ElementColor color) {
    if (!IsRealColor(color)) {
        return;
    }
    // The shards of a higher cell have further to fall.
    const float height = std::trunc(Node().ToWorld(GetTilePosition(cell)).y);
    const auto type = static_cast<NodeType>(ToInt(NodeType::ClearNormalElement_1) + ToInt(color) - 1);
    PlayExplode(cell, type, AnimationOrder::Normal, (58 + 3 * height) / 60);
}

void AnimationLayer::PlayAnimationElementRope(TilePos cell, int level) {
    PlayAnimation(GetTilePosition(cell), AnimationType::Rope, AnimationOrder::Rope,
                  level == 2 ? "Explode_2" : "Explode_1", 0.8f);
}

void AnimationLayer::PlayAnimationElementIce(TilePos cell) {
    PlayAnimation(GetTilePosition(cell), AnimationType::IceLock, AnimationOrder::IceLock, "Explode", 0.5f);
}

void AnimationLayer::PlayAnimationExplodeSuperCross(TilePos cell, bool isHori) {
    if (const Ref<GameObject> node = Play(NodeType::ExplodeSuperCross, cell)) {
        node->Child<Animation>("Animation")->Play(isHori ? "Ani_Screw_TNT_Hori" : "Ani_Screw_TNT_Vert");
    }
}

void AnimationLayer::PlayAnimationBoosterShuffle() {
    Play(NodeType::BoosterWindmill, Node().ToLocal(Vec2(0)));
}

// The dart's clip starts off the screen and crosses this cell as the sweep begins.
void AnimationLayer::PlayAnimationBoosterArrow(TilePos cell) {
    Play(NodeType::BoosterArrow, cell);
}

void AnimationLayer::PlayBeam(Vec2 from, Vec2 to, ElementColor color, float swellSeconds, float fadeSeconds) {
    constexpr float kLifetime = 1.1f;
    const Ref<GameObject> beam =
        PlayExplodeByPosition({}, BeamOf(color), AnimationOrder::Effect_RainbowLight, kLifetime);
    if (!beam) {
        return;
    }
    const std::vector<Ref<LineRenderer>> lines = beam->GetAllInChildren<LineRenderer>();
    const auto setWidth = [lines](float width) {
        for (const Ref<LineRenderer>& line : lines) {
            line->StartWidth = line->EndWidth = width;
        }
    };
    for (const Ref<LineRenderer>& line : lines) {
        line->Positions = {Vec3(from, 0), Vec3(to, 0)};
    }
    constexpr float kFirstWidth = 0.375f;
    constexpr float kLastWidth = 0.04f;
    setWidth(kFirstWidth);
    Tween::Sequence(beam)
        .Append(Tween::Value(beam, kFirstWidth, 1, swellSeconds, setWidth).Ease(Ease::InOutCubic))
        .Append(Tween::Value(beam, 1.f, kLastWidth, fadeSeconds, setWidth).Ease(Ease::InSine))
        .OnComplete(SelfContained([beam] { beam->SetActive(false); }));
    Play(NodeType::ExplodeRainbowLight, Node().ToLocal(to));
    BoardFeedback::Pulse();
}

void GoalLayer::Init(Vec2 pageContentSize) {
    constexpr int kOrderAmongPanels = 100;
    ContentSize = pageContentSize;
    SetSortingOrder("GameUI", kOrderAmongPanels);
}

void GoalLayer::PlayAnimationBoosterMagnet(int col) {
    // It starts on the bottom row, which mirrors the top one.
    Play(NodeType::BoosterMagnet, GetTilePosition({0, col}) * Vec2(1, -1));
}

}  // namespace Game
