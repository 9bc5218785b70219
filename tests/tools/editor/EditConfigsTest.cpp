/*
 * Checks the editor's config objects one at a time: elements and their locks, lines, goal
 * elements, tiles, generators and goal lists. Each test builds an object in memory, drives it
 * through its setters and compares the fields or the text it writes. The alias gives the shared
 * EditorTest fixture this suite's name in the test report. Refused edits are seen in two ways: the
 * setter leaves the old value or returns null, and Alerts() lists the messages the designer was
 * shown. Alerts accumulate within a test, so their expected number depends on the order of the
 * calls.
 */
#include "tools/editor/EditorTest.h"

namespace LevelEditor {
namespace {

using EditConfigs = EditorTest;
using enum ElementType;

// Each row asks for a lock and names the one the element ends up with. A refused lock leaves
// LockType::None rather than failing, and an accepted type with LockLevel::None also counts as no
// lock, as the last row shows.
TEST_F(EditConfigs, LocksOnlyWhatCanWearThem) {
    const struct {
        ElementType type;
        LockType lock;
        int level;
        LockType worn;
    } cases[] = {
        {Normal, LockType::Ice, 1, LockType::Ice},
        {Box, LockType::Ice, 1, LockType::None},
        {RecordBox, LockType::Rope_2, 1, LockType::None},
        {Vase, LockType::Rope_1, 2, LockType::Rope_1},
        {Normal, LockType::Rope_1, LockLevel::None, LockType::None},
    };
    for (const auto& [type, lock, level, worn] : cases) {
        auto element = Element(type, {0, 0});
        element->SetLock(lock, level);
        EXPECT_EQ(element->Lock, worn) << EnumName(type) << " " << EnumName(lock);
    }
    // Taking a lock off clears the strength too, even though the call passes level 2 along with
    // LockType::None.
    auto locked = Element(Normal, {0, 0});
    locked->SetLock(LockType::Rope_1, 2);
    locked->SetLock(LockType::None, 2);
    EXPECT_EQ(std::pair(locked->Lock, locked->LockStrength), std::pair(LockType::None, int{LockLevel::None}));
    EXPECT_TRUE(Element(CrystalBall, {0, 0})->IsPermanentAndImmovable());
    EXPECT_FALSE(Element(Box, {0, 0})->IsPermanentAndImmovable());
}

// Positions are row first, then column. A horizontal line takes its length from Width and a
// vertical one from Height: Right from (4,2) with Width 3 raises the column to 4, and Up from
// (6,5) with Height 2 lowers the row to 5.
TEST_F(EditConfigs, LaysLinesOutFromTheirStart) {
    ElementCfg bar({4, 2});
    bar.Type = CandyBar;
    bar.Direction = TileDirection::Right;
    bar.Width = 3;
    EXPECT_EQ(EditLineElementCfg(bar).Points(), (std::vector<TilePos>{{4, 2}, {4, 3}, {4, 4}}));
    bar = ElementCfg({6, 5});
    bar.Type = Column;
    bar.Direction = TileDirection::Up;
    bar.Height = 2;
    EXPECT_EQ(EditLineElementCfg(bar).Points(), (std::vector<TilePos>{{6, 5}, {5, 5}}));

    // A line built from a bare cell covers nothing until its ends are set. Columns 6 down to 3
    // count both ends, which gives Left and a Width of 4.
    EditLineElementCfg drawn(2, 6);
    EXPECT_TRUE(drawn.Keys().empty());
    drawn.SetStartEndPos({2, 6}, {2, 3});
    EXPECT_EQ(std::tuple(drawn.Direction, drawn.Width), std::tuple(TileDirection::Left, 4));
    EXPECT_EQ(drawn.Points(), (std::vector<TilePos>{{2, 6}, {2, 5}, {2, 4}, {2, 3}}));
    // Equal ends have no direction of their own, so Right and a Width of 1 are used. The points
    // still number 4, those of the stroke before.
    drawn.SetStartEndPos({2, 3}, {2, 3});
    EXPECT_EQ(std::tuple(drawn.Direction, drawn.Width, drawn.Points().size()), std::tuple(TileDirection::Right, 1, 4u));
}

TEST_F(EditConfigs, KeepsATeslaMachinesNumbersInItsParameters) {
    EditGoalElementCfg machine(1, 1);
    EXPECT_EQ(std::pair(machine.GetPriority(), machine.GetInputNum()), std::pair(0, 3));
    machine.SetInputNum(5);
    EXPECT_EQ(machine.GetInputNum(), 5);
    // The stored array has a single parameter, which is read as the priority. With no second entry
    // for the input number, SetInputNum(7) changes nothing and GetInputNum gives 0 instead of the
    // 3 a new machine starts with.
    ElementCfg stored({1, 1});
    stored.Type = TeslaMachine;
    stored.ParamArray = {2};
    EditGoalElementCfg read(stored);
    read.SetInputNum(7);
    EXPECT_EQ(std::pair(read.GetPriority(), read.GetInputNum()), std::pair(2, 0));
}

// A cover takes its position from the tile, and setting its level to None removes it. Walls are
// kept per direction, so clearing Down leaves Up in place.
TEST_F(EditConfigs, PutsCoversAndWallsOnTheTilesOwnCell) {
    EditTileCfg tile(TileType::Normal, 3, 4);
    tile.SetTileCover(TileCoverType::Jam, TileCoverLevel::Lv2);
    ASSERT_TRUE(tile.Cover);
    EXPECT_EQ(tile.Cover->Pos, (TilePos{3, 4}));
    tile.SetTileCover(TileCoverType::Jam, TileCoverLevel::None);
    EXPECT_FALSE(tile.Cover);
    tile.SetTileWall(TileWallType::Wall, TileWallLevel::Lv1, TileDirection::Down);
    tile.SetTileWall(TileWallType::Wall, TileWallLevel::Lv1, TileDirection::Up);
    tile.SetTileWall(TileWallType::Wall, TileWallLevel::Lv1, TileDirection::UpLeft);
    tile.SetTileWall(TileWallType::None, TileWallLevel::None, TileDirection::Down);
    EXPECT_FALSE(tile.GetTileWall(TileDirection::Down));
    EXPECT_TRUE(tile.GetTileWall(TileDirection::Up));
    // The tile's text is read back and written again, and both texts must match. The position is
    // handed to the constructor separately from the text.
    EXPECT_EQ(tile.CreateTileCfgString(), TileCfg(tile.CreateTileCfgString(), {3, 4}).CreateTileCfgString());
}

TEST_F(EditConfigs, AGeneratorHoldsThreeSpecialKindsAndAHundredPoints) {
    EditTileGeneratorCfg generator(0,
                                   {ElementColor::Red, ElementColor::Green, ElementColor::Yellow, ElementColor::Blue});
    EXPECT_EQ(std::tuple(generator.GetNormalElementOdds(ElementColor::Blue), generator.Invisibility),
              std::tuple(10, true));
    // The lowest count a new entry starts with depends on its kind: 1 for Bear, 0 for EffectBomb.
    EXPECT_EQ(generator.AddSpecialElementOdds(SpecialElementType::Bear)->MinCount, 1);
    EXPECT_EQ(generator.AddSpecialElementOdds(SpecialElementType::EffectBomb)->MinCount, 0);
    // Adding a kind twice gives null without an alert, whereas a fourth kind, here Cup after Bear,
    // EffectBomb and Vase, gives null and tells the designer.
    EXPECT_EQ(generator.AddSpecialElementOdds(SpecialElementType::Bear), nullptr);
    EXPECT_TRUE(Alerts().empty());
    generator.AddSpecialElementOdds(SpecialElementType::Vase);
    EXPECT_EQ(generator.AddSpecialElementOdds(SpecialElementType::Cup), nullptr);
    EXPECT_EQ(Alerts(), std::vector<std::string>{"错误: 特殊元素概率最多只能设置3个!"});

    // The limit applies to the sum over the special kinds. With EffectBomb at 50, raising Bear to
    // 60 would make 110, so it is refused with a second alert and Bear stays at 40. Raising it to
    // 50 makes exactly 100, which is allowed.
    generator.SetSpecialElementOdds(SpecialElementType::Bear, 40);
    generator.SetSpecialElementOdds(SpecialElementType::EffectBomb, 50);
    generator.SetSpecialElementOdds(SpecialElementType::Bear, 60);
    EXPECT_EQ(generator.GetEditSpecialElementOdds(SpecialElementType::Bear)->Odds, 40);
    EXPECT_EQ(Alerts().size(), 2u);
    generator.SetSpecialElementOdds(SpecialElementType::Bear, 50);
    EXPECT_EQ(generator.GetTotalSpecialElementOdds(), 100);
}

TEST_F(EditConfigs, FollowsTheLevelsColours) {
    EditTileGeneratorCfg generator(0,
                                   {ElementColor::Red, ElementColor::Green, ElementColor::Yellow, ElementColor::Blue});
    generator.SetNormalElementOdds(ElementColor::Red, 30);
    // Colours that stay keep their odds, so Red remains at 30. A colour that leaves drops to 0,
    // and one that arrives starts at 10.
    generator.UpdateNormalElementOdds(
        {ElementColor::Red, ElementColor::Green, ElementColor::Blue, ElementColor::Purple});
    for (const auto& [color, odds] : {std::pair{ElementColor::Red, 30},
                                      {ElementColor::Green, 10},
                                      {ElementColor::Yellow, 0},
                                      {ElementColor::Purple, 10}}) {
        EXPECT_EQ(generator.GetNormalElementOdds(color), odds) << EnumName(color);
    }
    for (const auto& [type, color] : {std::pair{Normal, ElementColor::Yellow},
                                      {Flower, ElementColor::Yellow},
                                      {Normal, ElementColor::Random},
                                      {Box, ElementColor::Yellow}}) {
        // Passing the current size as the index appends each element after the last.
        generator.AddInitialElementCfg(static_cast<int>(generator.InitialElementCfgs.size()), ElementCfg(type, color));
    }
    // The copy is taken before the colours change and must still hold four elements afterwards,
    // which shows that it has a list of its own.
    const EditTileGeneratorCfg copy(generator);
    // Yellow is no longer allowed, so the Normal piece and the Flower of that colour are dropped.
    // Random survives because it names no fixed colour, and the Box stays although it carries
    // Yellow.
    generator.UpdateInitialElementColor({ElementColor::Red, ElementColor::Green, ElementColor::Blue});
    ASSERT_EQ(generator.InitialElementCfgs.size(), 2u);
    EXPECT_EQ(generator.InitialElementCfgs[0].Color, ElementColor::Random);
    EXPECT_EQ(generator.InitialElementCfgs[1].Type, Box);
    EXPECT_EQ(copy.InitialElementCfgs.size(), 4u);
}

// The text form is a list of type=count pairs joined by #, here with type 7 given twice. The list
// order is what gets written: the goal of 20 comes first and the Scarf goal, added last, ends the
// text.
TEST_F(EditConfigs, KeepsOneGoalOfEachTypeInTheOrderAdded) {
    EditGoalCfg goals(GoalCfg("7=5#1=20#7=2"));
    goals.AddGoal(GoalType::Box, 0);
    goals.SetGoal(GoalType::Box, 7);
    goals.SetGoal(GoalType::Jam, 3);
    EXPECT_EQ(goals.GoalItemCfgs.size(), 3u);
    EXPECT_EQ(goals.GoalItemCfgs[0].Count, 20);
    EXPECT_EQ(goals.GoalItemCfgs[1].Count, 7);
    goals.AddGoal(GoalType::Scarf, 4);
    goals.RemoveGoal(GoalType::Box);
    EXPECT_EQ(goals.ToGoalCfg().CreateCfgString(), "1=20#18=4");
}

}  // namespace
}  // namespace LevelEditor
