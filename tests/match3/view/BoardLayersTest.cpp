/*
 * Builds the tile and cover layers from a level's page config and checks how covers join, which
 * quarters a belt takes and what a crowded board draws. A test edits _cfg first, then calls Build,
 * which makes the page and hands it to both layers. A change made to the page after that needs an
 * explicit update of the cover. The belt test works on bare configs and skips Build.
 */
#include "engine/render/RegisterRendering.h"
#include "framework/widgets/animation/MotionComponents.h"
#include "match3/model/levelfile/LevelCfg.h"
#include "match3/view/covers/CoverLayer.h"
#include "match3/view/covers/JoinedCoverNode.h"
#include "match3/view/tiles/ConveyorNode.h"
#include "match3/view/tiles/TileLayer.h"
#include "support/DrawingTest.h"

namespace Game {
namespace {

using Quarters = std::array<int, 4>;

/// A full page, which a test changes before it builds the two layers.
class BoardLayers : public DrawingTest {
protected:
    // Types from Ice onwards go to TopCover and earlier ones to Cover, so this relies on the order
    // of TileCoverType. A second cover in the same slot of a cell replaces the first.
    void Cover(TileRange cells, TileCoverType type, int level = 1) {
        for (const TilePos cell : cells) {
            TileCfg& tile = _cfg->TileCfgs.at(cell);
            (type >= TileCoverType::Ice ? tile.TopCover : tile.Cover) = std::make_shared<TileCover>(type, level, cell);
        }
    }

    void Build() {
        RegisterRendering();
        RegisterMotion();
        _page = std::make_shared<TilePage>(_cfg, _level);
        _tiles->Init(_page);
        _covers->Init(_page);
        // A half height of 7.8 gives 15.6 units over 1560 pixels, or 100 pixels to a unit.
        Screen::Resize(1160, 1560);
        _camera->OrthographicSize = 7.8f;
    }

    static Quarters PiecesOf(const Ref<CoverNode>& node) { return node.As<JoinedCoverNode>()->PieceIndices(); }

    // Members are initialised in the order they are declared, so _level has to stay above _cfg,
    // which is taken from it.
    std::shared_ptr<LevelCfg> _level = std::make_shared<LevelCfg>(1);
    std::shared_ptr<TilePageCfg> _cfg = _level->CurrentTilePageCfg();
    std::shared_ptr<TilePage> _page;
    Ref<TileLayer> _tiles = GameObject::Create("TileLayer")->Add<TileLayer>();
    Ref<CoverLayer> _covers = GameObject::Create("CoverLayer")->Add<CoverLayer>();
};

TEST_F(BoardLayers, CoversJoinAndOpenWhenANeighbourStartsToBreak) {
    Cover(TileRange::Around({2, 2}, 1), TileCoverType::Ice);
    Cover(TileRange::Around({6, 6}, 0), TileCoverType::Jam);
    Build();
    EXPECT_EQ(PiecesOf(_covers->GetTopCoverNode({2, 2})), (Quarters{0, 0, 0, 9}));
    EXPECT_EQ(PiecesOf(_tiles->GetTileCoverNode({6, 6})), (Quarters{1, 4, 10, 13}));
    // This cell touches {2, 2} only at a corner, so just the first quarter changes, from 0 to 11.
    _page->GetTopCover({1, 1})->Status = MatchStatus::Matching;
    _covers->UpdateTopCover({2, 2});
    EXPECT_EQ(PiecesOf(_covers->GetTopCoverNode({2, 2})), (Quarters{11, 0, 0, 9}));
}

TEST_F(BoardLayers, BeltsChooseTheirQuartersByTheWayTheyRun) {
    const ConveyorCfg bend({{0, 0}, {2, 0}, {2, 2}}, false);
    EXPECT_EQ(ConveyorNode::ChooseQuarters(bend, 0), (Quarters{1, 2, 7, 8}));
    EXPECT_EQ(ConveyorNode::ChooseQuarters(bend, 1), (Quarters{7, 8, 7, 0}));
    EXPECT_EQ(ConveyorNode::ChooseQuarters(bend, 2), (Quarters{7, 13, 3, 6}));
    // Four cells clockwise, with the flag set because the last leads back to the first; the bend
    // above is an open path.
    const ConveyorCfg ring({{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true);
    EXPECT_EQ(ConveyorNode::ChooseQuarters(ring, 0), (Quarters{1, 5, 7, 15}));
    EXPECT_EQ(ConveyorNode::ChooseQuarters(ring, 2), (Quarters{17, 8, 6, 4}));
}

TEST_F(BoardLayers, EveryFeatureHasItsPicturesAndAHoleIsFramed) {
    for (const TilePos hole : {TilePos{0, 0}, {0, 8}, {1, 8}, {5, 4}, {10, 3}, {10, 4}}) {
        _cfg->TileCfgs.erase(hole);
        // The element goes along with its tile, so that none is left standing on a hole.
        _cfg->ElementCfgs.erase(hole);
    }
    int row = 1;
    for (const TileCoverType type :
         {TileCoverType::Carpet, TileCoverType::Jam, TileCoverType::Ice, TileCoverType::Wall}) {
        // As row runs through 1, 3, 5 and 7, the corners are {1, 0}, {1, 5}, {4, 0} and {4, 5}.
        const TilePos corner{row < 4 ? 1 : 4, row % 4 == 1 ? 0 : 5};
        Cover(TileRange::Block(corner, 3, 2), type);
        // Together with the 3 by 2 block this makes an L of 7 cells, so the joined cover has an
        // inner corner as well as outer ones.
        Cover(TileRange::Block(corner, 1, 3), type);
        row += 2;
    }
    for (int level = 1; level <= 3; ++level) {
        Cover(TileRange::Around({7, level}, 0), TileCoverType::Grass, level);
    }
    Cover(TileRange::Around({7, 4}, 0), TileCoverType::Petal);
    _cfg->ConveyorCfgs.push_back({{{8, 6}, {10, 6}, {10, 8}, {7, 8}}, false});
    _cfg->TileCfgs.at({8, 0}).Stash = TileStash{.Pos = {8, 0}, .Envelope = EnvelopeType::Rectangle_2};
    _cfg->TileCfgs.at({8, 4}).SetTileWall(
        TileDirection::Down, std::make_shared<TileWall>(TileWallType::Wall, 1, TileDirection::Down, TilePos{8, 4}));
    _cfg->TileCfgs.at({6, 3}).TilePortalEnter = _cfg->TileCfgs.at({4, 3}).TilePortalExit = TilePortal{{4, 3}, {6, 3}};
    _cfg->TileCfgs.at({10, 1}).Type = TileType::Exit;
    // A reference to the stored entry, so the settings below reach the config. Its key, 1, is the
    // ID given to the tile at {0, 4}.
    TileGeneratorCfg& generator = _cfg->TileGeneratorCfgs[1] = {1, _level->ElementColors};
    generator.Invisibility = false;
    generator.SpecialElementOddsCfg = {{SpecialElementType::Bear}, {SpecialElementType::Walnut}};
    _cfg->TileCfgs.at({0, 4}).TileGeneratorID = 1;
    Build();
    _covers->GetTileGeneratorNode({0, 4})->RunSpawnAction();
    Step(30);

    // The wall was set on the lower side of {8, 4} and is found here as the upper side of the cell
    // below.
    EXPECT_TRUE(_covers->GetTileWallNode({9, 4}, TileDirection::Up));
    // The stash was placed at {8, 0}; finding it from {9, 2} shows that it answers for the other
    // cells it covers.
    EXPECT_TRUE(_tiles->GetTileStashNode({9, 2}));
    const Bitmap frame = Shoot();
    const Vec2 hole = _tiles->GetTilePosition({5, 4});
    EXPECT_EQ(ColorAt(frame, hole), 0u);
    EXPECT_GT(ColorAt(frame, hole + Vec2(0.49f, 0)), 0xF00000u) << "the frame is gold";
    // The whole board has to go out in one batch, so a picture that cannot share it raises this
    // count.
    EXPECT_EQ(Global<FrameRenderer>().DrawCalls(), 1);
}

}  // namespace
}  // namespace Game
