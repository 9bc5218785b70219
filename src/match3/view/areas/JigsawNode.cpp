/*
 * Lays out the tray of a jigsaw, drops arrived pieces into it and reports when it is full.
 * `PlayPieceCollectAnimation` plays a pooled effect, then adds a lasting sprite and calls
 * `OnPieceSettled`, which counts. Both callbacks must be set before the last piece settles,
 * because that is when they are used.
 */
#include "match3/view/areas/JigsawNode.h"

#include "match3/view/board/BoardFeedback.h"
#include "match3/view/effects/NodePoolManager.h"

namespace Game {
namespace {

constexpr float kFallSeconds = 7.f / 60;
constexpr float kSettleSeconds = 25.f / 60;
constexpr float kNudge = 0.02f;
enum Order { kTray = 901, kPieces };

/// From the middle of a jigsaw toward the side or corner that a piece id stands for.
Vec2 Outward(int pieceId) {
    // Ids run by rows from 1 to 9: 1 gives (-1, 1), 5 gives (0, 0) and 6 gives (1, 0).
    return Vec2((pieceId - 1) % 3 - 1, 1 - (pieceId - 1) / 3);
}

Ref<ZDNode> AddContainer(GameObject& parent, const std::string& name, int order) {
    const Ref<ZDNode> container = GameObject::Create(name, parent)->Add<ZDNode>();
    container->SetOrder(order);
    return container;
}

}  // namespace

Ref<JigsawPiece> JigsawPiece::Create(TilePos target) {
    const Ref<JigsawPiece> piece = CreateWidget<JigsawPiece>({}, "JigsawPiece");
    piece->Target = target;
    piece->ContentSize = Vec2(LevelConstant::TileSize);
    AddBoardSprite(piece->Node(), "JigsawAtlas-3");
    return piece;
}

Ref<JigsawNode> JigsawNode::Create(std::shared_ptr<JigsawData> jigsaw) {
    const Ref<JigsawNode> node = CreateWidget<JigsawNode>({}, "JigsawNode");
    const TileRange bounds = jigsaw->Bounds();
    node->ContentSize = Vec2(bounds.ColCount(), bounds.RowCount()) * LevelConstant::TileSize;
    const Ref<ZDNode> tray = AddContainer(node->Node(), "Bgs", kTray);
    node->_pieceContainer = AddContainer(node->Node(), "Pieces", kPieces);
    for (const TilePos cell : jigsaw->TilePoints()) {
        const int id = NinePatchIndex(bounds, cell);
        AddBoardSprite(tray->Node(), fmt::format("JigsawAtlas-Bg-{0}", id),
                       OffsetInBlock(bounds, cell) + Outward(id) * kNudge);
    }
    // The move comes last, since the loop above still reads the cells through `jigsaw`.
    node->Jigsaw = std::move(jigsaw);
    return node;
}

Vec2 JigsawNode::GetPieceOffset(int pieceId) {
    constexpr int kTopMiddle = 2;
    // Piece 1 shifts by (0.02, -0.02), toward the middle. Piece 2 would get -0.02 in y by the same
    // rule but takes -0.03.
    return pieceId == kTopMiddle ? Vec2(0, -0.03f) : -Outward(pieceId) * kNudge;
}

void JigsawNode::PlayPieceCollectAnimation(TilePos cell) {
    const int id = NinePatchIndex(Jigsaw->Bounds(), cell);
    const Vec2 place = OffsetInBlock(Jigsaw->Bounds(), cell);
    // The enumerators from `CollectJigsawPiece_01` on must follow one another in the order of the
    // ids, as id 3 takes the second one after it.
    const auto type = static_cast<NodeType>(ToInt(NodeType::CollectJigsawPiece_01) + id - 1);
    if (const Ref<GameObject> effect = NodePoolManager::Instance().GetNode(type)) {
        effect->SetParent(_pieceContainer->Node());
        effect->SetLocalPosition(place);
        // The effect goes back after 50/60 of a second, later than the 32/60 that the sequence
        // below takes.
        NodePoolManager::Instance().DelayRecycle(type, effect, 2 * kSettleSeconds);
    }
    BoardFeedback::Play(SoundEffect::ElementPuzzleFall);
    Tween::Sequence(this)
        .AppendInterval(kFallSeconds)
        .AppendCallback(Bind(this,
                             [=, this] {
                                 AddBoardSprite(_pieceContainer->Node(), fmt::format("JigsawAtlas-Piece-{0}", id),
                                                place + GetPieceOffset(id));
                             }))
        .AppendInterval(kSettleSeconds)
        .OnComplete(Bind(this, &JigsawNode::OnPieceSettled));
}

void JigsawNode::OnPieceSettled() {
    // The count is of settled pieces, so the finish waits for the last animation and not just for
    // the last arrival.
    if (++_finishCount == Jigsaw->TilePoints().size()) {
        OnPlayFinsihStarAnimation();
        Tween::After(kSettleSeconds, OnPlayExplodeAnimation);
    }
}

}  // namespace Game
