/*
 * Draws covers that merge with equal covers on nearby tiles, using one picture per corner. Reload
 * asks IsJoinedTo about the surrounding tiles, lets the style of the cover's kind choose the four
 * pieces, and then adds the extras: joints for carpet and a bubble for jam. A change on one tile
 * can alter the corners of its neighbours, so they need a Reload too.
 */
#include "match3/view/covers/JoinedCoverNode.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"

namespace Game {

namespace {

struct Kind {
    TileCoverType Type;
    /// A piece's picture is this followed by its number.
    const char* Prefix;
    CornerStyle Style;
};

constexpr Kind kKinds[] = {
    {TileCoverType::Carpet, "JamAtlas-", {{0, 0, 0, 13}, {11, 9, 12, 10}, {7, 8, 7, 8}, {5, 5, 6, 6}, {1, 2, 3, 4}}},
    {TileCoverType::Jam, "CoverJam-", {{6, 6, 6, 6}, {17, 16, 15, 14}, {8, 9, 5, 7}, {3, 2, 12, 11}, {1, 4, 10, 13}}},
    {TileCoverType::Ice, "IceAtlas-", {{0, 0, 0, 9}, {11, 13, 12, 10}, {7, 8, 7, 8}, {5, 5, 6, 6}, {1, 2, 3, 4}}},
    {TileCoverType::Wall,
     "WallAtlas-gameicon_338_",
     {{0, 0, 0, 9}, {11, 13, 12, 10}, {0, 0, 7, 8}, {0, 5, 0, 6}, {1, 2, 3, 4}}},
};

const Kind& KindOf(TileCoverType type) {
    // The result is dereferenced unchecked, so the type must be one that Joins accepts.
    return *std::ranges::find(kKinds, type, &Kind::Type);
}

/// The upper and lower edges of hay have two looks each, drawn once for a piece.
int Variant(TileCoverType type, int index) {
    constexpr int kHayTop = 5;
    constexpr int kHayBottom = 6;
    constexpr int kToSecondLook = 9;
    const bool hasTwo = type == TileCoverType::Ice && (index == kHayTop || index == kHayBottom);
    // Piece 5 becomes 5 or 14, and piece 6 becomes 6 or 15.
    return hasTwo ? index + kToSecondLook * Random::Decor().Range(0, 2) : index;
}

}  // namespace

bool JoinedCoverNode::Joins(TileCoverType type) {
    return std::ranges::count(kKinds, type, &Kind::Type) > 0;
}

void JoinedCoverNode::Reload(TileSource page) {
    const TileCoverType type = Cover->CoverType;
    const bool isGone = type == TileCoverType::Jam && Cover->CoverLevel <= 0;
    const auto isJoined = [&](TilePos step) { return IsJoinedTo(page, step); };
    CornerStyle::Pieces pieces = isGone ? CornerStyle::Pieces{} : KindOf(type).Style.Choose(isJoined);
    // The middle of a carpet has three looks, drawn again at every reload.
    constexpr int kCarpetMiddle = 13;
    if (int& middle = pieces.back(); type == TileCoverType::Carpet && middle == kCarpetMiddle) {
        // Gives 13, 14 or 15, just below the number 16 that UpdateJoints uses for the joint.
        middle += Random::Decor().Range(0, 3);
    }
    ShowPieces(_corners, pieces);
    if (type == TileCoverType::Carpet) {
        UpdateJoints(page);
    }
    UpdateBubble(type == TileCoverType::Jam && !isGone);
}

bool JoinedCoverNode::IsJoinedTo(TileSource page, TilePos step) const {
    const TileCfg* tile = page[Cover->Pos + step];
    if (!tile || tile->IsEmpty()) {
        return false;
    }
    const TileCoverType type = Cover->CoverType;
    // Ice and wall are kept in the tile's top cover, carpet and jam in its lower one, so a tile
    // can take part in two surfaces at once.
    const auto& other = type == TileCoverType::Ice || type == TileCoverType::Wall ? tile->TopCover : tile->Cover;
    return other && other->CoverType == type && other->CoverLevel > 0 && other->Status == MatchStatus::None;
}

void JoinedCoverNode::ShowPieces(CornerPieces& pieces, const CornerStyle::Pieces& indices) {
    pieces.Show(Node(), indices, [type = Cover->CoverType](int index) {
        return KindOf(type).Prefix + std::to_string(Variant(type, index));
    });
}

void JoinedCoverNode::UpdateJoints(TileSource page) {
    constexpr int kJoint = 16;
    const auto jointToward = [&](int col) {
        // A joint is needed when the diagonal tile matches but neither tile between does. For
        // carpets at row 4, column 4 and row 3, column 5, with the other two tiles bare, the first
        // one gets joint 16 on its right. Only upper corners are tested, so the lower carpet of
        // the pair draws the joint and it appears once.
        return IsJoinedTo(page, {-1, col}) && !IsJoinedTo(page, {-1, 0}) && !IsJoinedTo(page, {0, col}) ? kJoint : 0;
    };
    ShowPieces(_joints, {jointToward(-1), jointToward(1), 0, 0});
    // The joint on the right is the left one drawn upside down.
    if (const Ref<SpriteRenderer>& right = _joints.Sprite(1)) {
        right->Node().SetLocalRotation(Vec3(180, 0, 0));
    }
}

// Repeated calls with the same state change nothing. The picture follows the parity of row plus
// column, so tiles side by side differ: row 2, column 3 gives 1 + 5 % 2 = 2.
void JoinedCoverNode::UpdateBubble(bool isShown) {
    constexpr int kBubbleOrder = 10;
    if (isShown && !_bubbleSprite) {
        _bubbleSprite =
            AddBoardSprite(Node(), fmt::format("CoverJam-bubble{}", 1 + (Cover->Pos.Row + Cover->Pos.Col) % 2));
        _bubbleSprite->SetOrder(kBubbleOrder);
    } else if (!isShown && _bubbleSprite) {
        std::exchange(_bubbleSprite, nullptr)->Node().Destroy();
    }
}

}  // namespace Game
