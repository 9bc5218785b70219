/*
 * Checks how the level store finds, holds, saves and numbers levels, using files written to the
 * test host. A level asked for is taken from the editor's own copy, then from the shipped levels,
 * and otherwise made new. The store keeps what it has handed out until it is told to reload, so
 * tests that need a fresh read either build another store or call a reload. LoadFromBundle and
 * Empty tell which of the three sources a level came from.
 */
#include "tools/editor/EditorTest.h"

namespace LevelEditor {
namespace {

using EditLevelStore = EditorTest;

TEST_F(EditLevelStore, CountsTheShippedLevelsAndTheEditorsHigherCopies) {
    EXPECT_EQ(EditLevelManager().TotalCount(), 1850);
    EXPECT_EQ(EditLevelManager().CreateNewLevelCfg()->LevelID, 1851);
    // The total is the highest number found, not the number of files: Level_1900.json alone lifts
    // it from 1850 to 1900. Level_3.json lies below the shipped total, and the other names do not
    // count because the extension, its case or the prefix does not match.
    for (const char* name : {"Level_3.json", "Level_1900.json", "Level_2000.txt", "Level_2100.JSON", "notes.json"}) {
        WriteEditorFile(name, "{}");
    }
    EXPECT_EQ(EditLevelManager().TotalCount(), 1900);
}

TEST_F(EditLevelStore, ReadsTheEditorsCopyFirstThenTheShippedLevelElseANewOne) {
    // In this text the key 3 holds the moves and 5 the list of pages. The page has a single tile,
    // which is enough for the copy to be accepted.
    WriteEditorFile("Level_2.json", R"({"3":7,"5":[{"2":{"0":"3"}}]})");
    EditLevelManager store;
    const auto copy = store.GetLevelCfg(2);
    EXPECT_EQ(std::tuple(copy->Moves, copy->LoadFromBundle, copy->Empty), std::tuple(7, false, false));
    const auto shipped = store.GetLevelCfg(1);
    EXPECT_EQ(std::tuple(shipped->LoadFromBundle, shipped->Empty), std::tuple(true, false));
    EXPECT_FALSE(shipped->GetGoalCfg().GoalItemCfgs.empty());
    const auto missing = store.GetLevelCfg(5000);
    EXPECT_EQ(std::tuple(missing->LoadFromBundle, missing->Empty, missing->Moves), std::tuple(false, true, 30));
    // Asking again returns the same object, so edits made through one pointer are seen by whoever
    // asks next.
    EXPECT_EQ(store.GetLevelCfg(2), copy);
}

// A copy that is no level is kept where the next save cannot overwrite it, the designer is told where, and the level
// opens as a new one, even where a level of that number is shipped.
TEST_F(EditLevelStore, SetsACopyThatIsNoLevelAsideAndSaysSo) {
    // The copies fail at different depths: text that does not parse, an object with no members, a
    // number where the pages belong, a page without tiles, and tiles given as a list instead of an
    // object.
    const std::vector<std::string> copies = {"{ not a level", "{}", R"({"5": 12})", R"({"3":20,"5":[{}]})",
                                             R"({"3":20,"5":[{"2":[]}]})"};
    for (size_t index = 0; index < copies.size(); ++index) {
        WriteEditorFile(fmt::format("Level_{}.json", index + 1), copies[index]);
    }
    EditLevelManager store;
    for (size_t index = 0; index < copies.size(); ++index) {
        const int number = static_cast<int>(index) + 1;
        const auto level = store.GetLevelCfg(number);
        EXPECT_EQ(std::tuple(level->Empty, level->LoadFromBundle), std::tuple(true, false)) << copies[index];
        // The text must survive unchanged under the new name, and the old name must be free again.
        EXPECT_EQ(_host.Files.Read(EditorFile(number) + ".unreadable"), copies[index]);
        EXPECT_FALSE(_host.Files.Exists(EditorFile(number))) << copies[index];
    }
    const std::vector<std::string> shown = Alerts();
    ASSERT_EQ(shown.size(), copies.size());
    for (size_t index = 0; index < copies.size(); ++index) {
        EXPECT_TRUE(shown[index].starts_with(fmt::format("错误: 关卡{}的文件无法读取", index + 1))) << shown[index];
    }
    EXPECT_EQ(store.TotalCount(), 1850);
}

// A second copy that is no level is set aside beside the first, which is kept as it was.
TEST_F(EditLevelStore, ACopySetAsideKeepsTheOnesSetAsideBefore) {
    const std::vector<std::string> copies = {"{ not a level", "{}", "{ nor this"};
    for (const std::string& copy : copies) {
        WriteEditorFile("Level_2.json", copy);
        // A new store is built in each round because one that already held level 2 would hand it
        // back without reading the file.
        EXPECT_TRUE(EditLevelManager().GetLevelCfg(2)->Empty) << copy;
    }
    EXPECT_EQ(_host.Files.Read(EditorFile(2) + ".unreadable"), copies[0]);
    EXPECT_EQ(_host.Files.Read(EditorFile(2) + ".unreadable2"), copies[1]);
    EXPECT_EQ(_host.Files.Read(EditorFile(2) + ".unreadable3"), copies[2]);
    const std::vector<std::string> shown = Alerts();
    ASSERT_EQ(shown.size(), copies.size());
    EXPECT_NE(shown.back().find(EditorFile(2) + ".unreadable3"), std::string::npos) << shown.back();
}

TEST_F(EditLevelStore, SavesTheCopyAndHandsItOn) {
    EditLevelManager store;
    const auto level = store.GetLevelCfg(1);
    level->SetMoves(12);
    std::vector<std::pair<int, std::string>> uploads;
    ASSERT_TRUE(
        store.SaveLevelCfg(level, [&](int number, const std::string& text) { uploads.emplace_back(number, text); }));
    // Saving does not change the flags. They still tell where this object was read from, even
    // though an editor copy now exists.
    EXPECT_EQ(std::tuple(level->LoadFromBundle, level->Empty), std::tuple(true, false));
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].first, 1);
    // The callback receives the same text that was written to the file.
    EXPECT_EQ(_host.Files.Read(EditorFile(1)), uploads[0].second);

    // The reload drops the held level, so the next request reads the saved copy and gets the 12
    // moves from it. The test still owns the old object, so its address cannot be reused and the
    // comparison of pointers is sound.
    store.ReloadLevelCfg(1);
    const auto again = store.GetLevelCfg(1);
    EXPECT_NE(again, level);
    EXPECT_EQ(std::tuple(again->Moves, again->LoadFromBundle, again->Empty), std::tuple(12, false, false));
    EXPECT_FALSE(store.SaveLevelCfg(nullptr));
}

// Numbers handed out count towards the next one even before anything is saved. Reloading forgets
// the unsaved levels, and as no file was written the numbering goes back to 1851.
TEST_F(EditLevelStore, NewLevelsTakeTheNextNumbersUntilTheyAreForgotten) {
    EditLevelManager store;
    EXPECT_EQ(store.CreateNewLevelCfg()->LevelID, 1851);
    EXPECT_EQ(store.CreateNewLevelCfg()->LevelID, 1852);
    EXPECT_TRUE(store.GetLevelCfg(1852)->Empty);
    store.ReloadAllLevelCfgs();
    EXPECT_EQ(store.CreateNewLevelCfg()->LevelID, 1851);
}

}  // namespace
}  // namespace LevelEditor
