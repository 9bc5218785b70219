#pragma once

#include "framework/widgets/drawing/ZDDrawNode.h"
#include "framework/widgets/pictures/ZDSprite.h"
#include "framework/widgets/text/ZDTextMesh.h"
#include "match3/model/levelfile/TileCfg.h"
#include "match3/model/levelfile/features/CurtainCfg.h"
#include "match3/model/levelfile/features/JigsawCfg.h"

namespace Game {
class CurtainNode;
class JigsawNode;
}  // namespace Game

namespace LevelEditor {

using namespace Zendal3D;
using namespace Game;
class EditTilePageCfg;

/// The ground of one tile, red while the tile is protected.
class EditTileBGNode final : public ZDNode {
public:
    static Ref<EditTileBGNode> Create();
    void Init(const TileCfg& tileCfg);
    void Reload(const TileCfg& tileCfg);

private:
    TileCfg _tileCfg;
    Ref<ZDSprite> _tileBGSprite;
};

/// The mark of an exit tile, which points the way pieces fall there.
class EditTileExitNode final : public ZDNode {
public:
    static Ref<EditTileExitNode> Create(TilePos tilePos, TileGravity tileGravity);
    void Init(TilePos tilePos, TileGravity tileGravity);
    TilePos Pos;
    int Row() const { return Pos.Row; }
    int Col() const { return Pos.Col; }
    int Key() const { return Pos.Key(); }
};

/// Where pieces go into a portal.
class EditPortalEnterNode final : public ZDNode {
public:
    static Ref<EditPortalEnterNode> Create(const TilePortal& tilePortal, TileGravity tileGravity);
    void Init(const TilePortal& tilePortal, TileGravity tileGravity);
    TilePortal Portal;
    int Row() const { return Portal.TilePosEnter.Row; }
    int Col() const { return Portal.TilePosEnter.Col; }
    int Key() const { return Portal.TilePosEnter.Key(); }
};

/// Where pieces come out of a portal.
class EditPortalExitNode final : public ZDNode {
public:
    static Ref<EditPortalExitNode> Create(const TilePortal& tilePortal, TileGravity tileGravity);
    void Init(const TilePortal& tilePortal, TileGravity tileGravity);
    TilePortal Portal;
    int Row() const { return Portal.TilePosExit.Row; }
    int Col() const { return Portal.TilePosExit.Col; }
    int Key() const { return Portal.TilePosExit.Key(); }
};

/// A wall on one side of its cell.
class EditTileWallNode final : public ZDNode {
public:
    static Ref<EditTileWallNode> Create(std::shared_ptr<TileWall> tileWall);
    void Init(std::shared_ptr<TileWall> tileWall);
    /// Shows the wall as it now is; a wall that is no more takes its picture away.
    void UpdateWallSprite();
    TileDirection Direction() const { return Wall->Direction; }

    std::shared_ptr<TileWall> Wall;
    Ref<ZDSprite> WallSprite;
};

/// An envelope hidden under a block of cells.
class EditTileStashNode final : public ZDNode {
public:
    static Ref<EditTileStashNode> Create(const TileStash& tileStash);
    void Init(const TileStash& tileStash);
    void Destory() { Node().Destroy(); }

    TileStash Stash;
    Ref<ZDSprite> EnvelopeSprite;
};

/// A cover's editor picture. The board layer draws covers with the game's own nodes; this is for the menus.
class EditCoverNode final : public ZDNode {
public:
    static Ref<EditCoverNode> Create(std::shared_ptr<TileCover> tileCover);
    void Init(std::shared_ptr<TileCover> tileCover);
    void ReOrder();

    std::shared_ptr<TileCover> Cover;
    Ref<ZDSprite> CoverSprite;
};

/// The game's curtain, with its number among the curtains that collect the same.
class EditCurtainNode final : public ZDNode {
public:
    static Ref<EditCurtainNode> Create(std::shared_ptr<CurtainData> curtainData);
    void UpdateIndex();
    /// Shows the number of pieces that opens the curtain again, after it was typed.
    void UpdateGoalNum();
    /// A curtain stays as it is whatever the layer shows.
    void SetOpacity(float opacity) override {}
    std::shared_ptr<CurtainData> Curtain;

private:
    void OnDestroy() override;
    Ref<CurtainNode> _curtain;
    Ref<ZDTextMesh> _indexText;
};

/// The game's jigsaw, with its number on its own cell.
class EditJigsawNode final : public ZDNode {
public:
    static Ref<EditJigsawNode> Create(std::shared_ptr<JigsawData> jigsawData);
    void UpdateIndex();
    /// The opacity of the jigsaw drawn, which is what the layer fades.
    float Opacity() override;
    void SetOpacity(float opacity) override;
    std::shared_ptr<JigsawData> Jigsaw;

private:
    Ref<JigsawNode> _jigsaw;
    Ref<ZDTextMesh> _indexText;
};

/// The arrow of one cell that shows how pieces fall through it, and from where they come: yellow where they can
/// arrive, red where nothing can feed the cell.
class EditGravityNode final : public ZDNode {
public:
    static Ref<EditGravityNode> Create(int row, int col, const EditTilePageCfg& tilePageCfg);
    void DrawLine(Vec2 position1, Vec2 position2, float lineWidth, Color color);
    void DrawQuadBezier(Vec2 position1, Vec2 control, Vec2 position2, float lineWidth, Color color);

private:
    void Init(int row, int col, const EditTilePageCfg& page);
};

/// A label in the editor's type.
Ref<ZDTextMesh> CreateEditorLabel(std::string text, int fontSize, Color color);

}  // namespace LevelEditor
