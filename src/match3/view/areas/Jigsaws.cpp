/*
 * Turns a broken jigsaw element into a piece that flies to a cell of the active jigsaw, and
 * removes the jigsaw once its cells are filled. The path runs from `ClearJigsaw` through
 * `ExplodeJigsaw` and `DidCollectJigsawPiece` to `Complete`, which the node's callback starts
 * after the last piece has settled. Flying pieces and the finished jigsaw are on the acting list
 * while they are at work.
 */
#include "match3/view/areas/Jigsaws.h"

#include "app/util/LogHelp.h"
#include "framework/widgets/animation/AnimationCurvePools.h"

namespace Game {

void Jigsaws::ClearJigsaw(const Ref<ElementNode>& node) {
    const MatchInfo& match = node->Match();
    LogHelp::Debug(fmt::format("ClearJigsaw: {} {}", match.MatchDelayTime, match.ClearDelayTime));
    LogHelp::Debug(fmt::format("matchCount: {}", match.MatchCountByType.size()));
    Clearing().ClearLayered(node, {.OnHit = Bind(this, [this, node] {
                                       Clearing().PlayBreakEffect(node);
                                       // A hit that leaves a layer standing sends no piece.
                                       if (node->Data().Level < ElementLevel::Lv1) {
                                           ExplodeJigsaw(*node);
                                       }
                                   })});
}

Vec2 Jigsaws::GetControllPoint(Vec2 start, Vec2 target) {
    constexpr float kSwing = 3.48f;
    constexpr float kSameColumn = 0.6f;
    const float aside = std::abs(start.x - target.x) < kSameColumn ? kSwing : 0;
    // A flight from (0, 4) to (2, 1) bends at (1, -2.48). From (0, 4) to (0.2, 1) the ends are
    // less than 0.6 apart in x, so the bend moves aside to (3.58, -2.48).
    return {(start.x + target.x) / 2 + aside, std::min(start.y, target.y) - kSwing};
}

void Jigsaws::ExplodeJigsaw(const ElementNode& source) {
    constexpr float kShortestFlight = 0.4f;
    constexpr float kUnitsPerSecond = 32.5f;
    const Ref<JigsawNode> jigsaw = Covers().GetActiveJigsawNode();
    if (!jigsaw) {
        return;
    }
    // The active jigsaw must still have a cell to give, because the result is dereferenced here.
    const Ref<JigsawPiece> piece = JigsawPiece::Create(*jigsaw->Jigsaw->GetRandomPoint());
    const Vec2 start = source.Position2D();
    const Vec2 target = Board().GetTilePosition(piece->Target);
    const Vec2 control = GetControllPoint(start, target);
    Animations().AddNodeInLayer(piece->Node(), AnimationOrder::Top, start);
    Clearing().AddActioningElements(piece);
    jigsaw->Jigsaw->AddActioningPoint(piece->Target);

    // The distance is measured along the two straight legs through the control point. Legs of 6.5
    // and 3.25 add 0.3 seconds, so the piece flies for 0.7.
    const float seconds =
        kShortestFlight + (glm::distance(target, control) + glm::distance(start, control)) / kUnitsPerSecond;
    const float quarter = seconds / 4;
    Sequence()
        .Append(Tween::LocalPath(piece, {{target, 0}, {start, 0}, {control, 0}}, seconds, PathType::CubicBezier)
                    .Ease(AnimationCurvePools::Instance().NodeFlyCurve))
        .Insert(0, Tween::Scale(piece, 1.3f, quarter).Ease(Ease::Linear))
        .Insert(seconds - quarter, Tween::Scale(piece, 0.7f, quarter).Ease(Ease::Linear))
        .OnComplete(Bind(this, [this, jigsaw, piece] { DidCollectJigsawPiece(jigsaw, piece); }));
}

void Jigsaws::DidCollectJigsawPiece(const Ref<JigsawNode>& node, const Ref<JigsawPiece>& piece) {
    Clearing().RemoveActioningElements(piece);
    node->DidCollect(*piece);
    // Both lists must be empty: a cell whose piece is still in flight keeps the jigsaw open.
    if (node->Jigsaw->TargetTilePoints.empty() && node->Jigsaw->ActioningPoints.empty()) {
        Clearing().AddActioningElements(node);
        // The callbacks are set before this piece's animation starts, as the last piece to settle
        // fires them.
        node->OnPlayFinsihStarAnimation =
            Bind(this, [this, bounds = node->Jigsaw->Bounds()] { Animations().PlayJigsawFinsihStarAnimation(bounds); });
        node->OnPlayExplodeAnimation = Bind(this, [this, node] { Complete(node); });
    }
    node->PlayPieceCollectAnimation(piece->Target);
    piece->Node().Destroy();
    Board().CheckDidRepairElements();
}

void Jigsaws::Complete(const Ref<JigsawNode>& node) {
    const std::vector<TilePos> cells = node->Jigsaw->TilePoints();
    BoardFeedback::Play(SoundEffect::ElementPuzzleExplode);
    Page().RemoveJigsawData(node->Jigsaw);
    Covers().RemoveJigsawNode(node);
    node->SetActive(false);
    Clearing().CollectGoal(GoalType::JigsawPiece);
    Animations().PlayExplodeJigsaw(node->Jigsaw->Bounds());
    for (const TilePos cell : cells) {
        Uncover(cell, ElementCoveredType::Jigsaw);
    }
    // `HoldElementsOn` runs now, when the lambda is made, and not after the delay, so the elements
    // on these cells are held for the whole wait.
    After(AnimationConstant::TimeElementClear, [this, node, cells, freed = HoldElementsOn(cells)] {
        ReleaseHeld(freed);
        for (const TilePos cell : cells) {
            Board().Repair().RepairElementAt(cell);
        }
        Clearing().RemoveActioningElements(node);
        node->Node().Destroy();
        Board().CheckDidRepairElements();
    });
}

}  // namespace Game
