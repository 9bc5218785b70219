/*
 * Outlines a hint with pooled spark effects, one for each pair of neighbouring corners. Create
 * builds the node and its edges from the hint's corner list, and DismissHint ends it, at once or
 * after a fade. Both ways end in Release, which returns the edges to their pool.
 */
#include "match3/view/board/MatchHintNode.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"

namespace Game {
namespace {

constexpr const char* kEmitters[] = {"lizi", "star", "line"};

}  // namespace

void MatchHintAnimation::Reload() {
    // The effect comes from a pool, so sparks of its last use are wiped before it plays again.
    for (const char* name : kEmitters) {
        Child<ParticleSystem>(name)->Clear();
        Child<ParticleSystem>(name)->Play();
    }
}

void MatchHintAnimation::StopParticle() {
    for (const char* name : kEmitters) {
        Child<ParticleSystem>(name)->Stop();
    }
}

Ref<MatchHintNode> MatchHintNode::Create(const MatchHint& matchHint) {
    const Ref<MatchHintNode> node = GameObject::Create("MatchHintNode")->Add<MatchHintNode>();
    node->Init(matchHint.GetHintTiles());
    return node;
}

void MatchHintNode::Init(const std::vector<TilePos>& corners) {
    // Without corners the box stays at zero and there are no edges; DismissHint then releases the
    // node at once.
    if (corners.empty()) {
        return;
    }
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &TilePos::Row);
    const auto [left, right] = std::ranges::minmax(corners, {}, &TilePos::Col);
    Row = top.Row;
    Col = left.Col;
    // Corners are points between cells, so their difference is the size: columns 4 to 7 span 3
    // cells.
    RowCount = bottom.Row - Row;
    ColCount = right.Col - Col;
    for (size_t i = 0; i < corners.size(); ++i) {
        // The remainder leads from the last corner back to the first and closes the outline.
        AddEdge(corners[i], corners[(i + 1) % corners.size()]);
    }
}

void MatchHintNode::AddEdge(TilePos from, TilePos to) {
    const Ref<AnimationNode> spawned = AnimationPools::Instance().Spawn(AnimationType::MatchHint);
    const Ref<MatchHintAnimation> edge = spawned.As<MatchHintAnimation>();
    if (!edge) {
        return;
    }
    // Twice the edge's middle minus twice the box's centre, which keeps the numbers whole. For a
    // box of 1 by 3 cells at row 2, column 4, the edge from (2,4) to (2,5) gives (-2, 1): one cell
    // left and half a cell up. Rows count downward, hence the opposite sign for them.
    const Vec2 halfCells(from.Col + to.Col - 2 * Col - ColCount, RowCount + 2 * Row - from.Row - to.Row);
    edge->Node().SetParent(Node());
    edge->SetPosition2D(halfCells * LevelConstant::HalfTileSize);
    edge->Node().SetLocalRotation(from.Row == to.Row ? 0 : 90);
    edge->Reload();
    _animations.push_back(edge);
}

void MatchHintNode::DismissHint(bool animated) {
    constexpr float kFadeSeconds = 0.5f;
    if (!animated || _animations.empty()) {
        Release();
        return;
    }
    for (const Ref<MatchHintAnimation>& edge : _animations) {
        edge->StopParticle();
    }
    Tween::Sequence(this).AppendInterval(kFadeSeconds).AppendCallback(Bind(this, &MatchHintNode::Release));
}

void MatchHintNode::Release() {
    // The edges are children of this node, so they go back to the pool before it is destroyed.
    for (const Ref<MatchHintAnimation>& edge : std::exchange(_animations, {})) {
        AnimationPools::Instance().Recycle(edge);
    }
    Node().Destroy();
}

}  // namespace Game
