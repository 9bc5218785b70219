/*
 * Draws a conveyor belt from fixed picture pieces with two moving arrows on each cell. Create
 * walks the cells in belt order, and AddCell picks the quarter pieces from the links to
 * neighbouring cells and stores the entry and exit directions in _arrows. Update then advances one
 * shared _progress and places the arrows from it, so the whole belt streams in step. Cells are
 * addressed by their index along the belt, and GetPoint settles what lies beyond its ends.
 */
#include "match3/view/tiles/ConveyorNode.h"

#include <cmath>
#include <optional>

namespace Game {

namespace {

using LevelConstant::HalfTileSize;
using LevelConstant::TileSize;

constexpr TilePos kQuarters[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
/// An arrow crosses half a cell in this time.
constexpr float kArrowSeconds = 1.5f;

Vec2 Toward(TilePos from, TilePos to) {
    return Vec2(to.Col - from.Col, from.Row - to.Row);
}

/// The cell at an index, which runs round on a loop.
std::optional<TilePos> GetPoint(const ConveyorCfg& cfg, int index) {
    const auto count = static_cast<int>(cfg.TilePoints().size());
    if (!cfg.Loop() && (index < 0 || index >= count)) {
        return std::nullopt;
    }
    // Adding count brings a negative index back into range: with 6 cells, -1 % 6 is -1, and (-1 +
    // 6) % 6 gives 5.
    return cfg.TilePoints()[(index % count + count) % count];
}

/// Whether the belt runs directly between two cells, within three places of `index`.
bool AreLinked(const ConveyorCfg& cfg, int index, TilePos a, TilePos b) {
    // Three links lead from a cell round a block of two by two, which is as far as a quarter's
    // corner needs. A strand that passes close by at a more distant index does not count as
    // joined.
    constexpr int kReach = 3;
    for (int i = index - kReach; i < index + kReach; ++i) {
        const auto from = GetPoint(cfg, i);
        const auto to = GetPoint(cfg, i + 1);
        if ((from == a && to == b) || (from == b && to == a)) {
            return true;
        }
    }
    return false;
}

}  // namespace

Ref<ConveyorNode> ConveyorNode::Create(const ConveyorCfg& cfg) {
    const Ref<ConveyorNode> node = CreateWidget<ConveyorNode>({}, "ConveyorNode");
    node->ContentSize = Vec2(cfg.Bounds().ColCount(), cfg.Bounds().RowCount()) * TileSize;
    for (int index = 0; index < std::ssize(cfg.TilePoints()); ++index) {
        node->AddCell(cfg, index);
    }
    node->Update();
    return node;
}

std::array<int, 4> ConveyorNode::ChooseQuarters(const ConveyorCfg& cfg, int index) {
    constexpr int kOuter[] = {1, 2, 3, 4};
    constexpr int kSide[] = {7, 8, 7, 8};
    constexpr int kEnd[] = {5, 5, 6, 6};
    constexpr int kInner[] = {11, 13, 12, 10};
    constexpr int kTight[] = {17, 16, 14, 15};
    const TilePos cell = cfg.TilePoints()[index];
    std::array<int, 4> pieces{};
    for (size_t i = 0; i < pieces.size(); ++i) {
        const TilePos beside = cell + TilePos{0, kQuarters[i].Col};
        const TilePos over = cell + TilePos{kQuarters[i].Row, 0};
        const bool horizontal = AreLinked(cfg, index, cell, beside);
        const bool vertical = AreLinked(cfg, index, cell, over);
        const bool turnsBeside = AreLinked(cfg, index, beside, cell + kQuarters[i]);
        const bool turnsOver = AreLinked(cfg, index, over, cell + kQuarters[i]);
        // With neither link the quarter is an outer corner, and with both the belt bends round it.
        // The bend is tight when the diagonal cell is linked as well, as in a U-turn within two by
        // two cells.
        if (horizontal == vertical) {
            pieces[i] = !horizontal ? kOuter[i] : turnsBeside || turnsOver ? kTight[i] : kInner[i];
        } else if (vertical) {
            // The belt runs past this quarter, so it gets a side edge. It stays bare when the belt
            // turns from the cell over it to the diagonal, because that cell's quarter at the seam
            // has both links and takes the inner piece.
            pieces[i] = turnsOver && !turnsBeside ? 0 : kSide[i];
        } else {
            pieces[i] = turnsBeside && !turnsOver ? 0 : kEnd[i];
        }
    }
    return pieces;
}

void ConveyorNode::AddCell(const ConveyorCfg& cfg, int index) {
    const TilePos cell = cfg.TilePoints()[index];
    const Vec2 center = OffsetInBlock(cfg.Bounds(), cell);
    const Ref<GameObject> tile = GameObject::Create("ConveyorTileNode", Node());
    tile->SetLocalPosition(center);
    const std::array<int, 4> pieces = ChooseQuarters(cfg, index);
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i] != 0) {
            const Ref<ZDSprite> quarter = AddBoardSprite(*tile, fmt::format("Conveyor-{}", pieces[i]));
            quarter->SetPosition2D(Toward({}, kQuarters[i]) * quarter->ContentSize / 2.f);
        }
    }

    const auto previous = GetPoint(cfg, index - 1);
    const auto next = GetPoint(cfg, index + 1);
    // At an open end the missing neighbour gives a zero step, so the other direction stands in for
    // it below.
    const Vec2 in = Normalized(Toward(previous.value_or(cell), cell));
    const Vec2 out = Normalized(Toward(cell, next.value_or(cell)));
    Arrows& arrows = _arrows.emplace_back(center, previous ? in : out, next ? out : in, !previous, !next);
    for (Ref<ZDSprite>& arrow : arrows.sprites) {
        arrow = AddBoardSprite(Node(), "Conveyor-Arrow");
        arrow->SetOrder(1);
    }
}

void ConveyorNode::Update() {
    _progress = std::fmod(_progress + Time::Delta() / kArrowSeconds, 1.f);
    for (const Arrows& arrows : _arrows) {
        // The arrows stay half a cell apart. When _progress wraps, the first jumps from the middle
        // to the entry just as the second jumps from the exit to the middle, so no gap shows.
        arrows.Place(*arrows.sprites[0], _progress);
        arrows.Place(*arrows.sprites[1], _progress + 1);
    }
}

void ConveyorNode::Arrows::Place(ZDSprite& arrow, float progress) const {
    // The middle half of the way is a curve, which on a straight cell is the straight line itself.
    const float turned = Clamp01(progress - 0.5f);
    // A quadratic curve with the cell's centre as its control point. With the straight part added,
    // progress 0 gives -in, the entry edge, 1 gives (out - in) / 8, and 2 gives out, the exit
    // edge.
    const Vec2 curve = Lerp(Lerp(in * -0.5f, Vec2(0), turned), Lerp(Vec2(0), out * 0.5f, turned), turned);
    const Vec2 straight = in * std::min(progress - 0.5f, 0.f) + out * std::max(progress - 1.5f, 0.f);
    arrow.SetPosition2D(center + (curve + straight) * HalfTileSize);
    // The cross product is 1 for a left turn, -1 for a right turn and 0 on a straight cell.
    arrow.SetRotation2D(AngleOf(in) + 90 * turned * (in.x * out.y - in.y * out.x));
    const bool isFading = progress < 1 ? isStarting : isEnding;
    // The fade is 0 at the outer edges and 1 in the middle of the cell, where the test switches
    // from isStarting to isEnding without a jump.
    arrow.SetOpacity(isFading ? 1 - std::abs(std::cos(progress * kPi / 2)) : 1);
}

}  // namespace Game
