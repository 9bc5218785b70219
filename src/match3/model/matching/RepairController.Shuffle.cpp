/*
 * Rearranges the pieces that may be shuffled and flies them to their new cells. ShuffleSearch::Run
 * exchanges cells in the data first, so by the time FlyToNewCell is called a node's cell is new
 * while its position is still the old one. The board stays registered with Clearing() during the
 * flights, and is removed before the success callback runs.
 */
#include "match3/model/matching/RepairController.h"

#include "app/util/LogHelp.h"
#include "match3/model/matching/ShuffleSearch.h"
#include "match3/view/board/TilePageLayer.h"

namespace Game {
namespace {

constexpr float kFlightSeconds = 1;
// Longer than a flight, so the pieces have landed before the closing callback runs.
constexpr float kShuffleSeconds = 1.3f;

std::vector<Vec3> ShufflePath(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    Vec2 first{from.x + way.x / 2, from.y};
    Vec2 second{to.x, from.y + way.y / 2};
    // With little distance on one axis the curve would be almost flat, so both control points are
    // pushed one tile aside. Swapping x and y makes the push follow the direction of travel: a way
    // of (3,0) bulges towards +y and (-3,0) towards -y, which keeps two pieces trading places
    // apart. `way` must not be zero, and FlyToNewCell sees to that by returning early for short
    // distances.
    if (std::min(std::abs(way.x), std::abs(way.y)) < LevelConstant::HalfTileSize) {
        const Vec2 bulge = Normalized(Vec2(way.y, way.x)) * LevelConstant::TileSize;
        first = from + way / 3.f + bulge;
        second = to - way / 3.f + bulge;
    }
    // The end point goes first, followed by the two control points.
    return {Vec3(to, 0), Vec3(first, 0), Vec3(second, 0)};
}

}  // namespace

std::vector<Ref<ElementNode>> RepairController::GetShuffleElementNodes(bool useBooster) const {
    std::vector<Ref<ElementNode>> nodes = _board.Elements().ElementNodes();
    std::erase_if(nodes, [&](const Ref<ElementNode>& node) {
        return !ShuffleSearch::IsShuffled(_page, node->Data(), useBooster);
    });
    return nodes;
}

bool RepairController::HasFreeRainbow() const {
    return std::ranges::any_of(GetShuffleElementNodes(true),
                               [](const auto& node) { return node->Data().IsEffectRainbow(); });
}

void RepairController::ShuffleElements(bool useBooster) {
    const std::vector<Ref<ElementNode>> nodes = GetShuffleElementNodes(useBooster);
    std::vector<ElementPtr> pieces;
    pieces.reserve(nodes.size());
    for (const Ref<ElementNode>& node : nodes) {
        pieces.push_back(node->SharedData());
    }
    // The search speaks in indices, so `pieces` and `nodes` must keep the same order. A result of
    // 0 means that no arrangement was found.
    const int attempt = ShuffleSearch::Run(
        _page, pieces, useBooster, [&](size_t x, size_t y) { _board.ExchangeCells(nodes[x], nodes[y]->SharedData()); });
    if (attempt == 0) {
        LogHelp::Debug("Shuffle count >= 300, then should fail, game over");
        OnShuffleElementsFail.Run();
        return;
    }
    const bool isRecolored = attempt > ShuffleSearch::kPlainTries;
    for (const Ref<ElementNode>& node : nodes) {
        FlyToNewCell(node, isRecolored);
    }
    _board.Clearing().AddActioningElements(&_board);
    Tween::Sequence(_board).AppendInterval(kShuffleSeconds).AppendCallback(Bind(this, [this, useBooster] {
        _board.Clearing().RemoveActioningElements(&_board);
        OnShuffleElementsSuccess.Run();
        if (useBooster) {
            _board.CheckAllMatchingElements();
        }
    }));
}

void RepairController::FlyToNewCell(const Ref<ElementNode>& node, bool isRecolored) {
    // Comes before the distance check, because a piece that stays in place may have changed colour
    // too.
    if (isRecolored) {
        node->UpdateElementSprite();
    }
    const Vec2 to = _board.GetTilePosition(node->Cell());
    if (glm::distance(to, node->Position2D()) < LevelConstant::HalfTileSize) {
        return;
    }
    _board.Animations().AddNodeInLayer(node->Node(), AnimationOrder::Elements);
    Tween::LocalPath(node, ShufflePath(node->Position2D(), to), kFlightSeconds, PathType::CubicBezier)
        .Ease(Ease::InOutSine)
        .OnComplete(Bind(this, [this, node] { _board.Elements().ReorderNormal(node); }));
}

}  // namespace Game
