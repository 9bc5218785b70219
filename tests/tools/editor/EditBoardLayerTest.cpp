/*
 * Checks how the level editor turns a page of level data into nodes and pictures. The tests fill a
 * page with elements, covers, walls and links, have the layer build its nodes from it, and then
 * look at pixels, sprites, labels or node counts. Some change the page after the build and call
 * the layer's update methods, to see that only the right nodes are redrawn. Others build single
 * nodes with no layer, or ask only for sprite names. Nodes taken out may last until the end of the
 * frame, so frames are stepped before nodes are counted.
 */
#include <cmath>

#include "engine/render/Pictures.h"
#include "engine/render/shapes/LineRenderer.h"
#include "host/desktop/Png.h"
#include "host/posix/TemporaryDirectory.h"
#include "tools/editor/EditorTest.h"
#include "tools/editor/ToolsCatalogue.h"
#include "tools/editor/view/EditElementRes.h"
#include "tools/editor/view/EditLinkedNodes.h"
#include "tools/editor/view/EditTilePageLayer.h"

namespace LevelEditor {
namespace {

using enum ElementType;

/// The edited board drawn off screen, from the catalogue that parlow-tools reads.
class EditBoardLayer : public ToolsCatalogue {
protected:
    // The element handed to the page is also returned, so a test can go on to set its colour, lock
    // or parameter. Do that before Draw, so that the build finds it.
    std::shared_ptr<EditElementCfg> Put(ElementType type, TilePos cell, int width = 1, int height = 1) {
        auto element = Element(type, cell, width, height);
        _page->SetEditElementCfg(element);
        return element;
    }

    /// A page with something of every family on it.
    void Furnish() {
        // Only the first entry spells out its type; the braces after it take theirs from it.
        for (const auto& [cell, color] : {std::pair{TilePos{1, 0}, ElementColor::Red}, {{1, 1}, ElementColor::Blue}}) {
            Put(Normal, cell)->SetElementColor(color);
        }
        Put(Box, {2, 0})->SetLock(LockType::Rope_1, 1);
        Put(Safe, {2, 2}, 2, 2);
        Put(Bear, {1, 4});
        Put(SlotMachine, {2, 5})->Param1 = 2;
        Put(MagicHat, {2, 6})->SetEffectType(EffectType::Bomb);
        // Elements with data beyond type, cell and size have their own config class, so they are
        // built here by hand and not through Put.
        auto machine = std::make_shared<EditGoalElementCfg>(4, 6);
        machine->SetElementType(TeslaMachine);
        machine->SetWidth(2);
        machine->SetHeight(2);
        machine->SetInputNum(5);
        _page->SetEditElementCfg(machine);
        auto bar = std::make_shared<EditLineElementCfg>(4, 0);
        bar->SetElementType(CandyBar);
        bar->SetStartEndPos({4, 0}, {4, 3});
        _page->SetEditElementCfg(bar);
        auto column = std::make_shared<EditLineElementCfg>(5, 5);
        column->SetElementType(Column);
        column->SetStartEndPos({5, 5}, {7, 5});
        _page->SetEditElementCfg(column);
        for (const TilePos cell : {TilePos{6, 0}, {6, 1}, {7, 0}, {7, 1}}) {
            Put(Shelf, cell);
        }
        // Putting shelves side by side does not join them; the link is a separate record on the
        // page. These four cells make one shelf of two by two.
        _page->ShelfLinkedCfg.AddLinkedPoints({{6, 0}, {6, 1}, {7, 0}, {7, 1}});
        for (const TilePos cell : {TilePos{6, 3}, {7, 3}, {7, 4}}) {
            Put(ElectricCurrent, cell);
        }
        // The cells are listed in the order of the path, each next to the one before: down from
        // (6, 3) to (7, 3), then right to (7, 4).
        _page->ElectricCurrents.AddUShapeList({{6, 3}, {7, 3}, {7, 4}});
        auto chocolate = Put(Chocolate, {9, 7});
        // The link is kept on both sides: each chocolate holds the cell of the other.
        chocolate->AddLinkedPoint({9, 8});
        Put(Chocolate, {9, 8})->AddLinkedPoint({9, 7});
        _page->GetEditTileCfg(8, 0)->SetTileCover(TileCoverType::Jam, 1);
        _page->GetEditTileCfg(8, 1)->SetTileCover(TileCoverType::Jam, 1);
        _page->GetEditTileCfg(8, 2)->SetTileCover(TileCoverType::Grass, 2);
        _page->GetEditTileCfg(8, 3)->SetTopCover(TileCoverType::Ice, 1);
        _page->GetEditTileCfg(9, 4)->SetTileWall(TileWallType::Wall, 1, TileDirection::Up);
        // A second wall on the same tile, to have one lying and one standing.
        _page->GetEditTileCfg(9, 4)->SetTileWall(TileWallType::Wall, 1, TileDirection::Right);
        _page->GetEditTileCfg(9, 0)->SetTileStash(TileStash{.Pos = {9, 0}, .Envelope = EnvelopeType::Rectangle_1});
        _page->CreateNewTile({10, 8}, TileType::Exit);
        _page->GetEditTileCfg(0, 8)->SetProtected(true);
        // This leaves the hole in which DrawsEveryFamilyOfAPage expects to find nothing drawn.
        _page->RemoveTile({5, 8});
        _page->GetEditTileCfg(3, 8)->SetTileGravity(TileGravity::Right);
        const TilePortal portal{{7, 7}, {9, 6}};
        // One portal value describes both ends, and it is set on each of the two tiles, as exit on
        // (7, 7) and as entry on (9, 6).
        _page->GetEditTileCfg(7, 7)->SetTilePortalExit(portal);
        _page->GetEditTileCfg(9, 6)->SetTilePortalEnter(portal);
        auto generator = _page->CreateTileGeneratorCfg(0, {ElementColor::Red, ElementColor::Blue});
        generator->AddSpecialElementOdds(SpecialElementType::EffectBomb);
        generator->SetInvisibility(false);
        _page->AddConveyorCfg(std::make_shared<EditConveyorCfg>(std::vector<TilePos>{{10, 0}, {10, 3}}, false));
        _page->AddScarfCfg(ScarfCfg({10, 5}, {10, 7}));
        _page->AddJigsawCfg(JigsawCfg(TileRange::Block({0, 2}, 2, 1).ByColumn(), 0));
        _page->AddCurtainCfg({.Pos = {0, 4}, .Width = 3, .Height = 1}, GoalType::Box);
    }

    void Draw() {
        Screen::Resize(1080, 1440);
        // 1440 pixels over twice 7.2 units make 100 pixels a unit.
        _camera->OrthographicSize = 7.2f;
        // The nodes are built from the page as it is now, so a test furnishes the page first.
        _layer->Init(_page, EditTilePageLayer::DefaultContentSize());
        Step(2);
    }

    /// Where the boards are drawn: a folder of this test's own, which goes with it.
    std::string ShotFile(const std::string& name) const { return _shots.Path() + "/" + name; }

    std::shared_ptr<EditTilePageCfg> _page = std::make_shared<EditTilePageCfg>();
    const Host::TemporaryDirectory _shots;
    // The base class is constructed before this member, so its set-up is done by the time the
    // layer is created.
    Ref<EditTilePageLayer> _layer = GameObject::Create("TilePageLayer")->Add<EditTilePageLayer>();
};

TEST_F(EditBoardLayer, DrawsEveryFamilyOfAPage) {
    Furnish();
    Draw();
    const Bitmap frame = Shoot();
    Host::WritePng(ShotFile("EditedBoard.png"), frame);
    const Vec2 size = EditTilePageLayer::DefaultContentSize();
    // The sample is taken 0.3 units to the side of the tile's position. A colour of 0 means that
    // nothing was drawn there.
    EXPECT_EQ(ColorAt(frame, TilePos::GetTilePosition({5, 8}, size) + Vec2(0.3f, 0)), 0u) << "the hole";
    // A tile background is drawn on every tile, and the grid over them.
    EXPECT_NE(ColorAt(frame, TilePos::GetTilePosition({0, 0}, size) + Vec2(0.3f, 0.3f)), 0u);
    const auto node = _layer->GetEditElementNodeAt(2, 2);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->GetElementCfg()->Type, Safe);
    // A large element has its node at the cell it was put in. The Safe is two by two from (2, 2),
    // and its far cell (3, 3) answers with no node.
    EXPECT_FALSE(_layer->GetEditElementNodeAt(3, 3));
    // The machine is two cells wide and two high, yet counts once.
    EXPECT_EQ(_layer->GetElementNodeCount(TeslaMachine), 1);
    // The jigsaw was laid over a block of two by one, which is two cells.
    EXPECT_EQ(_layer->JigsawNodes().size(), 2u);

    // The developer's marks and the gravity layer, over the same board.
    _layer->SetGravityShow(true);
    _layer->UpdateGuideTouchTiles({{1, 0}, {1, 1}});
    _layer->UpdateGuideMaskTiles({{2, 0}});
    _layer->UpdateAddPoints({{3, 0}, {3, 3}, {5, 3}});
    Step(2);
    Host::WritePng(ShotFile("EditedBoardMarks.png"), Shoot());
}

/// A line of `type` from `start` to `end`.
std::shared_ptr<EditLineElementCfg> Line(ElementType type, TilePos start, TilePos end) {
    // The start is given twice, as the cell of the element and as the first end of the line. The
    // direction follows from the two ends: (5, 4) to (3, 4) goes to a lower row and so is Up, as
    // the candy bar test asserts.
    auto line = std::make_shared<EditLineElementCfg>(start.Row, start.Col);
    line->SetElementType(type);
    line->SetStartEndPos(start, end);
    return line;
}

TEST_F(EditBoardLayer, LaysACandyBarWithThePicturesOfItsWay) {
    struct Case {
        TilePos end;
        TileDirection way;
        const char* candy;
        Vec2 size;
        float rotation;
        const char* machine;
    };
    // A bar of three cells from (5, 4).
    for (const auto& [end, way, candy, size, rotation, machine] : {
             // The long side, 2.37, lies along x for Right and Left and along y for Up and Down.
             // Left shares the pictures of Right and differs by the half turn, while Up and Down
             // have pictures of their own.
             Case{{5, 6}, TileDirection::Right, "Candy", {2.37f, 1.02f}, 0, "EditElements-CandyMachine-1"},
             Case{{3, 4}, TileDirection::Up, "CandyToUp", {1.01f, 2.37f}, 90, "EditElements-CandyMachine-3"},
             Case{{5, 2}, TileDirection::Left, "Candy", {2.37f, 1.02f}, 180, "EditElements-CandyMachine-1"},
             Case{{7, 4}, TileDirection::Down, "CandyToDown", {1.01f, 2.37f}, -90, "EditElements-CandyMachine-2"},
         }) {
        SCOPED_TRACE(candy + std::string(" ") + std::to_string(rotation));
        const auto bar = Line(CandyBar, {5, 4}, end);
        ASSERT_EQ(bar->Direction, way);
        // The node is made and filled without the layer, so nothing but the line decides how it
        // looks.
        Ref<EditElementCandyBarNode> node = EditElementCandyBarNode::Create();
        node->Init(bar);
        // Angles are compared within one full turn: -90 and 270 both come out as 270, so either
        // way of writing the same turn passes.
        EXPECT_FLOAT_EQ(std::fmod(node->Rotation2D() + 360, 360), std::fmod(rotation + 360, 360));
        const Ref<GameObject> image = node->Node().Find(std::string("Container/Animation/LongCandy/") + candy);
        ASSERT_TRUE(image);
        EXPECT_TRUE(image->IsActiveSelf());
        EXPECT_NEAR(image->Get<SpriteRenderer>()->Size().x, size.x, 1e-4);
        EXPECT_NEAR(image->Get<SpriteRenderer>()->Size().y, size.y, 1e-4);
        const Ref<GameObject> machineImage = node->Node().Find("Container/Machine");
        ASSERT_TRUE(machineImage);
        EXPECT_EQ(machineImage->Get<SpriteRenderer>()->GetSprite()->name, machine);
        // Laid leftwards the node is turned half round: the machine is turned over with the candy, so that it
        // does not stand on its head.
        EXPECT_EQ(machineImage->LocalRotation().x, way == TileDirection::Left ? 180 : 0);
        // No frame is stepped in this loop, so the node is destroyed at once and does not wait for
        // a frame to end.
        node->Node().DestroyNow();
    }
}

TEST_F(EditBoardLayer, LaysAColumnWithTheBodyOfItsWay) {
    struct Case {
        TilePos end;
        const char* body;
        Vec2 size;
        float turn;
        Vec3 scale;
        float rotation;
    };
    // A column of two cells from (5, 4).
    for (const auto& [end, body, size, turn, scale, rotation] : {
             // The turn is that of the body inside the node, and the rotation is that of the node
             // itself. For the column going down, the node's -90 and the body's 90 cancel out, so
             // the body needs no mirroring. Left has the picture of Right, with the node turned by
             // 180 and the body flipped in y as well.
             Case{{5, 5}, "ColumnRow", {1.57f, 1.2f}, 0, {-1, 1, 1}, 0},
             Case{{4, 4}, "ColumnCol", {1.2f, 1.57f}, 90, {-1, 1, 1}, 90},
             Case{{5, 3}, "ColumnRow", {1.57f, 1.2f}, 0, {-1, -1, 1}, 180},
             Case{{6, 4}, "ColumnCol", {1.2f, 1.57f}, 90, {1, 1, 1}, -90},
         }) {
        SCOPED_TRACE(body + std::string(" ") + std::to_string(rotation));
        Ref<EditElementColumnNode> node = EditElementColumnNode::Create();
        node->Init(Line(Column, {5, 4}, end));
        EXPECT_FLOAT_EQ(std::fmod(node->Rotation2D() + 360, 360), std::fmod(rotation + 360, 360));
        const Ref<GameObject> image = node->Node().Find(std::string("Container/Animation/Columnroot/") + body);
        ASSERT_TRUE(image);
        // Asked with no direction, the node gives the renderer that Init settled on, which has to
        // be the image found by its path.
        EXPECT_EQ(node->GetBodyRenderer(TileDirection::None), image->Get<SpriteRenderer>()) << "the body is kept";
        EXPECT_TRUE(image->IsActiveSelf());
        EXPECT_NEAR(image->Get<SpriteRenderer>()->Size().x, size.x, 1e-4);
        EXPECT_NEAR(image->Get<SpriteRenderer>()->Size().y, size.y, 1e-4);
        EXPECT_EQ(image->LocalRotation().z, turn);
        EXPECT_EQ(image->LocalScale(), scale);
        node->Node().DestroyNow();
    }
}

TEST_F(EditBoardLayer, LabelsWhatItsPictureDoesNotSay) {
    Put(Normal, {0, 0});
    Put(None, {0, 1});
    Put(MagicHat, {0, 2})->Param1 = 3;
    Put(SlotMachine, {0, 3})->Param1 = 2;
    Put(Box, {3, 5});
    Draw();
    // Gathers the texts under the node in row 0 of a column. The whole list is compared, so a
    // label too many fails as well as a wrong one.
    const auto text = [&](int col) {
        std::vector<std::string> texts;
        for (const auto& mesh : _layer->GetEditElementNodeAt(0, col)->Node().GetAllInChildren<ZDTextMesh>()) {
            texts.push_back(mesh->GetText());
        }
        return texts;
    };
    // No colour was set on this piece, and the label says "random". The next ones say "empty",
    // "group 3" and "rule 2", the numbers being each element's Param1.
    EXPECT_EQ(text(0), std::vector<std::string>{"随机"});
    EXPECT_EQ(text(1), std::vector<std::string>{"空"});
    EXPECT_EQ(text(2), std::vector<std::string>{"组3"});
    EXPECT_EQ(text(3), std::vector<std::string>{"规则2"});
    _page->SlotMachineCfgs.emplace(5, SlotMachineCfg{});
    _page->SlotMachineCfgs.emplace(2, SlotMachineCfg{});
    // Removing a rule that the machine does not use must leave its label alone.
    _page->RemoveSlotRule(5);
    EXPECT_EQ(text(3), std::vector<std::string>{"规则2"});
    _page->RemoveSlotRule(2);
    // With its own rule 2 gone the machine is labelled "default". The test calls no update on the
    // layer, so the change has to reach the label through the page.
    EXPECT_EQ(text(3), std::vector<std::string>{"默认"});
}

TEST_F(EditBoardLayer, ShelvesAndCurrentsFitTheirNeighbours) {
    for (const TilePos cell : {TilePos{0, 0}, {0, 1}, {1, 0}, {1, 1}, {3, 0}, {3, 1}}) {
        Put(Shelf, cell);
    }
    _page->ShelfLinkedCfg.AddLinkedPoints({{0, 0}, {0, 1}, {1, 0}, {1, 1}});
    _page->ShelfLinkedCfg.AddLinkedPoints({{3, 0}, {3, 1}});
    // This shelf is linked to nothing and shows the plain corners.
    Put(Shelf, {5, 0});
    Draw();
    const auto quarters = [&](int row, int col) {
        const auto shelf = _layer->GetEditElementNodeAt(row, col).As<EditElementShelfNode>();
        using D = TileDirection;
        // A shelf is drawn in four quarters, and each picks its picture by the neighbours it is
        // joined to. The order here is up left, up right, down left, down right.
        return std::array{shelf->BlockIndex(D::UpLeft), shelf->BlockIndex(D::UpRight), shelf->BlockIndex(D::DownLeft),
                          shelf->BlockIndex(D::DownRight)};
    };
    EXPECT_EQ(quarters(5, 0), (std::array{1, 2, 3, 4}));
    // Joined on the right, only the right quarters change against the lone shelf: 2 becomes 5 and
    // 4 becomes 6. Its partner at (3, 1) has the same 5 and 6 on its left.
    EXPECT_EQ(quarters(3, 0), (std::array{1, 5, 3, 6}));
    EXPECT_EQ(quarters(3, 1), (std::array{5, 2, 6, 4}));
    // In a block of two by two the top left shelf keeps its outer corner 1, has the 5 of a
    // sideways join and 7 for the join below, and 13 in the quarter that faces the middle of the
    // block.
    EXPECT_EQ(quarters(0, 0), (std::array{1, 5, 7, 13}));
}

TEST_F(EditBoardLayer, ABuildAgainKeepsItsGridAndDrawsEachThingOnce) {
    Put(Box, {3, 3}, 2, 2);
    _page->GetEditTileCfg(3, 4)->SetTileWall(TileWallType::Wall, 1, TileDirection::Right);
    Draw();
    // The second build on the same layer. What the first one made must be replaced, not added to.
    _layer->Init(_page, EditTilePageLayer::DefaultContentSize());
    Step(1);  // What the build took out goes at the end of the frame.
    const auto named = [&](std::string_view name) {
        return std::ranges::count_if(_layer->Node().Children(),
                                     [&](const auto& child) { return child->Name() == name; });
    };
    EXPECT_EQ(named("TileLines"), 1);
    // One line more than there are cells each way: 12 lines bound 11 cells, and 10 bound 9.
    EXPECT_EQ(_layer->Node().Find("TileLines")->ChildCount(), 12 + 10);
    EXPECT_EQ(_layer->Node().Find("DebugLayer")->ChildCount(), 2);  // "TargetPoints" and "TileInfos"
    // (3, 4) is covered by the box put at (3, 3). Updating a covered cell must not give it a node
    // of its own, nor take away the node of the box.
    _layer->UpdateElementNode(3, 4);
    EXPECT_FALSE(_layer->GetEditElementNodeAt(3, 4));
    EXPECT_TRUE(_layer->GetEditElementNodeAt(3, 3));
    // The right wall of (3, 4) is the left wall of (3, 5): one node, which either cell redraws.
    EXPECT_EQ(_layer->Node().Find("TileWalls")->ChildCount(), 1);
    // The same wall, redrawn from the other side. A second node would show if the layer kept walls
    // by cell and side without matching the two.
    _layer->UpdateTileWall(3, 5, TileDirection::Left);
    Step(1);
    EXPECT_EQ(_layer->Node().Find("TileWalls")->ChildCount(), 1);
}

// A cover that joins its neighbours redraws in place when its level changes; any other is drawn anew, since a plain
// cover's picture is chosen once, by its type and level.
TEST_F(EditBoardLayer, ACoverOfANewLevelIsRedrawnInPlaceOnlyWhereItJoins) {
    struct Case {
        TileCoverType Type;
        bool IsTop, KeepsNode;
    };
    for (const auto& [type, isTop, keepsNode] : {Case{TileCoverType::Carpet, false, true},
                                                 {TileCoverType::Grass, false, false},
                                                 {TileCoverType::Ice, true, true},
                                                 {TileCoverType::Grass, true, false}}) {
        SCOPED_TRACE(fmt::format("{} {}", EnumName(type), isTop ? "top cover" : "cover"));
        const auto tile = _page->GetEditTileCfg(3, 3);
        const auto cover = [&](int level) { isTop ? tile->SetTopCover(type, level) : tile->SetTileCover(type, level); };
        cover(1);
        // Each case builds the layer again. The frames stepped in Draw also clear away the nodes
        // of the case before, so the first child is the cover of this case.
        Draw();
        const char* container = isTop ? "TopCovers" : "TileCovers";
        const Ref<GameObject> before = _layer->Node().Find(container)->Children().at(0);
        cover(2);
        // The two kinds of cover have their own update methods and containers, so the method has
        // to match the container looked into.
        isTop ? _layer->UpdateTopCover(3, 3) : _layer->UpdateTileCover(3, 3);
        Step(1);
        const auto after = _layer->Node().Find(container)->Children();
        ASSERT_EQ(after.size(), 1u);
        // The handles are compared, not the pictures: equal means that the same node was kept and
        // redrawn.
        EXPECT_EQ(after[0] == before, keepsNode);
        // The tile is left bare, so that no cover of one case is there in the next.
        isTop ? tile->SetTopCover(TileCoverType::None, 0) : tile->SetTileCover(TileCoverType::None, 0);
    }
}

// How pieces reach a tile shows in its arrow: the strokes that the arrow draws, and their colour.
TEST_F(EditBoardLayer, GravityArrowsShowWherePiecesComeFrom) {
    for (const TilePos cell : TileRange::Block({}, EditTilePageCfg::kDefaultCols, EditTilePageCfg::kDefaultRows)) {
        // Row 0 stays whole, and below it only the block of rows 4 to 6 and columns 3 to 5. The
        // gap in rows 1 to 3 cuts the block off from the entry row.
        if (cell.Row > 0 && (cell.Row < 4 || cell.Row > 6 || cell.Col < 3 || cell.Col > 5)) {
            _page->RemoveTile(cell);
        }
    }
    _page->GetEditTileCfg(4, 3)->SetTileGravity(TileGravity::Right);  // feeds (4, 4) from its left
    _page->GetEditTileCfg(6, 5)->SetTileGravity(TileGravity::Up);
    const auto strokes = [](int row, int col, const EditTilePageCfg& page) {
        const Ref<EditGravityNode> arrow = EditGravityNode::Create(row, col, page);
        std::vector<std::pair<size_t, uint32_t>> drawn;
        for (const auto& line : arrow->Node().GetAllInChildren<LineRenderer>()) {
            const Color color = line->StartColor;
            // A line is noted as 3 when it has more than two points, a curve, and as 2 when it is
            // straight. The colour is reduced to whether it has any red and any green, so a shade
            // of yellow still reads 0xFFFF00; blue is left out.
            drawn.emplace_back(line->Positions.size() > 2 ? 3 : 2,
                               (color.r > 0 ? 0xFF0000u : 0) | (color.g > 0 ? 0xFF00u : 0));
        }
        arrow->Node().Destroy();
        return drawn;
    };
    using Strokes = std::vector<std::pair<size_t, uint32_t>>;
    constexpr uint32_t kYellow = 0xFFFF00;
    constexpr uint32_t kRed = 0xFF0000;
    // An entry tile is fed from above: shaft and two barbs.
    EXPECT_EQ(strokes(0, 4, *_page), (Strokes{{2, kYellow}, {2, kYellow}, {2, kYellow}}));
    // Below a gap, fed by nothing: a red arrow.
    EXPECT_EQ(strokes(4, 5, *_page), (Strokes{{2, kRed}, {2, kRed}, {2, kRed}}));
    // Fed from the left by a tile that falls right: a curve and the two barbs.
    EXPECT_EQ(strokes(4, 4, *_page), (Strokes{{3, kYellow}, {2, kYellow}, {2, kYellow}}));
    // (2, 2) is in the gap, and a cell without a tile has no arrow.
    EXPECT_TRUE(strokes(2, 2, *_page).empty());
}

TEST_F(EditBoardLayer, NamesTheEditorsSprites) {
    // Each pair holds the name made and the name expected. Numbers in a name come from the enum
    // and the level: Green at level 3 gives "2_3". An empty name means there is no picture to ask
    // for, as for a random colour.
    const std::pair<std::string, std::string> cases[] = {
        {EditElementRes::GetNormalElementAlatsName(ElementColor::Blue), "NewEditElements-Normal_4"},
        {EditElementRes::GetNormalElementAlatsName(ElementColor::Random), ""},
        {EditElementRes::GetColoredBoxAlatsName(ElementColor::Green, 3), "NewEditElements-ColoredBox-2_3"},
        {EditElementRes::GetCatHouseAlatsName(HideType::Hided, 2), "EditElements-CatHouse-2_2"},
        {EditElementRes::GetCatHouseAlatsName(HideType::None, 2), "EditElements-CatHouse-1_2"},
        {EditElementRes::GetRingBoxAlatsName_2(1), "EditElements-RingBox_1_2"},
        {EditElementRes::GetRingBoxAlatsName_1(3), "EditElements-RingBox_3"},
        {EditElementRes::GetCarpetRollAlatsName(2, TileDirection::Left), "EditElements-CarpetRoll-2_2"},
        {EditElementRes::GetCarpetRollAlatsName(1, TileDirection::Up), "EditElements-CarpetRoll-1_1"},
        {EditElementRes::GetElementLockAlatsName(LockType::Rope_2, 3), "EditElements-Lock_2_3"},
        {EditElementRes::GetElementLockAlatsName(LockType::Ice, 2), "EditElements-IceLock-2"},
        {EditElementRes::GetCoverAlatsName(TileCoverType::Grass, 3), "NewEditElements-Grass-3"},
        {EditElementRes::GetCoverAlatsName(TileCoverType::Ice, 1), "EditElements-Hay_1"},
        {EditElementRes::GetCoverAlatsName(TileCoverType::Wall, 1), ""},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(name, expected);
    }
    // Every name that an element, lock, cover, wall or envelope can ask for is a picture of the tools' catalogue.
    for (int type = ToInt(Normal); type <= ToInt(TeslaMachine); ++type) {
        // The loop runs over the numeric values of the enum, so a type placed after TeslaMachine
        // is not reached until the bound is moved.
        for (int level = 1; level <= 2; ++level) {
            ElementCfg element(static_cast<ElementType>(type), level);
            // Colour, effect and direction are all filled in, as the name of some types is made
            // from them.
            element.Color = ElementColor::Red;
            element.Effect = EffectType::Row;
            element.Direction = TileDirection::Up;
            const std::string name = EditElementRes::GetElementAlatsName(&element);
            // A type may have no name, but a name that is given has to be found. The message shows
            // which one was not.
            EXPECT_TRUE(name.empty() || Pictures::Find(name)) << name;
        }
    }
}

}  // namespace
}  // namespace LevelEditor
