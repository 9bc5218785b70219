#include "engine/render/RegisterRendering.h"
#include "framework/widgets/animation/MotionComponents.h"
#include "host/standins/PhoneStandIn.h"
#include "support/DrawingTest.h"
#include "tools/editor/EditorTest.h"
#include "tools/editor/scene/panels/LevelPageLayer.h"

namespace LevelEditor {
namespace {

using enum ElementType;

/// The page panel over a bare page, drawn from the catalogue that parlow-tools reads.
class LevelPagePanel : public DrawingTest {
protected:
    LevelPagePanel() {
        Catalogue::Open([](const std::string& path) -> std::optional<std::string> {
            const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "catalogue-tools";
            std::ifstream file(folder / path, std::ios::binary);
            return (std::ostringstream() << file.rdbuf()).str();
        });
        RegisterRendering();
        RegisterMotion();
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
}

}  // namespace
}  // namespace LevelEditor
