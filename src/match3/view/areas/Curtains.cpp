/*
 * Takes a curtain from the launch of a piece to the freeing of its cells. A piece flies to the
 * jewel, `OnPieceArrived` counts it, and the piece that completes the count starts `ClearCurtain`,
 * which runs the pull-up, `Burst` and `FreeCells` in turn. The node goes on the acting list as
 * soon as a piece is announced, and comes off either when its shown count is done or in
 * `FreeCells`.
 */
#include "match3/view/areas/Curtains.h"

namespace Game {

void Curtains::OnCurtainPiece(const std::shared_ptr<CurtainData>& curtain, Vec2 from,
                              const std::optional<CollectInfo>& info, float delay) {
    const Ref<CurtainNode> node = Covers().GetCurtainNode(*curtain);
    Clearing().AddActioningElements(node);
    After(delay, [=, this] {
        if (node) {
            // The target is worked out after the delay, when the flight starts, and in the space
            // of the goals' node.
            const Vec2 jewel = Board().Goals().Node().ToLocal(node->GetGoalPosition());
            const float seconds =
                Board().Flights().PlayCollectGoalAnimation(node->Curtain->Collects, from, jewel, info);
            After(seconds, [this, node] { OnPieceArrived(node); });
        }
    });
}

void Curtains::OnPieceArrived(const Ref<CurtainNode>& node) {
    node->DisplayGoalNum();
    if (node->IsDisplayCompleted()) {
        ClearCurtain(node);
    } else if (node->Curtain->Item.IsDisplayDone()) {
        Clearing().RemoveActioningElements(node);
        Board().CheckDidRepairElements();
    }
}

void Curtains::ClearCurtain(const Ref<CurtainNode>& node) {
    After(node->PlayPullup(), [this, node] { Burst(node); })
        .AppendInterval(AnimationConstant::TimeElementClear)
        .AppendCallback(Bind(this, [this, node] { FreeCells(node); }));
}

void Curtains::Burst(const Ref<CurtainNode>& node) {
    constexpr float kDebrisSeconds = 2;
    if (const Ref<GameObject> debris = node->Node().Find("ExplodeChain")) {
        // The debris is a child of the curtain, which is hidden just below and destroyed later.
        // Moving it to an animation layer lets it play on for its 2 seconds, and `Keep::World`
        // leaves it where it is.
        Animations().AddNodeInLayer(*debris, AnimationOrder::Curtain, Keep::World);
        After(kDebrisSeconds, [debris] { debris->Destroy(); });
    }
    node->SetActive(false);
    Covers().RemoveCurtain(node);
    BoardFeedback::Play(SoundEffect::ElementCurtainExplode);
    node->ForeachCircle([&](TilePos cell, TileDirection side) { PlayEdgeEffects(cell, side, node->Curtain->Height); });
    for (const TilePos cell : node->Curtain->Area()) {
        Uncover(cell, ElementCoveredType::Curtain);
    }
}

void Curtains::PlayEdgeEffects(TilePos cell, TileDirection side, int height) {
    using enum TileDirection;
    constexpr float kPostOffset = 0.29f;
    constexpr float kSillOffset = -0.464f;
    const auto play = [&](NodeType type, Vec2 offset) {
        Animations().PlayExplode(cell, type, AnimationOrder::Curtain, AnimationConstant::ExplodeDropTime, offset);
    };
    const bool isBottom = side == DownLeft || side == Down || side == DownRight;
    const bool isLeft = side == Left || side == DownLeft;
    if (side == UpLeft || side == Up || side == UpRight) {
        play(side == Up       ? NodeType::ExplodeCurtainUp
             : side == UpLeft ? NodeType::ExplodeCurtainUpLeft
                              : NodeType::ExplodeCurtainUpRight,
             {});
    } else if (side != Down) {
        // A curtain of two rows has no middle row to show its posts breaking.
        const float lift = isBottom && height == 2 ? LevelConstant::HalfTileSize : 0;
        play(NodeType::ExplodeCurtainLeftRight, {isLeft ? -kPostOffset : kPostOffset, lift});
    }
    // A lower corner gets both effects: `DownLeft` in a curtain of two rows plays a post at x
    // -0.29, lifted by half a tile, and then the sill at y -0.464.
    if (isBottom) {
        play(NodeType::ExplodeCurtainDown, {0, kSillOffset});
    }
}

void Curtains::FreeCells(const Ref<CurtainNode>& node) {
    constexpr float kRevealSeconds = 0.35f;
    // A copy, because the loop over the area still runs after the node is destroyed.
    const TileRange area = node->Curtain->Area();
    Page().RemoveCurtainData(node->Curtain);
    const std::vector<Ref<ElementNode>> freed = HoldElementsOn(area.ByColumn());
    Clearing().RemoveActioningElements(node);
    node->Node().Destroy();
    for (const TilePos cell : area) {
        Board().Repair().RepairElementAt(cell);
    }
    // With nothing held the release gets no delay; otherwise the held elements wait 0.35 seconds.
    After(freed.empty() ? 0 : kRevealSeconds, [this, freed] { ReleaseHeld(freed); });
}

}  // namespace Game
