#include "host/standins/PhoneStandIn.h"
#include "tools/editor/EditorTest.h"
#include "tools/editor/ToolsCatalogue.h"
#include "tools/editor/scene/panels/LevelPageLayer.h"

namespace LevelEditor {
namespace {

using enum ElementType;

/// The page panel over a bare page, drawn from the catalogue that parlow-tools reads.
class LevelPagePanel : public ToolsCatalogue {
protected:
    LevelPagePanel() {
        ports.Provide<PhonePort>(_phone);
        const Ref<GameObject> panel = GameObject::Create("LevelPageLayer");
        GameObject::Create("TilePageLayer")->SetParent(*panel);
        _panel = panel->Add<LevelPageLayer>();
        _panel->Init(std::make_shared<EditLevelCfg>(1), _page);
    }

    ElementType TypeAt(TilePos cell) const {
        const auto element = _page->GetEditElementCfg(cell.Row, cell.Col);
        return element ? element->Type : None;
    }
    std::vector<std::vector<TilePos>> Jigsaws() const {
        std::vector<std::vector<TilePos>> cells;
        for (const JigsawCfg& jigsaw : _page->JigsawCfgs) {
            EXPECT_EQ(jigsaw.Index, static_cast<int>(cells.size()));
            cells.push_back(jigsaw.TilePoints());
            std::ranges::sort(cells.back());
        }
        return cells;
    }
    static std::vector<TilePos> Block(TilePos first, int width, int height) {
        std::vector<TilePos> cells = TileRange::Block(first, width, height).ByColumn();
        std::ranges::sort(cells);
        return cells;
    }

    Host::Backstage _stage;
    Host::PhoneStandIn _phone{_stage, settings};
    std::shared_ptr<EditTilePageCfg> _page = BarePage();
    Ref<LevelPageLayer> _panel;
};

// A block goes down whole or not at all, over what the cells held, with the walls inside it.
TEST_F(LevelPagePanel, ABlockReplacesWhatItCoversOrNothing) {
    _page->RemoveTile({1, 1});
    _panel->SetElementColor({0, 0}, ElementColor::Red);
    _panel->SetElement2_2({0, 0}, Refrigerator, ElementLevel::Lv5);
    EXPECT_EQ(TypeAt({0, 0}), Normal) << "a cell without a tile";

    for (const TilePos cell : {TilePos{3, 3}, {3, 4}, {4, 3}, {4, 4}}) {
        _panel->SetElementColor(cell, ElementColor::Red);
        _panel->SetTopCover(cell.Row, cell.Col, TileCoverType::Ice, TileCoverLevel::Lv1);
    }
    _panel->SetLock({3, 3}, LockType::Rope_1, 1);
    _panel->SetTileCover({4, 4}, TileCoverType::Jam, TileCoverLevel::Lv1);
    _page->GetEditTileCfg(3, 3)->SetTileWall(TileWallType::Wall, 1, TileDirection::Right);
    _page->GetEditTileCfg(3, 3)->SetTileWall(TileWallType::Wall, 1, TileDirection::Up);
    _page->GetEditTileCfg(4, 4)->SetTileWall(TileWallType::Wall, 1, TileDirection::Up);
    _panel->SetElement2_2({3, 3}, Refrigerator, ElementLevel::Lv5);
    const auto block = _page->GetEditElementCfg(4, 4);
    ASSERT_TRUE(block);
    EXPECT_EQ(std::tuple(block->Type, block->Pos, block->Lock),
              std::tuple(Refrigerator, TilePos{3, 3}, LockType::None));
    for (const TilePos cell : {TilePos{3, 3}, {3, 4}, {4, 3}, {4, 4}}) {
        EXPECT_EQ(_page->GetEditElementCfg(cell.Row, cell.Col), block);
        EXPECT_FALSE(_page->GetEditTileCfg(cell.Row, cell.Col)->TopCover);
    }
    EXPECT_TRUE(_page->GetEditTileCfg(4, 4)->Cover) << "a tile cover stays";
    EXPECT_FALSE(_page->GetEditTileCfg(3, 3)->GetTileWall(TileDirection::Right));
    EXPECT_FALSE(_page->GetEditTileCfg(4, 4)->GetTileWall(TileDirection::Up));
    EXPECT_TRUE(_page->GetEditTileCfg(3, 3)->GetTileWall(TileDirection::Up)) << "an outer wall stays";

    // Over a cell of a larger element, nothing.
    _panel->SetElement2_2({4, 4}, BearBox, ElementLevel::Lv5);
    EXPECT_EQ(_page->GetEditElementCfg(4, 4), block);
}

// Clearing the page's tile covers takes both covers off every cell, as clearing a cell does.
TEST_F(LevelPagePanel, ClearingAllTileCoversTakesBothCoversOffEveryCell) {
    const auto covered = [this] {
        std::pair<int, int> counts;
        for (const auto& [key, tile] : _page->EditTileCfgs()) {
            counts.first += tile->Cover ? 1 : 0;
            counts.second += tile->TopCover ? 1 : 0;
        }
        return counts;
    };
    _panel->SetAllTopCover(TileCoverType::Ice, TileCoverLevel::Lv1);
    _panel->SetAllTileCover(TileCoverType::Carpet, TileCoverLevel::Lv1);
    ASSERT_EQ(covered(), std::pair(99, 99));
    _panel->ClearAllTileCover();
    EXPECT_EQ(covered(), std::pair(0, 0));
}

// A machine placed comes after those on the page; drawing it again keeps the number that the designer gave it.
TEST_F(LevelPagePanel, ATeslaMachineIsNumberedWhenPlacedOnly) {
    _panel->SetElementMutil({0, 0}, TeslaMachine, 2, 3);
    _panel->SetElementMutil({0, 4}, TeslaMachine, 2, 3);
    const auto priority = [&](TilePos cell) {
        return std::dynamic_pointer_cast<EditGoalElementCfg>(_page->GetEditElementCfg(cell.Row, cell.Col))
            ->GetPriority();
    };
    EXPECT_EQ(std::pair(priority({0, 0}), priority({0, 4})), std::pair(0, 1));
    std::dynamic_pointer_cast<EditGoalElementCfg>(_page->GetEditElementCfg(0, 0))->SetPriority(1);
    std::dynamic_pointer_cast<EditGoalElementCfg>(_page->GetEditElementCfg(0, 4))->SetPriority(0);
    _panel->TilePageLayer()->UpdateElementNode(0, 0);
    _panel->TilePageLayer()->UpdateElementNode(0, 4);
    EXPECT_EQ(std::pair(priority({0, 0}), priority({0, 4})), std::pair(1, 0));
}

TEST_F(LevelPagePanel, LinesAndScarvesRunStraightOverTwoCellsOrMore) {
    _panel->SetCandyBar({2, 2}, {2, 2});
    _panel->SetCandyBar({2, 2}, {4, 4});
    EXPECT_EQ(TypeAt({2, 2}), None);
    _panel->SetElementColor({2, 3}, ElementColor::Red);
    _panel->SetCandyBar({2, 2}, {2, 5});
    const auto bar = _page->GetEditElementCfg(2, 5);
    ASSERT_TRUE(bar);
    EXPECT_EQ(std::tuple(bar->Type, bar->Pos, bar->Width), std::tuple(CandyBar, TilePos{2, 2}, 4));
    EXPECT_EQ(_page->GetEditElementCfg(2, 3), bar);
    _panel->SetColumn({5, 1}, {7, 1});
    EXPECT_EQ(TypeAt({6, 1}), Column);

    _panel->SetScarf({8, 0}, {8, 3});
    _panel->SetScarf({6, 2}, {9, 2});
    _panel->SetScarf({2, 0}, {2, 4});
    ASSERT_EQ(_page->ScarfCfgs.size(), 1u) << "over a scarf, and over a candy bar";
    _panel->RemoveScarf(8, 2);
    EXPECT_TRUE(_page->ScarfCfgs.empty());
}

TEST_F(LevelPagePanel, JigsawsMergeWhereTheyTouchAndSplitWhereTheyPart) {
    _panel->AddJigsaw({0, 0}, {1, 1});
    _panel->AddJigsaw({0, 4}, {1, 5});
    _panel->AddJigsaw({0, 0}, {1, 0});
    EXPECT_EQ(Jigsaws(), (std::vector{Block({0, 0}, 2, 2), Block({0, 4}, 2, 2)})) << "inside one";
    _panel->AddJigsaw({5, 0}, {5, 3});
    EXPECT_EQ(Jigsaws().size(), 2u) << "one row";
    _panel->AddJigsaw({1, 1}, {1, 4});
    std::vector<TilePos> merged = Block({0, 0}, 2, 2);
    for (const TilePos cell : {TilePos{0, 4}, {0, 5}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}) {
        merged.push_back(cell);
    }
    std::ranges::sort(merged);
    EXPECT_EQ(Jigsaws(), std::vector<std::vector<TilePos>>{merged});

    _panel->AddJigsaw({4, 0}, {6, 2});
    _panel->RemoveJigsaw(5, 1, false);
    EXPECT_EQ(Jigsaws()[1].size(), 8u) << "the middle of a 3 by 3";
    _panel->RemoveJigsaw({4, 0}, true);
    // Two rows of five lose their middle column: two jigsaws of 2 by 2, last.
    _panel->AddJigsaw({7, 0}, {8, 4});
    _panel->RemoveJigsaw(7, 2, false);
    _panel->RemoveJigsaw(8, 2, false);
    EXPECT_EQ(Jigsaws(), (std::vector{merged, Block({7, 3}, 2, 2), Block({7, 0}, 2, 2)}));
    // From a 2 by 2, one cell may go, a second would leave a line, and stays.
    _panel->RemoveJigsaw(7, 0, false);
    _panel->RemoveJigsaw(8, 0, false);
    EXPECT_EQ(Jigsaws()[2], (std::vector<TilePos>{{7, 1}, {8, 0}, {8, 1}}));
    _panel->SetJigsawPriority({8, 1});
    EXPECT_EQ(Jigsaws()[2], Block({7, 3}, 2, 2));
    for (const auto& [key, node] : _panel->TilePageLayer()->JigsawNodes()) {
        const JigsawCfg* jigsaw = _page->GetJigsawCfg(TilePos::FromKey(key).Row, TilePos::FromKey(key).Col);
        ASSERT_TRUE(jigsaw);
        EXPECT_EQ(node->Jigsaw->Index, jigsaw->Index) << "the views follow";
    }
}

TEST_F(LevelPagePanel, CurtainsAreAtLeastTwoByTwoAndNumberedByColour) {
    _panel->AddCurtain({0, 0}, {0, 4}, ElementColor::Red);
    EXPECT_TRUE(_page->CurtainCfgs.empty());
    EXPECT_EQ(_stage.Journal("phone alert "), std::vector<std::string>{"phone alert 错误: 窗帘最小2X2!"});
    _panel->AddCurtain({0, 0}, {1, 1}, ElementColor::Red);
    _panel->AddCurtain({0, 3}, {1, 4}, ElementColor::Red);
    _panel->AddCurtain({0, 6}, {1, 7}, ElementColor::Red);
    _panel->AddCurtain({3, 0}, {4, 1}, ElementColor::Blue);
    const auto index = [&](TilePos cell) { return _page->GetCurtainCfg(cell.Row, cell.Col)->Index; };
    EXPECT_EQ(std::tuple(index({0, 0}), index({0, 3}), index({0, 6}), index({3, 0})), std::tuple(0, 1, 2, 0));
    _panel->SetCurtainPriority({0, 6});
    EXPECT_EQ(std::tuple(index({0, 3}), index({0, 6})), std::tuple(2, 1));
    _panel->RemoveCurtain({0, 0});
    EXPECT_EQ(std::tuple(index({0, 3}), index({0, 6}), index({3, 0})), std::tuple(1, 0, 0));
    // One that encloses another of the colour takes its place, last.
    _panel->AddCurtain({0, 2}, {2, 5}, ElementColor::Red);
    EXPECT_EQ(_page->CurtainCfgs.size(), 3u);
    EXPECT_EQ(std::tuple(index({0, 6}), index({2, 2})), std::tuple(0, 1));
    EXPECT_EQ(_panel->GetCurtainNode(TilePos{0, 2}.Key())->Curtain->Index, 1);
    _panel->AddJigsaw({6, 0}, {7, 1});
    _panel->AddCurtain({6, 1}, {7, 2}, ElementColor::Red);
    EXPECT_EQ(_page->CurtainCfgs.size(), 3u) << "over a jigsaw";
    // A candy bar may run out of a curtain; one enclosing that curtain must hold the whole bar, not only the part
    // that lay in the curtain.
    _panel->AddCurtain({4, 4}, {5, 5}, ElementColor::Yellow);
    _panel->SetCandyBar({4, 5}, {4, 7});
    ASSERT_EQ(TypeAt({4, 7}), CandyBar);
    _panel->AddCurtain({4, 4}, {6, 5}, ElementColor::Yellow);
    EXPECT_EQ(_page->GetCurtainCfg(4, 4)->Height, 2) << "the bar sticks out";
}

// A wall lies on one edge, kept by whichever cell of the two is a tile, never through an element.
TEST_F(LevelPagePanel, AWallLiesOnAnEdgeOutsideElements) {
    const auto wall = [&](TilePos cell, TileDirection side) {
        const auto tile = _page->GetEditTileCfg(cell.Row, cell.Col);
        const auto found = tile ? tile->GetTileWall(side) : nullptr;
        return found ? found->WallLevel : 0;
    };
    _panel->SetTileWall({2, 2}, TileWallType::Wall, 2, TileDirection::Right);
    _panel->SetTileWall({2, 2}, TileWallType::Wall, 3, TileDirection::Right);
    EXPECT_EQ(wall({2, 2}, TileDirection::Right), 2) << "a wall of the same kind keeps its level";
    // The edge is the same from the other side.
    _panel->SetTileWall({2, 3}, TileWallType::Wall, 1, TileDirection::Left);
    EXPECT_EQ(std::pair(wall({2, 2}, TileDirection::Right), wall({2, 3}, TileDirection::Left)), std::pair(2, 0));
    _panel->RemoveTileWall(2, 3, TileDirection::Left);
    EXPECT_EQ(wall({2, 2}, TileDirection::Right), 0) << "taken off from either side";

    _page->RemoveTile({5, 0});
    _panel->SetTileWall({5, 0}, TileWallType::Wall, 1, TileDirection::Right);
    EXPECT_EQ(wall({5, 1}, TileDirection::Left), 1) << "a hole's wall lands on the tile across";

    _panel->SetElement3_2({7, 0}, SlotMachine, ElementLevel::Lv4);
    _panel->SetTileWall({7, 0}, TileWallType::Wall, 1, TileDirection::Right);
    _panel->SetTileWall({7, 2}, TileWallType::Wall, 1, TileDirection::Right);
    EXPECT_EQ(std::pair(wall({7, 0}, TileDirection::Right), wall({7, 2}, TileDirection::Right)), std::pair(0, 1));
}

// A portal runs from a tile that pieces may leave to one that they may enter, one out and one in per tile.
TEST_F(LevelPagePanel, APortalJoinsAnEntranceToAnExitOnce) {
    _panel->SetTileType({0, 0}, TileType::Exit);
    _panel->SetTileType({9, 0}, TileType::Enter);
    const struct {
        TilePos enter, exit;
        bool made = false;
    } cases[] = {
        {{0, 0}, {5, 0}, false},                           // out of an exit tile
        {{5, 0}, {9, 0}, false},                           // into an entry tile
        {{5, 5}, {5, 5}, false},                           // onto itself
        {{2, 2}, {6, 6}, true},  {{2, 2}, {7, 7}, false},  // a second one out of the same entrance
        {{3, 3}, {6, 6}, false},                           // a second one into the same exit
        {{6, 6}, {8, 8}, true},                            // the exit of one is the entrance of the next
    };
    for (const auto& [enter, exit, made] : cases) {
        SCOPED_TRACE(testing::Message() << enter.Key() << " to " << exit.Key());
        _panel->SetTilePortal(enter, exit);
        const auto portal = _page->GetEditTileCfg(exit.Row, exit.Col)->TilePortalEnter;
        EXPECT_EQ(portal && portal->TilePosEnter == enter, made);
    }
    // Taking away the portals of the middle cell takes both.
    _panel->RemoveTilePortal({6, 6});
    for (const TilePos cell : {TilePos{2, 2}, {6, 6}, {8, 8}}) {
        const auto tile = _page->GetEditTileCfg(cell.Row, cell.Col);
        EXPECT_FALSE(tile->TilePortalEnter || tile->TilePortalExit);
    }
    // An exit receiving a portal that turns into an entry tile loses it.
    _panel->SetTilePortal({2, 2}, {6, 6});
    _panel->SetTileType({6, 6}, TileType::Enter);
    EXPECT_FALSE(_page->GetEditTileCfg(2, 2)->TilePortalExit);
}

// A belt takes the covers off its cells; a removal takes the first belt through the cell.
TEST_F(LevelPagePanel, ABeltGoesDownWithoutCoversAndComesOffWhole) {
    _panel->SetTileCover({3, 2}, TileCoverType::Petal, TileCoverLevel::Lv1);
    auto belt = std::make_shared<EditConveyorCfg>();
    for (const TilePos corner : {TilePos{3, 1}, {3, 4}}) {
        ASSERT_TRUE(_page->CheckConveyorCfgValid(*belt, corner));
    }
    _panel->AddConveyor(std::make_shared<EditConveyorCfg>());
    EXPECT_TRUE(_page->EditConveyorCfgs().empty()) << "no cells";
    _panel->AddConveyor(belt);
    ASSERT_EQ(_page->EditConveyorCfgs().size(), 1u);
    EXPECT_FALSE(_page->GetEditTileCfg(3, 2)->Cover);
    _panel->SetTileCover({3, 3}, TileCoverType::Jam, TileCoverLevel::Lv1);
    EXPECT_FALSE(_page->GetEditTileCfg(3, 3)->Cover) << "no jam on a belt";
    _panel->RemoveConveyor(6, 6);
    EXPECT_EQ(_page->EditConveyorCfgs().size(), 1u);
    _panel->RemoveConveyor(3, 3);
    EXPECT_TRUE(_page->EditConveyorCfgs().empty());
}

// An envelope covers its block from its anchor; a touch anywhere on it takes it off; it never lies under a piece
// that nothing moves.
TEST_F(LevelPagePanel, AnEnvelopeCoversItsBlockAndComesOffFromAnyOfItsCells) {
    const TileStash envelope{
        .Type = TileStashType::Envelope, .Direction = TileDirection::Right, .Envelope = EnvelopeType::Rectangle_2};
    _panel->SetTileStash({2, 2}, envelope);
    const TileStash* laid = _page->GetStashAt({2, 2});
    ASSERT_TRUE(laid);
    const std::vector<TilePos> covered = laid->Points();
    EXPECT_GT(covered.size(), 1u);
    _panel->SetTileStash(covered.back(), envelope);
    EXPECT_EQ(_page->GetStashAt(covered.back())->Pos, (TilePos{2, 2})) << "over another envelope";
    _panel->RemoveTileStash(covered.back());
    EXPECT_FALSE(_page->GetStashAt({2, 2}));

    _panel->SetElementCrystalBall({6, 6}, CrystalBall, ElementColor::Red, 5);
    _panel->SetTileStash({6, 6}, envelope);
    EXPECT_FALSE(_page->GetStashAt({6, 6}));
}

// Elements of one cell with options: written in place on an element of their kind, with the clearing of their row.
TEST_F(LevelPagePanel, ElementsWithOptionsKeepTheirLockAndClearWhatTheyMust) {
    _panel->SetTileCover({1, 1}, TileCoverType::Jam, TileCoverLevel::Lv1);
    _panel->SetTileStash({1, 1}, TileStash{.Envelope = EnvelopeType::Rectangle_1});
    _panel->SetElementCrystalBall({1, 1}, CrystalBall, ElementColor::Red, 5);
    const auto ball = _page->GetEditElementCfg(1, 1);
    EXPECT_EQ(std::tuple(ball->Color, ball->Capacity), std::tuple(ElementColor::Red, 5));
    EXPECT_FALSE(_page->GetEditTileCfg(1, 1)->Cover || _page->GetStashAt({1, 1})) << "under a crystal ball";
    _panel->SetElementCrystalBall({1, 1}, CrystalBall, ElementColor::Blue, 7);
    EXPECT_EQ(_page->GetEditElementCfg(1, 1), ball) << "written in place";
    EXPECT_EQ(std::tuple(ball->Color, ball->Capacity), std::tuple(ElementColor::Blue, 7));
    _panel->UpdateCrystalBallCapacity(9);
    EXPECT_EQ(ball->Capacity, 9);

    _panel->SetElementColor({3, 3}, ElementColor::Red);
    _panel->SetLock({3, 3}, LockType::Rope_1, LockLevel::Lv1);
    _panel->SetElementCandle({3, 3}, Candle, ElementLevel::Lv2, ElementColor::Green);
    const auto candle = _page->GetEditElementCfg(3, 3);
    EXPECT_EQ(std::tuple(candle->Type, candle->Level, candle->Color, candle->Lock),
              std::tuple(Candle, 2, ElementColor::Green, LockType::None))
        << "a candle wears no rope";
    _panel->SetElementFlower({4, 4}, Flower, ElementColor::Red);
    _panel->SetLock({4, 4}, LockType::Rope_1, LockLevel::Lv1);
    _panel->SetElementFlower({4, 4}, Flower, ElementColor::Blue);
    EXPECT_EQ(_page->GetEditElementCfg(4, 4)->Lock, LockType::Rope_1) << "a flower keeps its rope";

    _panel->SetTileCover({5, 5}, TileCoverType::Jam, TileCoverLevel::Lv1);
    _panel->SetElementCatHouse({5, 5}, ElementLevel::Lv1);
    EXPECT_FALSE(_page->GetEditTileCfg(5, 5)->Cover) << "no jam under a cat house";
    _panel->EditElementCatHouse({5, 5});
    EXPECT_EQ(_page->GetEditElementCfg(5, 5)->Hide, HideType::Hided);
    _panel->EditElementCatHouse({5, 5});
    EXPECT_EQ(_page->GetEditElementCfg(5, 5)->Hide, HideType::None);
}

// What an element links to goes with it: a juicer's lists, a chocolate's links, an end of a long current.
TEST_F(LevelPagePanel, AnElementTakesItsLinksWithIt) {
    _panel->SetElementJuicer({0, 0}, ElementLevel::Lv1);
    const auto juicer = _page->GetEditElementCfg(0, 0);
    for (int index = 0; index <= 3; ++index) {
        _page->CreateJuicerTargetPointCfg(juicer->GetJuicerTargetPointID(index)).AddPoint({5, 5});
    }
    _panel->ResetElement(1, 0);
    EXPECT_EQ(_page->JuicerTargetPointCfgs.size(), 1u) << "the lists 1 to 3 are the juicer's own";

    for (const TilePos cell : {TilePos{3, 3}, {3, 4}}) {
        _panel->SetElement(cell, Chocolate, ElementLevel::Lv5);
    }
    _page->GetEditElementCfg(3, 4)->AddLinkedPoint({3, 3});
    _panel->SetElementColor({3, 3}, ElementColor::Red);
    EXPECT_TRUE(_page->GetEditElementCfg(3, 4)->LinkedCells.empty());

    const struct {
        std::vector<TilePos> line;
        TilePos removed;
        size_t left;
    } currents[] = {
        {{{8, 0}, {8, 1}, {8, 2}, {8, 3}}, {8, 3}, 3},
        {{{9, 0}, {9, 1}, {9, 2}}, {9, 0}, 0},
        {{{10, 0}, {10, 1}, {10, 2}, {10, 3}}, {10, 1}, 0},
    };
    for (const auto& [line, removed, left] : currents) {
        SCOPED_TRACE(removed.Key());
        for (const TilePos cell : line) {
            _panel->SetElement(cell, ElectricCurrent, ElementLevel::Lv1);
        }
        _page->ElectricCurrents.AddUShapeList(line);
        _panel->ResetElement(removed.Row, removed.Col);
        const UShapeList* after = _page->ElectricCurrents.GetUShapeList(line[1]);
        EXPECT_EQ(after ? after->TilePoints.size() : 0u, left);
        if (left == 0) {
            EXPECT_EQ(TypeAt(line[1]), Normal) << "the current's cells turn plain";
        }
    }
}

// The numbered element there swaps places with the one before it.
TEST_F(LevelPagePanel, ANumberedElementMovesOnePlaceForward) {
    for (const TilePos anchor : {TilePos{0, 0}, {0, 3}, {0, 6}}) {
        _panel->SetElementMutil(anchor, TeslaMachine, 2, 3);
    }
    const auto priority = [&](TilePos cell) {
        return std::dynamic_pointer_cast<EditGoalElementCfg>(_page->GetEditElementCfg(cell.Row, cell.Col))
            ->GetPriority();
    };
    _panel->SetElementPriority({1, 1});
    EXPECT_EQ(priority({0, 0}), 0) << "the first stays first";
    _panel->SetElementPriority({2, 7});
    EXPECT_EQ(std::tuple(priority({0, 0}), priority({0, 3}), priority({0, 6})), std::tuple(0, 2, 1));
}

}  // namespace
}  // namespace LevelEditor
