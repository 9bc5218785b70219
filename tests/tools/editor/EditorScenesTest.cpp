/*
 * Tests the editor at two levels. One group builds a page panel on bare game objects, edits it by
 * direct calls, and checks both the page's data and the nodes drawn from it. The other starts the
 * tools build under a play-test driver, goes to the room scene and enters the level list or the
 * editor from there, waiting for a known node before it touches anything. Between them stands a
 * plain table of the labels and colours of the list's buttons. Panel and scene edits write into
 * the same level and page objects that the tests hold, so results are read straight from those.
 */
#include <gmock/gmock.h>

#include "engine/scene/World.h"
#include "home/guides/widgets/GuideContent.h"
#include "match3/model/board/GameData.h"
#include "match3/scene/GameScene.h"
#include "match3/scene/guides/LevelGuideLayer.h"
#include "match3/view/covers/JoinedCoverNode.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"
#include "tools/editor/ToolsCatalogue.h"
#include "tools/editor/model/EditLevelManager.h"
#include "tools/editor/scene/EditorScenes.h"
#include "tools/editor/scene/LevelEditorScene.h"
#include "tools/editor/scene/list/LevelListLayer.h"
#include "tools/editor/scene/panels/LevelPageLayer.h"

namespace LevelEditor {
namespace {

// The page panel's edits, on a board of plain tiles.
class PagePanel : public ToolsCatalogue {
protected:
    // The child named TilePageLayer is in place before the panel component is added. The tiles go
    // into the page data first, so the drawing that Init makes already has the whole board.
    PagePanel() {
        const Ref<GameObject> root = GameObject::Create("LevelPageLayer");
        GameObject::Create("TilePageLayer", root);
        _panel = root->Add<LevelPageLayer>();
        for (const TilePos cell : TileRange::Block({}, EditTilePageCfg::kDefaultCols, EditTilePageCfg::kDefaultRows)) {
            _page->CreateNewTile(cell, TileType::Normal);
        }
        _panel->Init(_level, _page);
    }

    // Members are initialised in the order they are declared, so the level has to stand before the
    // page, which is taken from it.
    std::shared_ptr<EditLevelCfg> _level = std::make_shared<EditLevelCfg>(1);
    std::shared_ptr<EditTilePageCfg> _page = _level->EditTilePages().front();
    Ref<LevelPageLayer> _panel;
};

TEST_F(PagePanel, ErasingATileHandsItsWallToTheTileAcrossAndLeavesNoPiece) {
    // The right side of (4, 4) is the left side of (4, 5), so the same wall can live on either
    // tile. That is why it is looked for there once its own tile is gone.
    _page->GetEditTileCfg(4, 4)->SetTileWall(TileWallType::Wall, 1, TileDirection::Right);
    _panel->SetTileType({4, 4}, TileType::None);

    EXPECT_EQ(_page->GetEditTileCfg(4, 4), nullptr);
    EXPECT_EQ(_page->GetEditElementCfg(4, 4), nullptr);
    const auto& moved = _page->GetEditTileCfg(4, 5)->GetTileWall(TileDirection::Left);
    ASSERT_NE(moved, nullptr);
    EXPECT_TRUE(moved->IsActive());

    // Painting the hole again gives it a tile and a random piece.
    _panel->SetTileType({4, 4}, TileType::Normal);
    ASSERT_NE(_page->GetEditElementCfg(4, 4), nullptr);
    EXPECT_EQ(_page->GetEditElementCfg(4, 4)->Type, ElementType::Normal);
    EXPECT_EQ(_page->GetEditElementCfg(4, 4)->Color, ElementColor::Random);
}

// A jigsaw keeps its picture while one of its tiles is left, and goes with the last.
TEST_F(PagePanel, ErasingTheLastTileOfAJigsawTakesTheJigsaw) {
    _panel->AddJigsaw({1, 1}, {2, 2});
    ASSERT_EQ(_page->JigsawCfgs.size(), 1u);
    // The jigsaw covers rows 1 to 2 and columns 1 to 2. These are three of its four cells, which
    // leaves (2, 2) to hold it.
    for (const TilePos cell : {TilePos{1, 1}, {1, 2}, {2, 1}}) {
        _panel->SetTileType(cell, TileType::None);
    }
    EXPECT_EQ(_page->JigsawCfgs.size(), 1u);
    _panel->SetTileType({2, 2}, TileType::None);
    EXPECT_TRUE(_page->JigsawCfgs.empty());
    EXPECT_TRUE(_panel->TilePageLayer()->JigsawNodes().empty());
}

// After the rules of the entries changed, each entry's label tells its rule and whether it lays first pieces.
TEST_F(PagePanel, EntryLabelsFollowTheirRules) {
    _panel->SetTileType({0, 4}, TileType::Enter);
    const auto rule = _page->CreateTileGeneratorCfg(1, _level->ElementColors);
    // The rule is written into the page behind the panel's back: rule 1 gets a first piece, and
    // the entry at (0, 4) is pointed at it. The drawn label knows of neither until the panel is
    // told to update.
    rule->AddInitialElementCfg(0, ElementCfg());
    _page->GetEditTileCfg(0, 4)->SetTileGeneratorID(1);
    _panel->UpdateAllTileEnter();
    std::vector<std::string> labels;
    // The texts are read from the drawn nodes and not from the page, so a label left stale would
    // show here.
    for (const auto& mesh :
         _panel->TilePageLayer()->Node().Find("DebugLayer/TileInfos")->GetAllInChildren<ZDTextMesh>()) {
        labels.push_back(mesh->GetText());
    }
    EXPECT_THAT(labels, testing::Contains("*入口-1"));
}

// A carpet cut by a piece that takes no cover is drawn as two carpets, as a drawing of the page made afresh shows it.
TEST_F(PagePanel, ACarpetCutInTheMiddleIsDrawnAsTwo) {
    // The carpet first covers columns 3, 4 and 5 of row 4 as one strip. The crystal ball then
    // takes the middle, so (4, 3) and (4, 5) must each be drawn as a carpet of one cell.
    for (int col = 3; col <= 5; ++col) {
        _panel->SetTileCover({4, col}, TileCoverType::Carpet, TileCoverLevel::Lv1);
    }
    _panel->SetElementCrystalBall({4, 4}, ElementType::CrystalBall, ElementColor::Purple, 3);
    // Maps each cell's key to the corner pieces its cover is drawn with, so that two panels can be
    // compared whatever the order of their nodes.
    const auto pieces = [](const LevelPageLayer& panel) {
        std::map<int, CornerStyle::Pieces> byCell;
        for (const auto& cover :
             panel.TilePageLayer()->Node().Find("TileCovers")->GetAllInChildren<JoinedCoverNode>(Search::All)) {
            byCell[cover->Cover->Pos.Key()] = cover->PieceIndices();
        }
        // The cut cell is left out, so a node remaining there makes no difference to the
        // comparison.
        byCell.erase(TilePos{4, 4}.Key());
        return byCell;
    };
    // The second panel shares the level and page but has seen none of the edits, so its drawing
    // comes from the finished data alone and serves as the measure for the edited panel.
    const Ref<GameObject> fresh = GameObject::Create("FreshPageLayer");
    GameObject::Create("TilePageLayer", fresh);
    const Ref<LevelPageLayer> afresh = fresh->Add<LevelPageLayer>();
    afresh->Init(_level, _page);
    // Without this count, two empty maps would also compare equal and the next check would prove
    // nothing.
    EXPECT_EQ(pieces(*afresh).size(), 2u);
    EXPECT_EQ(pieces(*_panel), pieces(*afresh));
}

TEST_F(PagePanel, APieceKeepsItsRopeOnlyWhereTheTableSays) {
    _panel->SetElement({2, 2}, ElementType::Box, ElementLevel::Lv2);
    _panel->SetLock({2, 2}, LockType::Rope_1, LockLevel::Lv1);
    // Copied now because the colour is about to replace the box. It is not checked itself and only
    // explains a failure below.
    const LockType boxLock = _page->GetEditElementCfg(2, 2)->Lock;

    // A colour replaces the box with a plain piece and drops any lock.
    _panel->SetElementColor({2, 2}, ElementColor::Red);
    // Fetched after the colour was set, since an element held from before would still be the box.
    const auto piece = _page->GetEditElementCfg(2, 2);
    EXPECT_EQ(piece->Type, ElementType::Normal);
    EXPECT_EQ(piece->Color, ElementColor::Red);
    EXPECT_EQ(piece->Lock, LockType::None) << "the box had " << EnumName(boxLock);

    // On a roped piece a colour only recolours it.
    _panel->SetLock({2, 2}, LockType::Rope_1, LockLevel::Lv1);
    _panel->SetElementColor({2, 2}, ElementColor::Blue);
    EXPECT_EQ(_page->GetEditElementCfg(2, 2)->Lock, LockType::Rope_1);
    EXPECT_EQ(_page->GetEditElementCfg(2, 2)->Color, ElementColor::Blue);
}

TEST_F(PagePanel, EditsOffTheBoardOrOnAHoleChangeNothing) {
    _panel->SetTileType({4, 4}, TileType::None);
    // The first cell is the hole just made, the second lies outside the board. Both must still
    // answer null for piece and tile after all three edits.
    for (const TilePos cell : {TilePos{4, 4}, TilePos{30, 30}}) {
        _panel->SetElementColor(cell, ElementColor::Red);
        _panel->SetElement(cell, ElementType::Box, ElementLevel::Lv1);
        _panel->SetTileCover(cell, TileCoverType::Carpet, 1);
        EXPECT_EQ(_page->GetEditElementCfg(cell.Row, cell.Col), nullptr);
        EXPECT_EQ(_page->GetEditTileCfg(cell.Row, cell.Col), nullptr);
    }
}

using LevelListLabel = ToolsCatalogue;

TEST_F(LevelListLabel, TellsDifficultyAndWhetherALevelIsEmptyOrEdited) {
    struct Case {
        LevelDifficulty difficulty;
        bool empty;
        bool fromBundle;
        std::string label;
        Color color;
    };
    constexpr Color kSuperHard{212 / 255.f, 32 / 255.f, 96 / 255.f, 1};
    constexpr Color kHard{179 / 255.f, 72 / 255.f, 1, 1};
    // Difficulty gives the prefix and normally the colour, but emptiness overrides the colour: the
    // last row keeps the prefix of a hard level and yet is not drawn in kHard. A level that did
    // not come from the bundle gets the edited mark.
    const Case cases[] = {
        {LevelDifficulty::Normal, false, true, "关卡7", Color::White()},
        {LevelDifficulty::Hard, false, true, "困难关卡7", kHard},
        {LevelDifficulty::SuperHard, false, false, "超难关卡7(改)", kSuperHard},
        {LevelDifficulty::Hard, true, false, "困难关卡7(空)", {1, 0, 1, 1}},
    };
    for (const Case& each : cases) {
        EditLevelCfg level(7);
        level.SetDifficulty(each.difficulty);
        level.Empty = each.empty;
        level.LoadFromBundle = each.fromBundle;
        // The label is worked out from the level alone, so no button has to be built.
        const auto [label, color] = LevelListItemButton::Label(&level);
        EXPECT_EQ(label, each.label);
        EXPECT_EQ(color, each.color) << each.label;
    }
    EXPECT_EQ(LevelListItemButton::Label(nullptr).first, "");
}

// The scenes, in parlow-tools.
class EditorScenes : public testing::Test {
protected:
    EditorScenes() : Play(Playtest::Options{.Tools = true}) {
        constexpr int kSomeLevel = 23;
        Playtest::Progress::SkipTo(kSomeLevel);
        Play.UntilScene(Game::SceneType::Room);
    }

    // Null stands for no level just edited. The list counts as open once its top bar is found, and
    // the extra second lets it settle.
    void OpenList(std::shared_ptr<EditLevelCfg> level) {
        EnterLevelList(std::move(level));
        Play.Until("the level list", [] { return Playtest::Driver::Find("LevelListLayer/TopUI") != nullptr; });
        Play.Wait(1);
    }
    // Looked up at each call, so a test keeps no reference from before a second OpenList. The list
    // must be open, as the result is dereferenced unchecked.
    static LevelListLayer& List() { return *Playtest::Driver::Find("LevelListLayer")->Get<LevelListLayer>(); }

    Playtest::Driver Play;
};

TEST_F(EditorScenes, TheListOpensOnTheLastPageOrOnTheLevelJustEdited) {
    OpenList(nullptr);
    ASSERT_EQ(List().PageToggles().size(), 19u);
    EXPECT_TRUE(List().PageToggles().back()->IsOn());
    EXPECT_EQ(Playtest::Driver::Find("Table_19/Viewport/Content")->ChildCount(), 50);

    // Pages hold 100 levels. Level 300 gives (300 - 1) / 100 = 2, the toggle counted from 0, whose
    // table is named from 1 as Table_3, and (300 - 1) % 100 = 99, the last button on it.
    OpenList(EditLevelManager::Instance().GetLevelCfg(300));
    EXPECT_TRUE(List().PageToggles()[2]->IsOn());
    const Ref<GameObject> content = Playtest::Driver::Find("Table_3/Viewport/Content");
    ASSERT_EQ(content->ChildCount(), 100);
    EXPECT_EQ(content->ChildAt(99)->Get<LevelListItemButton>()->GetText()->GetColor(),
              LevelListItemButton::kLastEditColor);
    // Button 36 is level 237, a neighbour on the same page, which shows that the colour marks one
    // level and not the whole page.
    EXPECT_NE(content->ChildAt(36)->Get<LevelListItemButton>()->GetText()->GetColor(),
              LevelListItemButton::kLastEditColor);
}

TEST_F(EditorScenes, APlayTestComesBackToTheEditorAndOnlyItDoes) {
    auto level = EditLevelManager::Instance().CreateNewLevelCfg();
    EnterLevelEditor(level);
    Play.Until("the editor", [] { return Playtest::Driver::Find("Board/LevelPageLayer") != nullptr; });
    Play.Wait(1);
    // The hook must be set before it can be called, so the test stops here if it is not.
    ASSERT_TRUE(Game::GameScene::LeaveToEditor);
    // A level that the editor did not hand over goes home as ever.
    EXPECT_FALSE(Game::GameScene::LeaveToEditor(std::make_shared<Game::LevelCfg>(1)));

    // The play-test starts with the boosters checked beside its button, in their order.
    Play.Tap("TopUI/Prebooster_3");
    Play.Tap("TopUI/Prebooster_1");
    Playtest::Driver::Find("LevelEditor")->Get<LevelEditorScene>()->PlayAction();
    Play.UntilScene(Game::SceneType::Puzzle);
    // A reference into the running game scene, so it is last used in the call that leaves that
    // scene.
    const Game::GameData& gameData = Playtest::Driver::Find("GameScene")->Get<Game::GameScene>()->GetGameData();
    std::vector<Game::PropID> boosters;
    for (const Game::PreProp& prop : gameData.PreProps) {
        boosters.push_back(prop.PropId);
    }
    // Button 3 was tapped before button 1, so a list kept in the order of the taps would come out
    // the other way round.
    EXPECT_EQ(boosters, (std::vector{Game::PropID::Bomb, Game::PropID::Rainbow}));
    EXPECT_TRUE(Game::GameScene::LeaveToEditor(gameData.GetLevelCfg()));
    Play.Until("the editor again", [] { return Playtest::Driver::Find("Board/LevelPageLayer") != nullptr; });
    // The play-test saved the level: it is the editor's copy now.
    EXPECT_FALSE(EditLevelManager::Instance().GetLevelCfg(level->LevelID)->Empty);
}

// A new level's tutorial has no texts: at its play-test the step shows its uncovered cells without a text box, and
// nothing is missing for it.
TEST_F(EditorScenes, APlayTestShowsATutorialStepThatHasNoTextWithoutItsTextBox) {
    auto level = EditLevelManager::Instance().CreateNewLevelCfg();
    level->AddGuideStepCfg().MaskTiles = {{3, 0}, {3, 1}};
    // Steps are numbered from 1. The test means something only if this step really lacks a text,
    // hence the stop.
    ASSERT_FALSE(Game::GuideContent::HasText(level->GetGuideCfg()->GetEditGuideStepCfg(1)->GuideContentKey()));
    EnterLevelEditor(level);
    Play.Until("the editor", [] { return Playtest::Driver::Find("Board/LevelPageLayer") != nullptr; });
    Play.Wait(1);
    Playtest::Driver::Find("LevelEditor")->Get<LevelEditorScene>()->PlayAction();
    Play.UntilScene(Game::SceneType::Puzzle);
    // The puzzle scene is up before its tutorial is, and the guide layer may still be null, so it
    // is tested before it is asked for its step.
    Play.Until("the step", [] {
        const auto scene = Playtest::Driver::Find("GameScene")->Get<Game::GameScene>();
        return scene->GetGuideLayer() && scene->GetGuideLayer()->ShownStep();
    });
    Play.Wait(1);
    const Ref<Game::GuideContent> text = Playtest::Driver::Find("LevelGuideLayer")->GetInChildren<Game::GuideContent>();
    ASSERT_NE(text, nullptr);
    // The text box still exists but is scaled to zero width, so its presence alone does not mean
    // that it shows.
    EXPECT_EQ(text->Node().LocalScale().x, 0);
    EXPECT_THAT(Play.TakeErrors(), testing::IsEmpty());
}

// The tools drawn from one cell to another: chocolate chains, shelves and electric currents keep to their rules.
TEST_F(EditorScenes, LinesOfChocolatesShelvesAndCurrentsKeepToTheirShapes) {
    auto level = EditLevelManager::Instance().CreateNewLevelCfg();
    EnterLevelEditor(level);
    Play.Until("the editor", [] { return Playtest::Driver::Find("Board/LevelPageLayer") != nullptr; });
    Play.Wait(1);
    LevelEditorScene& scene = *Playtest::Driver::Find("LevelEditor")->Get<LevelEditorScene>();
    const auto page = level->EditTilePages().front();
    // Fetches the element afresh each time, because drawing a line can put a new one in the cell.
    const auto at = [&](TilePos cell) { return page->GetEditElementCfg(cell.Row, cell.Col); };

    // Two rows and three columns apart. A diagonal needs both distances equal, as the next line
    // has with three and three.
    scene.SetElementButtons(0, 0, 2, 3);
    EXPECT_NE(at({2, 3})->Type, ElementType::Chocolate) << "neither straight nor diagonal";
    // From (2, 5) to (5, 2): the cells from the bottom row up, each joined to the one before it.
    scene.SetElementButtons(2, 5, 5, 2);
    const TilePos chain[] = {{5, 2}, {4, 3}, {3, 4}, {2, 5}};
    for (size_t index = 0; index < std::size(chain); ++index) {
        ASSERT_EQ(at(chain[index])->Type, ElementType::Chocolate);
        EXPECT_EQ(at(chain[index])->LinkedCells,
                  index == 0 ? std::vector<TilePos>{} : std::vector<TilePos>{chain[index - 1]});
    }

    // One row and one column apart: the diagonal that chocolate accepts is refused for a shelf.
    scene.SetElementShelf(7, 0, 8, 1);
    EXPECT_NE(at({7, 0})->Type, ElementType::Shelf) << "bent";
    scene.SetElementShelf(7, 0, 7, 2);
    scene.SetElementShelf(8, 2, 7, 2);
    // The second shelf ends on (7, 2), the end of the first, so the two become one group. The null
    // check comes first because two missing groups would also compare equal.
    ASSERT_NE(page->ShelfLinkedCfg.GetLinkedPoints({8, 2}), nullptr);
    EXPECT_EQ(page->ShelfLinkedCfg.GetLinkedPoints({8, 2}), page->ShelfLinkedCfg.GetLinkedPoints({7, 0}));

    scene.SetElectricCurrent(10, 0, 10, 1);
    EXPECT_NE(at({10, 0})->Type, ElementType::ElectricCurrent) << "two new cells";
    scene.SetElectricCurrent(10, 0, 10, 2);
    EXPECT_EQ(page->ElectricCurrents.UShapeLists.size(), 1u);
    // Starts on the current's end at (10, 2), which both strokes share: 3 + 3 - 1 = 5 cells in the
    // one list.
    scene.SetElectricCurrent(10, 2, 10, 4);
    ASSERT_EQ(page->ElectricCurrents.UShapeLists.size(), 1u);
    EXPECT_EQ(page->ElectricCurrents.UShapeLists[0].TilePoints.size(), 5u) << "drawn on from its end";
    // Ends on (10, 1), inside the current and not at an end, so nothing is added and the count
    // stays at 5.
    scene.SetElectricCurrent(9, 1, 10, 1);
    EXPECT_EQ(page->ElectricCurrents.UShapeLists[0].TilePoints.size(), 5u) << "across the middle";
}

}  // namespace
}  // namespace LevelEditor
