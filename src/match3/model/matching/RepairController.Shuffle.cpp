#include "match3/model/matching/RepairController.h"

#include <numeric>

#include "app/util/LogHelp.h"
#include "match3/view/board/TilePageLayer.h"

namespace Game {
namespace {

// When rearranging does not help, pieces are recoloured: first by the generator's odds, then at will.
constexpr int kPlainTries = 100;
constexpr int kGeneratorTries = 200;
constexpr int kMaxTries = 300;
constexpr float kFlightSeconds = 1;
constexpr float kShuffleSeconds = 1.3f;

std::vector<Vec3> ShufflePath(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    Vec2 first{from.x + way.x / 2, from.y};
    Vec2 second{to.x, from.y + way.y / 2};
    if (std::min(std::abs(way.x), std::abs(way.y)) < LevelConstant::HalfTileSize) {
        const Vec2 bulge = Normalized(Vec2(way.y, way.x)) * LevelConstant::TileSize;
        first = from + way / 3.f + bulge;
        second = to - way / 3.f + bulge;
    }
    return {Vec3(to, 0), Vec3(first, 0), Vec3(second, 0)};
}

}  // namespace

std::vector<Ref<ElementNode>> RepairController::GetShuffleElementNodes(bool useBooster) const {
    std::vector<Ref<ElementNode>> nodes = _board.Elements().ElementNodes();
    std::erase_if(nodes, [&](const Ref<ElementNode>& node) {
        const ElementData& piece = node->Data();
        const bool isPiece = piece.Type == ElementType::Normal || (useBooster && piece.IsEffect());
        return !isPiece || !piece.IsFree() || !_page.IsTileActive(piece.Pos);
    });
    return nodes;
}

bool RepairController::HasFreeRainbow() const {
    return std::ranges::any_of(GetShuffleElementNodes(true),
                               [](const auto& node) { return node->Data().IsEffectRainbow(); });
}

void RepairController::ShuffleElements(bool useBooster) {
    const std::vector<Ref<ElementNode>> pieces = GetShuffleElementNodes(useBooster);
    std::vector<TilePos> homes;
    homes.reserve(pieces.size());
    for (const Ref<ElementNode>& piece : pieces) {
        homes.push_back(piece->Cell());
    }
    const auto isPlayable = [&] {
        if (!_page.GetMatchingElements().empty()) {
            return useBooster;
        }
        _page.CheckMovable();
        return _page.GetMatchHintsCount() > 0;
    };
    int attempt = 0;
    do {
        if (++attempt > kMaxTries) {
            LogHelp::Debug("Shuffle count >= 300, then should fail, game over");
            OnShuffleElementsFail.Run();
            return;
        }
        TryShuffle(pieces, homes, attempt);
    } while (!isPlayable());

    const bool isRecolored = attempt > kPlainTries;
    for (const Ref<ElementNode>& piece : pieces) {
        FlyToNewCell(piece, isRecolored);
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

void RepairController::TryShuffle(const std::vector<Ref<ElementNode>>& pieces, const std::vector<TilePos>& homes,
                                  int attempt) {
    std::vector<size_t> order(pieces.size());
    std::iota(order.begin(), order.end(), 0);
    Random::Rules().Shuffle(order);
    for (size_t i = 0; i < order.size(); i += 2) {
        const size_t x = order[i];
        const size_t y = order[(i + 1) % order.size()];
        if (x != y && pieces[y]->Cell() != homes[x] && pieces[x]->Cell() != homes[y]) {
            _board.ExchangeCells(pieces[x], pieces[y]->SharedData());
        }
        Recolor(pieces[x]->Data(), attempt);
        Recolor(pieces[y]->Data(), attempt);
    }
}

void RepairController::Recolor(ElementData& piece, int attempt) const {
    if (attempt <= kPlainTries || piece.Type != ElementType::Normal) {
        return;
    }
    if (attempt > kGeneratorTries) {
        piece.Color = _page.GetLevelCfg().RandomColor();
    } else if (_page.DefaultTileGenerator().Cfg.NormalOdds.GetOdds(piece.Color) > 0) {
        piece.Color = _page.RandomColor();
    }
}

void RepairController::FlyToNewCell(const Ref<ElementNode>& node, bool isRecolored) {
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
