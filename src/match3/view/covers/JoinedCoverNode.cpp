#include "match3/view/covers/JoinedCoverNode.h"

#include <algorithm>

#include "engine/render/Pictures.h"
#include "match3/view/covers/CornerStyle.h"

namespace Game {

namespace {

struct Kind {
    TileCoverType Type;
    CornerStyle Style;
};

constexpr Kind kKinds[] = {
    {TileCoverType::Carpet, {"JamAtlas-", {0, 0, 0, 13}, {11, 9, 12, 10}, {7, 8, 7, 8}, {5, 5, 6, 6}, {1, 2, 3, 4}}},
    {TileCoverType::Jam, {"CoverJam-", {6, 6, 6, 6}, {17, 16, 15, 14}, {8, 9, 5, 7}, {3, 2, 12, 11}, {1, 4, 10, 13}}},
    {TileCoverType::Ice, {"IceAtlas-", {0, 0, 0, 9}, {11, 13, 12, 10}, {7, 8, 7, 8}, {5, 5, 6, 6}, {1, 2, 3, 4}}},
    {TileCoverType::Wall,
     {"WallAtlas-gameicon_338_", {0, 0, 0, 9}, {11, 13, 12, 10}, {0, 0, 7, 8}, {0, 5, 0, 6}, {1, 2, 3, 4}}},
};

constexpr int kCarpetMiddle = 13;
constexpr int kCarpetMiddles = 3;
constexpr int kCarpetJoint = 16;

const Kind& KindOf(TileCoverType type) {
    return *std::ranges::find(kKinds, type, &Kind::Type);
}

/// The upper and lower edges of hay each have a second look.
int Variant(TileCoverType type, int index) {
    constexpr int kToSecondLook = 9;
    const bool hasTwo = type == TileCoverType::Ice && (index == 5 || index == 6);
    return hasTwo ? index + kToSecondLook * Random::Decor().Range(0, 2) : index;
}

}  // namespace

bool JoinedCoverNode::Joins(TileCoverType type) {
    return std::ranges::count(kKinds, type, &Kind::Type) > 0;
}

void JoinedCoverNode::Reload(TileSource page) {
    const Kind& kind = KindOf(Cover->CoverType);
    const bool isCarpet = kind.Type == TileCoverType::Carpet;
    const bool isGone = kind.Type == TileCoverType::Jam && Cover->CoverLevel <= 0;
    for (size_t corner = 0; corner < _corners.size(); ++corner) {
        const TilePos toward = CornerStyle::Corners[corner];
        const bool vertical = IsJoinedTo(page, {toward.Row, 0});
        const bool horizontal = IsJoinedTo(page, {0, toward.Col});
        const bool diagonal = IsJoinedTo(page, toward);
        int index = isGone ? 0 : kind.Style.Choose(corner, vertical, horizontal, diagonal);
        if (isCarpet && index == kCarpetMiddle) {
            index += Random::Decor().Range(0, kCarpetMiddles);
        }
        Show(_corners[corner], index, toward);
        if (isCarpet && corner < _joints.size()) {
            Show(_joints[corner], diagonal && !vertical && !horizontal ? kCarpetJoint : 0, toward);
        }
    }
    if (const Ref<ZDSprite>& upperRight = _joints[1].sprite) {
        upperRight->SetFlipY(true);
    }
    UpdateBubble(kind.Type == TileCoverType::Jam && !isGone);
}

std::array<int, 4> JoinedCoverNode::PieceIndices() const {
    return {_corners[0].index, _corners[1].index, _corners[2].index, _corners[3].index};
}

bool JoinedCoverNode::IsJoinedTo(TileSource page, TilePos step) const {
    const TileCfg* tile = page[Cover->Pos + step];
    if (!tile || tile->IsEmpty()) {
        return false;
    }
    const TileCoverType type = Cover->CoverType;
    const auto& other = type == TileCoverType::Ice || type == TileCoverType::Wall ? tile->TopCover : tile->Cover;
    return other && other->CoverType == type && other->CoverLevel > 0 && other->Status == MatchStatus::None;
}

void JoinedCoverNode::Show(Piece& piece, int index, TilePos toward) {
    if (std::exchange(piece.index, index) == index) {
        return;
    }
    if (index == 0) {
        piece.sprite->SetSprite(nullptr);
        return;
    }
    const std::string picture =
        KindOf(Cover->CoverType).Style.Prefix + std::to_string(Variant(Cover->CoverType, index));
    piece.sprite = piece.sprite ? piece.sprite : AddBoardSprite(Node(), picture);
    piece.sprite->SetSprite(Pictures::Get(picture));
    piece.sprite->SetPosition2D(Vec2(toward.Col, -toward.Row) * piece.sprite->ContentSize / 2.f);
}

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
