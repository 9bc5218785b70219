/*
 * Puts short-lived effects over the board: it takes a node from a pool, places it under the
 * container of its drawing order, and sets when it goes back. Pooled game objects pass through
 * PlayExplodeByPosition, and Spine clips through PlayAnimation. A lifetime of kUntilRecycled books
 * no return, so whoever asked for the effect must dispose of it. An empty pool gives a null node,
 * which the methods that go on to dress the effect check for first. The collect counters stay
 * hidden until InitCollectCounters has supplied a level, whose status is then read afresh for each
 * counter.
 */
#include "match3/view/effects/AnimationLayer.h"

#include "assets/ResManager.h"
#include "assets/atlases/components/WebpNumber3D.h"
#include "engine/animation/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/shapes/LineRenderer.h"
#include "match3/model/LevelConstant.h"
#include "match3/model/TileConvert.h"
#include "match3/model/board/GameData.h"
#include "match3/view/board/BoardFeedback.h"
#include "match3/view/effects/AnimationCollect.h"

namespace Game {
namespace {

// Colours without a beam of their own, and values that are no plain colour, share the rainbow
// beam, so PlayBeam has a node type to ask for whatever it is given.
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

// Keeps a pointer to the level, not a copy, so that ShowsCollect sees later changes of status. The
// GameData must therefore outlive its use here, or be replaced by another call. The four flags are
// read once and do not follow the level afterwards.
void AnimationLayer::InitCollectCounters(const GameData& level) {
    _level = &level;
    HasCollectRed = level.IsCollectCounted(MatchCollectType::Red);
    HasCollectBomb = level.IsCollectCounted(MatchCollectType::Bomb);
    HasCollectTop = level.IsCollectCounted(MatchCollectType::Top);
    HasCollectRainbow = level.IsCollectCounted(MatchCollectType::Rainbow);
    // The number font is loaded only for a level that counts at least one of the four kinds.
    if (HasCollectRed || HasCollectBomb || HasCollectTop || HasCollectRainbow) {
        ResManager::LoadCustomText("CustomNum001", DynamicAtlasType::Game);
    }
}

// The pointer is tested before the status is read, so a call made before InitCollectCounters just
// answers false. The comparison relies on the order of GameStatus: counters show up to and
// including Fail, and statuses with a higher value hide them.
bool AnimationLayer::ShowsCollect(bool counted) const {
    return counted && _level && _level->Status <= GameStatus::Fail;
}

// The node is taken at once, even for a delayed counter, and hidden until its time comes. Its
// lifetime includes the delay so that it can still be seen for two seconds: a delay of 0.5 books
// the return at 2.5 seconds and shows the counter from 0.5 on.
void AnimationLayer::PlaySpelledCounter(TilePos cell, NodeType type, int number, float delayTime) {
    constexpr float kCounterSeconds = 2;
    const Ref<GameObject> node = PlayExplode(cell, type, AnimationOrder::CollectGoal, delayTime + kCounterSeconds);
    if (!node) {
        return;
    }
    // A pooled counter that shows the same number again keeps its letters.
    if (const Ref<WebpNumber3D> digits = node->Find<WebpNumber3D>("Root/Num");
        digits && digits->Text != std::to_string(number)) {
        // The letters come first, because centring depends on how many there are.
        digits->SetString(std::to_string(number));
        digits->MiddleAlign();
    }
    if (delayTime > 0) {
        node->SetActive(false);
        Tween::After(delayTime, Bind(node, [node] { node->SetActive(true); }));
    }
}

void AnimationLayer::PlayAnimationCollectRed(TilePos cell, int number, float delayTime) {
    if (ShowsCollect(HasCollectRed)) {
        PlaySpelledCounter(cell, NodeType::CollectRed, number, delayTime);
    }
}

void AnimationLayer::PlayAnimationCollectTop(TilePos cell, int number, float delayTime) {
    if (ShowsCollect(HasCollectTop)) {
        PlaySpelledCounter(cell, NodeType::CollectTop, number, delayTime);
    }
}

// Unlike the red and top counters, this one is not hidden during the delay. The delay goes to the
// node's AnimationCollect, and the lifetime is lengthened by the same amount to match.
void AnimationLayer::PlayAnimationCollectBomb(TilePos cell, int number, float delayTime) {
    if (!ShowsCollect(HasCollectBomb)) {
        return;
    }
    if (const Ref<GameObject> node = PlayExplode(cell, NodeType::CollectBomb, AnimationOrder::Collect, delayTime + 2)) {
        if (const Ref<AnimationCollect> counter = node->Get<AnimationCollect>()) {
            counter->PlayNumberAnimation(number, delayTime);
        }
    }
}

void AnimationLayer::PlayAnimationCollectRainbow(TilePos cell, int number, int frameCount, float offsetY) {
    constexpr Vec2 kAbove{-0.29f, 1.16f};
    if (!ShowsCollect(HasCollectRainbow)) {
        return;
    }
    // The frames are counted at 60 a second, so a frameCount of 30 keeps the counter for 2.5
    // seconds.
    const float lifetime = 2 + static_cast<float>(frameCount) / 60;
    if (const Ref<GameObject> node = PlayExplode(cell, NodeType::CollectRainbow, AnimationOrder::CollectGoal, lifetime,
                                                 kAbove + Vec2(0, offsetY))) {
        if (const Ref<AnimationCollect> counter = node->Get<AnimationCollect>()) {
            counter->PlayNumberAnimation2(number, frameCount);
        }
    }
}

void AnimationLayer::AddNodeInLayer(GameObject& node, AnimationOrder order, Keep keep) {
    node.SetParent(Container(order), keep);
}

// Placed first, so that particles which start on arrival start in the right place.
void AnimationLayer::AddNodeInLayer(GameObject& node, AnimationOrder order, Vec2 position) {
    // The position is meant in the space of the container the node is about to join, so it only
    // holds if the parenting that follows keeps local values.
    node.SetLocalPosition(position);
    AddNodeInLayer(node, order);
}

// Every pooled game object of this layer starts here. Null means the pool had nothing to give, and
// nothing is booked in that case. The node must go back under the type it was taken with, which is
// why the type is passed on to DelayRecycle.
Ref<GameObject> AnimationLayer::PlayExplodeByPosition(Vec2 position, NodeType type, AnimationOrder order,
                                                      float lifetime) {
    NodePoolManager& pools = NodePoolManager::Instance();
    const Ref<GameObject> node = pools.GetNode(type);
    if (node) {
        AddNodeInLayer(*node, order, position);
    }
    // This is an exact comparison with a marker value, so callers must pass kUntilRecycled itself,
    // not just a long time.
    if (node && lifetime != kUntilRecycled) {
        pools.DelayRecycle(type, node, lifetime);
    }
    return node;
}

Ref<GameObject> AnimationLayer::PlayExplode(TilePos cell, NodeType type, AnimationOrder order, float lifetime,
                                            Vec2 offset) {
    // A single cell is a block whose first and last cells are the same.
    return PlayExplodeEx({cell, cell}, type, order, lifetime, offset);
}

Ref<GameObject> AnimationLayer::PlayExplodeEx(TileRange block, NodeType type, AnimationOrder order, float lifetime,
                                              Vec2 offset) {
    // GetTilePosition takes the columns before the rows; swapping them would misplace any block
    // that is not square.
    const Vec2 centre = GetTilePosition(block.First, block.ColCount(), block.RowCount());
    return PlayExplodeByPosition(centre + offset, type, order, lifetime);
}

// The Spine counterpart of PlayExplodeByPosition. The node is placed in its container before the
// clip starts, and it is handed back by itself, without its type.
Ref<AnimationNode> AnimationLayer::PlayAnimation(Vec2 position, AnimationType type, AnimationOrder order,
                                                 std::string_view clip, float lifetime) {
    Ref<AnimationNode> node = AnimationPools::Instance().Spawn(type);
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
    // The type below is computed from the colour's number, so a value that is no real colour would
    // pick some unrelated node.
    if (!IsRealColor(color)) {
        return;
    }
    if (color == ElementColor::Red) {
        PlayAnimationCollectRed(cell, 1, 0);
    }
    // The shards of a higher cell have further to fall.
    const float height = std::trunc(Node().ToWorld(GetTilePosition(cell)).y);
    // Relies on the ClearNormalElement types standing in the same order as the colours, with the
    // first real colour numbered 1. The lifetime grows by three frames for each whole unit of
    // world height: at height 4 it is 70/60, about 1.17 seconds, and at height -4 it is 46/60,
    // about 0.77.
    const auto type = static_cast<NodeType>(ToInt(NodeType::ClearNormalElement_1) + ToInt(color) - 1);
    PlayExplode(cell, type, AnimationOrder::Normal, (58 + 3 * height) / 60);
}

// The effect is centred on a block of two by two cells, with the given cell as its first.
void AnimationLayer::PlayAnimationElementRefrigerator(TilePos cell, AnimationType type) {
    PlayAnimation(GetTilePosition(cell, 2, 2), type, AnimationOrder::Refrigerator);
}

void AnimationLayer::PlayAnimationElementRope(TilePos cell, int level) {
    PlayAnimation(GetTilePosition(cell), AnimationType::Rope, AnimationOrder::Rope,
                  level == 2 ? "Explode_2" : "Explode_1", 0.8f);
}

void AnimationLayer::PlayAnimationElementIce(TilePos cell) {
    PlayAnimation(GetTilePosition(cell), AnimationType::IceLock, AnimationOrder::IceLock, "Explode", 0.5f);
}

void AnimationLayer::PlayAnimationElementWall(TilePos cell, TileDirection direction) {
    constexpr float kWallSeconds = 0.8f;
    const bool isStraight = direction == TileDirection::Up || direction == TileDirection::Down ||
                            direction == TileDirection::Left || direction == TileDirection::Right;
    // A wall lies on an edge of its cell, so the effect moves half a tile from the centre along
    // the wall's direction. Up, for example, shifts it that way and plays ExplodeRow. Any
    // direction other than these four leaves it at the centre and plays ExplodeCol.
    const Vec2 side = isStraight ? TileConvert::GetDirectionVector(direction) * LevelConstant::HalfTileSize : Vec2();
    const bool isAcross = direction == TileDirection::Up || direction == TileDirection::Down;
    PlayAnimation(GetTilePosition(cell) + side, AnimationType::Wall, AnimationOrder::Statue,
                  isAcross ? "ExplodeRow" : "ExplodeCol", kWallSeconds);
}

void AnimationLayer::PlayAnimationCookieExplode(TilePos cell, int elementLevel) {
    constexpr float kCrumbSeconds = 0.6f;
    if (elementLevel >= ElementLevel::Lv1 && elementLevel <= ElementLevel::Lv3) {
        // Needs the Cookie types to be consecutive and Lv1 to equal 1: level 3 gives Cookie_1 + 2.
        // The range check above keeps other levels from reaching a foreign type, and they show
        // nothing.
        const auto type = static_cast<AnimationType>(ToInt(AnimationType::Cookie_1) + elementLevel - 1);
        PlayAnimation(GetTilePosition(cell), type, AnimationOrder::Cookie, {}, kCrumbSeconds);
    }
}

// Nothing books the return of this node, so the caller has to see to it. AnimationController's
// PlayCollectGoalAnimation accepts such a node and recycles it after its clip. The result may be
// null.
Ref<AnimationNode> AnimationLayer::PlayAnimationElementCat(TilePos cell) {
    return PlayAnimation(GetTilePosition(cell), AnimationType::Cat, AnimationOrder::Top, "Collect", kUntilRecycled);
}

// Picks the clip by the envelope's size and by whether it stands or lies, and leaves the matching
// icon scale in goalScale, even when no node could be had. Rectangle_2 lying down gives 0.27 and
// Collect_M_2. An envelope outside the table gets scale 1 and Collect_S_1 in any direction. The
// caller must return the node to its pool.
Ref<AnimationNode> AnimationLayer::PlayAnimationElementEnvelope(Vec2 position, TileDirection direction,
                                                                EnvelopeType envelope, float& goalScale) {
    struct Size {
        EnvelopeType Envelope;
        float GoalScale;
        const char* Upright;
        const char* Lying;
    };
    constexpr Size kSizes[] = {
        {EnvelopeType::Rectangle_1, 0.37f, "Collect_S_1", "Collect_S_2"},
        {EnvelopeType::Rectangle_2, 0.27f, "Collect_M_1", "Collect_M_2"},
        {EnvelopeType::Rectangle_3, 0.23f, "Collect_L_1", "Collect_L_2"},
    };
    const auto* size = std::ranges::find(kSizes, envelope, &Size::Envelope);
    const bool isUpright = direction == TileDirection::Up || direction == TileDirection::Down;
    // When nothing matches, size points past the table, so it may be read only behind this flag.
    const bool isKnown = size != std::end(kSizes);
    goalScale = isKnown ? size->GoalScale : 1;
    const char* clip = !isKnown ? "Collect_S_1" : isUpright ? size->Upright : size->Lying;
    return PlayAnimation(position, AnimationType::Envelope, AnimationOrder::Top, clip, kUntilRecycled);
}

void AnimationLayer::PlayAnimationBoosterPre(TilePos cell) {
    constexpr float kUseSeconds = 1.6f;
    PlayAnimation(GetTilePosition(cell), AnimationType::BoosterPre, AnimationOrder::Top, "Use", kUseSeconds);
}

void AnimationLayer::PlayAnimationGrassExplode(TilePos cell, int coverLevel) {
    if (coverLevel == TileCoverLevel::Lv1 || coverLevel == TileCoverLevel::Lv2) {
        PlayExplode(cell, coverLevel == TileCoverLevel::Lv1 ? NodeType::ExplodeGrass_1 : NodeType::ExplodeGrass_2,
                    AnimationOrder::ElementParticles);
    }
}

void AnimationLayer::PlayAnimationHydrangeaExplode(TilePos cell, int coverLevel) {
    if (coverLevel == TileCoverLevel::Lv1 || coverLevel == TileCoverLevel::Lv2) {
        PlayExplode(cell,
                    coverLevel == TileCoverLevel::Lv1 ? NodeType::ExplodeHydrangea_1 : NodeType::ExplodeHydrangea_2,
                    AnimationOrder::ElementParticles, kHitSeconds);
    }
}

// Fits a burst to a block, so that larger blocks throw more pieces over a larger area. Three by
// two cells at 4 per cell make 24 particles; with a ratio of 0.8 the burst throws 19 to 24 of
// them. With a unit of 0.36667 the box is 1.1 by 0.73 units before the change to pixels.
// offsetSize is taken once off the whole width and once off the whole height. A null particle
// system is ignored, so callers can pass on a child that was not found.
void AnimationLayer::SetupGridBurst(ParticleSystem* particles, int width, int height, int particlesPerCell,
                                    float unitSize, float offsetSize, float minCountRatio) {
    if (!particles) {
        return;
    }
    constexpr int kMostParticles = 32767;
    ParticleSettings& settings = particles->Settings;
    const int total = width * height * particlesPerCell;
    const int most = std::clamp(total, 1, kMostParticles);
    settings.maxParticles = total;
    // Assigned, not appended: a pooled node may still carry the burst of the last block it served.
    settings.bursts = {{.time = 0, .count = Range(std::trunc(std::clamp(minCountRatio, 0.f, 1.f) * most), most)}};
    settings.box = Vec2(width * unitSize - offsetSize, height * unitSize - offsetSize) * kPixelsPerUnit;
}

// Builds the debris from nine places like a frame around the block: four corners, four edges and
// the scattered bursts within. It asks for no return to the pool, since the node is destroyed at
// the end instead.
void AnimationLayer::PlayExplodeJigsaw(TileRange block) {
    constexpr float kDebrisUnit = 0.36667f;
    constexpr float kCoverage = 0.8f;
    constexpr float kLifetime = 1.8f;
    const Ref<GameObject> node = PlayExplodeEx(block, NodeType::ExplodeJigsaw, AnimationOrder::Top, kUntilRecycled);
    if (!node) {
        return;
    }
    const int width = block.ColCount();
    const int height = block.RowCount();
    for (const auto& [path, perCell] : {std::pair{"Tiny_Debris_Big", 4},
                                        {"Tiny_Debris_Small", 5},
                                        {"Tiny_Debris_Big_Top", 4},
                                        {"Tiny_Debris_Small_Top", 5}}) {
        SetupGridBurst(node->Child<ParticleSystem>(path).Get(), width, height, perCell, kDebrisUnit, 0, kCoverage);
    }
    const float tile = LevelConstant::TileSize;
    // Distance from the block's centre to the centres of its outermost cells. A width of 4 gives
    // three half tiles, so the corners sit 1.5 tiles to either side.
    const float hx = (width - 1) * LevelConstant::HalfTileSize;
    const float hy = (height - 1) * LevelConstant::HalfTileSize;
    const auto place = [&](const char* path, Vec2 at) {
        if (const Ref<GameObject> piece = node->Child(path)) {
            piece->SetLocalPosition(at);
        }
    };
    place("Tiny_Debris01", {-hx, hy});
    place("Tiny_Debris03", {hx, hy});
    place("Tiny_Debris07", {-hx, -hy});
    place("Tiny_Debris09", {hx, -hy});
    // Each edge has one piece of its own, and copies of it for a longer edge.
    const auto lay = [&](const char* path, int count, Vec2 first, Vec2 step) {
        const Ref<GameObject> piece = node->Child(path);
        if (!piece) {
            return;
        }
        // A side of one or two cells has nothing between its corners, so the count is zero or
        // less; the edge piece is then hidden and the loop does not run.
        piece->SetActive(count > 0);
        for (int i = 0; i < count; ++i) {
            const Ref<GameObject> copy = i == 0 ? piece : piece->Clone(node);
            copy->SetLocalPosition(first + step * static_cast<float>(i));
        }
    };
    // The corners are already covered, which leaves width - 2 cells. For a width of 4 that is two
    // pieces, half a tile left and half a tile right of the centre.
    lay("Tiny_Debris02", width - 2, {tile - hx, hy}, {tile, 0});
    lay("Tiny_Debris08", width - 2, {tile - hx, -hy}, {tile, 0});
    lay("Tiny_Debris04", height - 2, {-hx, hy - tile}, {0, -tile});
    lay("Tiny_Debris06", height - 2, {hx, hy - tile}, {0, -tile});
    // The copies make it unfit for the pool.
    Tween::Sequence(node).AppendInterval(kLifetime).AppendCallback(SelfContained([node] { node->Destroy(); }));
}

// Only particle settings are changed here, and they are written anew on each play, so this node
// can go back to the pool, unlike the one of PlayExplodeJigsaw.
void AnimationLayer::PlayJigsawFinsihStarAnimation(TileRange block) {
    constexpr float kStarSeconds = 65 / 60.f;
    constexpr float kCoverage = 0.8f;
    constexpr float kInset = 0.3f;
    const Ref<GameObject> node = PlayExplodeEx(block, NodeType::JigsawCompleteStar, AnimationOrder::Top, kStarSeconds);
    if (!node) {
        return;
    }
    const float tile = LevelConstant::TileSize;
    SetupGridBurst(node->Child<ParticleSystem>("Star1").Get(), block.ColCount(), block.RowCount(), 5, tile, 0,
                   kCoverage);
    SetupGridBurst(node->Child<ParticleSystem>("Star2").Get(), block.ColCount(), block.RowCount(), 3, tile, kInset,
                   kCoverage);
}

void AnimationLayer::PlayAnimationExplodeSuperCross(TilePos cell, bool isHori) {
    constexpr float kCrossSeconds = 2.5f;
    if (const Ref<GameObject> node =
            PlayExplode(cell, NodeType::ExplodeSuperCross, AnimationOrder::Effect_Cross, kCrossSeconds)) {
        node->Child<Animation>("Animation")->Play(isHori ? "Ani_Screw_TNT_Hori" : "Ani_Screw_TNT_Vert");
    }
}

void AnimationLayer::PlayAnimationExplodeSuperBomb(TilePos cell) {
    // The time the blast itself takes, with a little to spare. The preparation before it is added
    // below, so that the node is not recycled in mid-explosion.
    constexpr float kBlastSeconds = AnimationConstant::TimeExplodeSuperBomb + 0.05f;
    PlayExplode(cell, NodeType::ExplodeSuperBomb, AnimationOrder::Effect_Cross,
                AnimationConstant::GetSuperBombPrepareTime() + kBlastSeconds);
}

void AnimationLayer::PlayAnimationBoosterShuffle() {
    constexpr float kWindmillSeconds = 160 / 60.f;
    // Positions are local to the layer, so the world's origin is converted first; the windmill
    // then stays there even if the layer is moved.
    PlayExplodeByPosition(Node().ToLocal(Vec2(0)), NodeType::BoosterWindmill, AnimationOrder::Booster,
                          kWindmillSeconds);
}

// The dart's clip starts off the screen and crosses this cell as the sweep begins.
void AnimationLayer::PlayAnimationBoosterArrow(TilePos cell) {
    constexpr float kArrowSeconds = 115 / 60.f;
    PlayExplode(cell, NodeType::BoosterArrow, AnimationOrder::Booster, kArrowSeconds);
}

// Grows a beam from 0.375 to full width, thins it to 0.04 and hides it. The pool takes it back
// after 1.1 seconds in any case, so swellSeconds and fadeSeconds together should stay below that.
// The beam's node sits at zero, which lets the two ends be given directly as line points. Without
// a beam, the light at the end and the board's pulse are left out too.
void AnimationLayer::PlayBeam(Vec2 from, Vec2 to, ElementColor color, float swellSeconds, float fadeSeconds) {
    constexpr float kLifetime = 1.1f;
    const Ref<GameObject> beam =
        PlayExplodeByPosition({}, BeamOf(color), AnimationOrder::Effect_RainbowLight, kLifetime);
    if (!beam) {
        return;
    }
    std::vector<Ref<LineRenderer>> lines;
    for (const char* path : {"Line", "LineAdd", "LineAdd_Noise", "LineAdd_Color"}) {
        if (const Ref<LineRenderer> line = beam->Find<LineRenderer>(path)) {
            lines.push_back(line);
        }
    }
    const auto setWidth = [lines](float width) {
        for (const Ref<LineRenderer>& line : lines) {
            line->StartWidth = line->EndWidth = width;
        }
    };
    // A line of another shape draws its own way, and only swells and fades with the rest.
    for (const Ref<LineRenderer>& line : lines) {
        if (line->PositionCount() == 2) {
            line->Positions = {Vec3(from, 0), Vec3(to, 0)};
        }
    }
    constexpr float kFirstWidth = 0.375f;
    constexpr float kLastWidth = 0.04f;
    // Set at once, because a pooled beam was left at the thin width where its last fade ended.
    setWidth(kFirstWidth);
    Tween::Sequence(beam)
        .Append(Tween::Value(beam, kFirstWidth, 1, swellSeconds, setWidth).Ease(Ease::InOutCubic))
        .Append(Tween::Value(beam, 1.f, kLastWidth, fadeSeconds, setWidth).Ease(Ease::InSine))
        .OnComplete(SelfContained([beam] { beam->SetActive(false); }));
    // These two start together with the beam and do not wait for it to swell.
    PlayRainbowLightEnd(to);
    BoardFeedback::Pulse();
}

/// A bolt between two points of the board, which ends in a flash as large as what it hits.
void AnimationLayer::PlayTeslaElectricLine(Vec2 from, Vec2 to, int size) {
    constexpr float kLineSeconds = 2;
    constexpr float kFlashSeconds = 0.8f;
    constexpr float kWidth = 0.5f;
    constexpr float kGrowSeconds = 0.25f;
    constexpr float kFadeSeconds = 11 / 60.f;
    constexpr int kBends = 7;
    constexpr float kJag = 0.22f;
    const Ref<GameObject> bolt =
        PlayExplodeByPosition({}, NodeType::TeslaElectricLine, AnimationOrder::Effect_RainbowLight, kLineSeconds);
    if (!bolt) {
        return;
    }
    const Ref<LineRenderer> line = bolt->Get<LineRenderer>();
    // Draws the bolt over the given share of its way, as eight points. At 0.5 the last point lies
    // halfway to the target. Each update picks new bends, so the bolt flickers as it grows, and
    // they widen with the share up to 0.22.
    const auto reach = [=](float share) {
        line->SetPositionCount(kBends + 1);
        for (int i = 0; i <= kBends; ++i) {
            // The remainder is zero for the first and the last point only, which keeps both ends
            // free of jitter and the finished bolt exactly on its target.
            const Vec2 jag = i % kBends == 0 ? Vec2(0) : Random::Decor().InsideUnitCircle<Vec2>() * kJag * share;
            line->SetPosition(i, Vec3(glm::mix(from, to, share * static_cast<float>(i) / kBends) + jag, 0));
        }
    };
    const auto widen = [line](float width) { line->StartWidth = line->EndWidth = width; };
    const NodeType flash = size == 2   ? NodeType::TeslaTargetHit2
                           : size == 3 ? NodeType::TeslaTargetHit3
                                       : NodeType::TeslaTargetHit;
    // With a share of zero all points fall on the start, so a reused bolt does not show its former
    // shape during the wait.
    reach(0);
    widen(kWidth);
    // The short random wait keeps bolts fired together from growing in step. The flash is a step
    // of the sequence, so it appears when the bolt arrives, not when it sets out.
    Tween::Sequence(bolt)
        .AppendInterval(static_cast<float>(Random::Decor().Between(0, 4)) / 60)
        .Append(Tween::Value(bolt, 0.f, 1, kGrowSeconds, reach).Ease(Ease::InOutCubic))
        .AppendCallback(Bind(
            this, [=, this] { PlayExplodeByPosition(to, flash, AnimationOrder::Effect_RainbowLight, kFlashSeconds); }))
        .Append(Tween::Value(bolt, kWidth, 0, kFadeSeconds, widen).Ease(Ease::Linear))
        .OnComplete(SelfContained([bolt] { bolt->SetActive(false); }));
}

// This layer sorts within GameUI, among the panels, and not in the sorting layer of the board's
// effects.
void GoalLayer::Init(Vec2 pageContentSize) {
    constexpr int kOrderAmongPanels = 100;
    ContentSize = pageContentSize;
    SetSortingOrder("GameUI", kOrderAmongPanels);
}

void GoalLayer::PlayAnimationBoosterMagnet(int col) {
    // It starts on the bottom row, which mirrors the top one.
    constexpr float kMagnetSeconds = 180 / 60.f;
    // Flipping the sign of the height turns a top cell at (2, 4) into (2, -4). That is the bottom
    // row only as long as the rows are laid out evenly about height zero.
    PlayExplodeByPosition(GetTilePosition({0, col}) * Vec2(1, -1), NodeType::BoosterMagnet, AnimationOrder::Booster,
                          kMagnetSeconds);
}

}  // namespace Game
