/*
 * Builds the nodes with which the level editor shows what lies on a cell or block of cells:
 * ground, exits, portals, walls, stashes, covers, curtains, jigsaws and gravity. A static `Create`
 * makes the widget; the data comes in there or, for the ground, through a separate `Init`, and the
 * pictures become children placed around the node's centre. Ground, walls and numbers can be
 * refreshed later on the same node. Curtain and jigsaw wrap the game's own node and add a red
 * number. The gravity arrow is worked out once from the page, so a changed page needs a new node.
 */
#include "tools/editor/view/EditTileNodes.h"

#include "framework/widgets/pictures/ZDSpriteAtlasCache.h"
#include "match3/model/TileConvert.h"
#include "match3/view/areas/CurtainNode.h"
#include "match3/view/areas/JigsawNode.h"
#include "match3/view/elements/ElementRes.h"
#include "tools/editor/model/EditTilePageCfg.h"
#include "tools/editor/view/EditElementRes.h"

namespace LevelEditor {
namespace {

constexpr float kHalf = LevelConstant::HalfTileSize;
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr const char* kTileBg = "Tile-TileBg_01";

// The position and the angle are in the parent's frame, so a parent that turns afterwards carries
// the sprite round with it.
Ref<ZDSprite> AddSprite(ZDNode& parent, std::string_view name, Vec2 at = {}, float degrees = 0) {
    Ref<ZDSprite> sprite = ZDSprite::CreateWithAtlasName(name);
    sprite->Node().SetParent(parent.Node());
    sprite->SetPosition2D(at);
    sprite->SetRotation2D(degrees);
    return sprite;
}

template <class Node>
Ref<Node> CreateCell(std::string_view type) {
    Ref<Node> node = CreateWidget<Node>({}, type);
    node->ContentSize = Vec2(LevelConstant::TileSize);
    return node;
}

}  // namespace

// The label comes back without a parent or a place; the caller has to supply both.
Ref<ZDTextMesh> CreateEditorLabel(std::string text, int fontSize, Color color) {
    Ref<ZDTextMesh> label = ZDTextMesh::CreateWithSystemFont(std::move(text), "Arial.ttf", fontSize);
    label->SetColor(color);
    return label;
}

Ref<EditTileBGNode> EditTileBGNode::Create() {
    return CreateWidget<EditTileBGNode>({}, "EditTileBGNode");
}

// Adds the ground sprite, so it runs once per node; later changes of the tile go through `Reload`,
// which keeps the sprite and sets its picture and tint again.
void EditTileBGNode::Init(const TileCfg& tileCfg) {
    _tileCfg = tileCfg;
    ContentSize = Vec2(LevelConstant::TileSize);
    _tileBGSprite = AddSprite(*this, kTileBg);
    _tileBGSprite->GetSpriteRenderer().SetColor(tileCfg.Protected ? kRed : kWhite);
}

void EditTileBGNode::Reload(const TileCfg& tileCfg) {
    _tileCfg = tileCfg;
    // Before `Init` there is no sprite yet, and the call then just stores the tile.
    if (_tileBGSprite) {
        _tileBGSprite->SetAtlasName(kTileBg);
        _tileBGSprite->GetSpriteRenderer().SetColor(tileCfg.Protected ? kRed : kWhite);
    }
}

Ref<EditTileExitNode> EditTileExitNode::Create(TilePos tilePos, TileGravity tileGravity) {
    auto node = CreateWidget<EditTileExitNode>({}, "EditTileExitNode");
    node->Init(tilePos, tileGravity);
    return node;
}

void EditTileExitNode::Init(TilePos tilePos, TileGravity tileGravity) {
    Pos = tilePos;
    ContentSize = Vec2(LevelConstant::TileSize);
    // Both marks sit on the node's downward axis, at 0.73 and 0.43 from the centre. The rotation
    // after them turns the whole node, so the pair ends up on the side that the gravity calls for.
    AddSprite(*this, "EditElements-TileExit", {0, -0.73f});
    AddSprite(*this, "EditElements-TileExit", {0, -0.43f});
    SetRotation2D(TileConvert::GetTiGravityRotation(tileGravity));
}

Ref<EditPortalEnterNode> EditPortalEnterNode::Create(const TilePortal& tilePortal, TileGravity tileGravity) {
    auto node = CreateWidget<EditPortalEnterNode>({}, "EditPortalEnterNode");
    node->Init(tilePortal, tileGravity);
    return node;
}

void EditPortalEnterNode::Init(const TilePortal& tilePortal, TileGravity tileGravity) {
    Portal = tilePortal;
    ContentSize = Vec2(LevelConstant::TileSize);
    // The entrance mark is shifted by -0.165 and the exit mark of the other portal node by +0.165,
    // so under the same gravity the two lie on opposite sides of the cell centre.
    AddSprite(*this, "EditElements-PortalEnter", {0, -0.165f});
    SetRotation2D(TileConvert::GetTiGravityRotation(tileGravity));
}

Ref<EditPortalExitNode> EditPortalExitNode::Create(const TilePortal& tilePortal, TileGravity tileGravity) {
    auto node = CreateWidget<EditPortalExitNode>({}, "EditPortalExitNode");
    node->Init(tilePortal, tileGravity);
    return node;
}

void EditPortalExitNode::Init(const TilePortal& tilePortal, TileGravity tileGravity) {
    Portal = tilePortal;
    ContentSize = Vec2(LevelConstant::TileSize);
    AddSprite(*this, "EditElements-PortalExit", {0, 0.165f});
    SetRotation2D(TileConvert::GetTiGravityRotation(tileGravity));
}

Ref<EditTileWallNode> EditTileWallNode::Create(std::shared_ptr<TileWall> tileWall) {
    auto node = CreateWidget<EditTileWallNode>({}, "EditTileWallNode");
    node->Init(std::move(tileWall));
    return node;
}

void EditTileWallNode::Init(std::shared_ptr<TileWall> tileWall) {
    Wall = std::move(tileWall);
    ContentSize = Vec2(LevelConstant::TileSize);
    UpdateWallSprite();
}

// Brings the sprite in line with the wall's type and level in one of three ways: take it away,
// make it, or swap its picture. `Wall` must be set before the call.
void EditTileWallNode::UpdateWallSprite() {
    const std::string name = EditElementRes::GetWallAlatsName(Wall->WallType, Wall->WallLevel);
    if (name.empty()) {
        if (WallSprite) {
            // The member is emptied in the same step that destroys the node, so a later call finds
            // no sprite and makes a new one if the wall has a picture again.
            std::exchange(WallSprite, nullptr)->Node().DestroyNow();
        }
        return;
    }
    if (!WallSprite) {
        // The sprite sits on the middle of the wall's side, and the sides above and below turn it
        // by 90 degrees. The direction is read just when the sprite is made, so a wall that moves
        // to another side needs a new node.
        switch (Wall->Direction) {
            case TileDirection::Up: WallSprite = AddSprite(*this, name, {0, kHalf}, 90); break;
            case TileDirection::Down: WallSprite = AddSprite(*this, name, {0, -kHalf}, 90); break;
            case TileDirection::Left: WallSprite = AddSprite(*this, name, {-kHalf, 0}); break;
            case TileDirection::Right: WallSprite = AddSprite(*this, name, {kHalf, 0}); break;
            default: WallSprite = AddSprite(*this, name); break;
        }
    } else if (const SpritePtr sprite = ZDSpriteAtlasCache::Instance().GetSpriteAtlas(name)) {
        WallSprite->SetSprite(sprite);
    } else {
        // The atlas has no picture of this name, so the old one goes rather than showing a state
        // the wall has left.
        std::exchange(WallSprite, nullptr)->Node().DestroyNow();
    }
}

Ref<EditTileStashNode> EditTileStashNode::Create(const TileStash& tileStash) {
    auto node = CreateWidget<EditTileStashNode>({}, "EditTileStashNode");
    node->Init(tileStash);
    return node;
}

void EditTileStashNode::Init(const TileStash& tileStash) {
    Stash = tileStash;
    // The size is that of the whole block: a stash 2 wide and 3 high gives 2 by 3 tile sizes. It
    // is set before the type is checked, so a stash without an envelope still has its size, but no
    // picture.
    ContentSize = Vec2(Stash.Width(), Stash.Height()) * LevelConstant::TileSize;
    if (Stash.Type != TileStashType::Envelope) {
        return;
    }
    const std::string name = EditElementRes::GetEnvelopeAlatsName(Stash.Envelope);
    if (!EnvelopeSprite) {
        EnvelopeSprite = AddSprite(*this, name);
    } else {
        EnvelopeSprite->SetAtlasName(name);
    }
    EnvelopeSprite->SetRotation2D(ElementRes::GetEnvelopeAlatsRotation(Stash.Direction));
}

Ref<EditCoverNode> EditCoverNode::Create(std::shared_ptr<TileCover> tileCover) {
    auto node = CreateWidget<EditCoverNode>({}, "EditCoverNode");
    node->Init(std::move(tileCover));
    return node;
}

void EditCoverNode::Init(std::shared_ptr<TileCover> tileCover) {
    // A null cover leaves the node as it was. On a fresh node `Cover` then stays null, and
    // `ReOrder` must not be called.
    if (!tileCover) {
        return;
    }
    Cover = std::move(tileCover);
    ContentSize = Vec2(LevelConstant::TileSize);
    const std::string name = EditElementRes::GetCoverAlatsName(Cover->CoverType, Cover->CoverLevel);
    if (!CoverSprite) {
        CoverSprite = AddSprite(*this, name);
    } else {
        CoverSprite->SetAtlasName(name);
    }
    ReOrder();
}

// Derives the drawing order from the cell. At row 2, column 3 ice and petal get 100 + 5 = 105, so
// the order grows down and to the right; other covers get 100 + 3 - 2 = 101, so it grows up and to
// the right.
void EditCoverNode::ReOrder() {
    constexpr int kBase = 100;
    const auto [row, col] = Cover->Pos;
    const bool isDiagonal = Cover->CoverType == TileCoverType::Ice || Cover->CoverType == TileCoverType::Petal;
    SetOrder(kBase + (isDiagonal ? row + col : col - row));
}

Ref<EditCurtainNode> EditCurtainNode::Create(std::shared_ptr<CurtainData> curtainData) {
    auto node = CreateWidget<EditCurtainNode>({}, "EditCurtainNode");
    // The data is copied into the node first, because the next line moves the pointer away and the
    // label below still reads the height.
    node->Curtain = curtainData;
    node->_curtain = CurtainNode::Create(std::move(curtainData));
    node->_curtain->Node().SetParent(node->Node());
    node->ContentSize = node->_curtain->ContentSize;
    constexpr int kLabelOrder = 710;
    node->_indexText = CreateEditorLabel("", 30, kRed);
    node->_indexText->Node().SetParent(node->Node());
    node->_indexText->SetSortingOrder("CoverLayer", kLabelOrder);
    // Half the curtain's height below the centre is its lower edge, and the number stands 0.39
    // above that. For a height of 2 this is 0.39 minus one whole tile.
    node->_indexText->SetPosition2D({0, 0.39f - static_cast<float>(node->Curtain->Height) * kHalf});
    node->UpdateIndex();
    return node;
}

void EditCurtainNode::UpdateIndex() {
    // The index counts from 0 and the label from 1, so index 0 reads "1".
    _indexText->SetText(std::to_string(Curtain->Index + 1));
}

void EditCurtainNode::UpdateGoalNum() {
    if (_curtain) {
        _curtain->UpdateGoalNum();
    }
}

void EditCurtainNode::OnDestroy() {
    ZDNode::OnDestroy();
    Log::Info("Curtain.OnDestroy");
}

Ref<EditJigsawNode> EditJigsawNode::Create(std::shared_ptr<JigsawData> jigsawData) {
    auto node = CreateWidget<EditJigsawNode>({}, "EditJigsawNode");
    node->Jigsaw = jigsawData;
    node->_jigsaw = JigsawNode::Create(std::move(jigsawData));
    node->_jigsaw->Node().SetParent(node->Node());
    const TileRange bounds = node->Jigsaw->Bounds();
    const Vec2 size = Vec2(bounds.ColCount(), bounds.RowCount()) * LevelConstant::TileSize;
    node->ContentSize = size;
    const TilePos own = node->Jigsaw->Pos();
    constexpr int kLabelOrder = 1000;
    node->_indexText = CreateEditorLabel("", 30, kRed);
    node->_indexText->Node().SetParent(node->Node());
    node->_indexText->SetSortingOrder("CoverLayer", kLabelOrder);
    // The first cell's centre lies half a tile in from the left and top edges of the bounds, and
    // the own cell is counted from there. Rows grow downward while y grows upward, hence the
    // reversed row difference. With bounds of 3 by 2 tiles and the own cell in the second column
    // of the first row, the label lands at x = 0 and half a tile above the centre.
    node->_indexText->SetPosition2D(
        {kHalf - size.x / 2 + static_cast<float>(own.Col - bounds.First.Col) * LevelConstant::TileSize,
         size.y / 2 - kHalf + static_cast<float>(bounds.First.Row - own.Row) * LevelConstant::TileSize});
    node->UpdateIndex();
    return node;
}

void EditJigsawNode::UpdateIndex() {
    _indexText->SetText(std::to_string(Jigsaw->Index + 1));
}

float EditJigsawNode::Opacity() {
    return _jigsaw->Opacity();
}

void EditJigsawNode::SetOpacity(float opacity) {
    // The value goes to the wrapped jigsaw alone, so fading it does not set the number's opacity.
    _jigsaw->SetOpacity(opacity);
}

Ref<EditGravityNode> EditGravityNode::Create(int row, int col, const EditTilePageCfg& tilePageCfg) {
    auto node = CreateCell<EditGravityNode>("EditGravityNode");
    node->Init(row, col, tilePageCfg);
    return node;
}

void EditGravityNode::DrawLine(Vec2 position1, Vec2 position2, float lineWidth, Color color) {
    const Ref<ZDDrawNode> line = ZDDrawNode::Create(lineWidth, color);
    line->Node().SetParent(Node());
    line->DrawLine(position1, position2);
}

void EditGravityNode::DrawQuadBezier(Vec2 position1, Vec2 control, Vec2 position2, float lineWidth, Color color) {
    constexpr int kSegments = 100;
    const Ref<ZDDrawNode> curve = ZDDrawNode::Create(lineWidth, color);
    curve->Node().SetParent(Node());
    curve->DrawQuadBezier(Vec3(position1, 0), Vec3(control, 0), Vec3(position2, 0), kSegments);
}

// Finds out which neighbours drop pieces into this cell and draws a line or curve for each such
// way in, all ending in one arrow tip. Directions are relative to the cell's gravity: up is where
// pieces come from, whichever way that is on the screen. A missing or empty tile gets no arrow.
void EditGravityNode::Init(int row, int col, const EditTilePageCfg& page) {
    const auto tile = page.GetEditTileCfg(row, col);
    if (!tile || tile->IsEmpty()) {
        return;
    }
    using D = TileDirection;
    const TileGravity g = tile->Gravity;
    const TilePos cell{row, col};
    // Walks the steps from this cell, each turned by this cell's own gravity, and returns the
    // gravity found there. A missing or empty cell counts as `None`.
    const auto gravityAt = [&](std::initializer_list<D> steps) {
        TilePos at = cell;
        for (const D step : steps) {
            at = TileConvert::TransformTilePos(g, step, at);
        }
        const auto other = page.GetEditTileCfg(at.Key());
        return other && !other->IsEmpty() ? other->Gravity : TileGravity::None;
    };
    const auto towards = [&](D direction) { return TileConvert::TransformGravity(g, direction); };
    // An entry tile and a tile with `TilePortalEnter` count as fed from above without any
    // neighbour. Otherwise the cell above must fall the same way as this one.
    const bool isFedFromAbove =
        tile->Type == TileType::Enter || tile->TilePortalEnter.has_value() || gravityAt({D::Up}) == g;
    // A side neighbour feeds the cell if its gravity points here. With gravity down, the left
    // neighbour has to fall to the right.
    const bool isFedFromLeft = gravityAt({D::Left}) == towards(D::Right);
    const bool isFedFromRight = gravityAt({D::Right}) == towards(D::Left);

    struct Points {
        Vec2 Tip, Tail, Left, Right, Head1, Head2;
    };
    // The four cases are one arrow turned about the centre, so left and right are seen relative to
    // the fall: for gravity up, the left point is on the right of the screen. Any other gravity
    // puts all points at the centre.
    const Points points = [g] {
        switch (g) {
            case TileGravity::Down:
                return Points{{0, -kHalf}, {0, kHalf}, {-kHalf, 0}, {kHalf, 0}, {-0.1f, -0.38f}, {0.1f, -0.38f}};
            case TileGravity::Left:
                return Points{{-kHalf, 0}, {kHalf, 0}, {0, kHalf}, {0, -kHalf}, {-0.38f, -0.1f}, {-0.38f, 0.1f}};
            case TileGravity::Right:
                return Points{{kHalf, 0}, {-kHalf, 0}, {0, -kHalf}, {0, kHalf}, {0.38f, -0.1f}, {0.38f, 0.1f}};
            case TileGravity::Up:
                return Points{{0, kHalf}, {0, -kHalf}, {kHalf, 0}, {-kHalf, 0}, {-0.1f, 0.38f}, {0.1f, 0.38f}};
            default: return Points{};
        }
    }();
    constexpr float kWidth = 0.04f;
    Color color{1, 1, 0, 1};
    if (isFedFromAbove || isFedFromLeft || isFedFromRight) {
        if (isFedFromAbove) {
            DrawLine(points.Tip, points.Tail, kWidth, color);
        }
        if (isFedFromLeft) {
            // The control point is the cell's centre, so the curve leaves the side squarely and
            // bends into the tip.
            DrawQuadBezier(points.Tip, {}, points.Left, kWidth, color);
        }
        if (isFedFromRight) {
            DrawQuadBezier(points.Tip, {}, points.Right, kWidth, color);
        }
        DrawLine(points.Head1, points.Tip, kWidth, color);
    } else {
        // No direct feed exists here, so the four diagonal cells decide the colour. Each is asked
        // whether it falls into a cell beside this one: with gravity down, an up-left cell that
        // falls down or right is enough to keep the arrow yellow. If none does, it turns red.
        const bool canNoneFeed =
            gravityAt({D::Up, D::Left}) != towards(D::Right) && gravityAt({D::Up, D::Left}) != towards(D::Down) &&
            gravityAt({D::Up, D::Right}) != towards(D::Left) && gravityAt({D::Up, D::Right}) != towards(D::Down) &&
            gravityAt({D::Down, D::Left}) != towards(D::Right) && gravityAt({D::Down, D::Left}) != towards(D::Up) &&
            gravityAt({D::Down, D::Right}) != towards(D::Left) && gravityAt({D::Down, D::Right}) != towards(D::Up);
        if (canNoneFeed) {
            color = kRed;
        }
        DrawLine(points.Tip, points.Tail, kWidth, color);
        DrawLine(points.Head1, points.Tip, kWidth, color);
    }
    // The second barb is common to both branches and comes last, when the colour is settled.
    DrawLine(points.Head2, points.Tip, kWidth, color);
}

}  // namespace LevelEditor
