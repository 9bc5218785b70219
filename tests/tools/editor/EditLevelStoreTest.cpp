#include "tools/editor/EditorTest.h"

namespace LevelEditor {
namespace {

using EditLevelStore = EditorTest;

TEST_F(EditLevelStore, CountsTheShippedLevelsAndTheEditorsHigherCopies) {
    EXPECT_EQ(EditLevelManager().TotalCount(), 1850);
    EXPECT_EQ(EditLevelManager().CreateNewLevelCfg()->LevelID, 1851);
    for (const char* name : {"Level_3.json", "Level_1900.json", "Level_2000.txt", "Level_2100.JSON", "notes.json"}) {
        WriteEditorFile(name, "{}");
    }
    EXPECT_EQ(EditLevelManager().TotalCount(), 1900);
}

TEST_F(EditLevelStore, ReadsTheEditorsCopyFirstThenTheShippedLevelElseANewOne) {
    WriteEditorFile("Level_2.json", R"({"3":7})");
    EditLevelManager store;
    const auto copy = store.GetLevelCfg(2);
    EXPECT_EQ(std::tuple(copy->Moves, copy->LoadFromBundle, copy->Empty), std::tuple(7, false, false));
    const auto shipped = store.GetLevelCfg(1);
    EXPECT_EQ(std::tuple(shipped->LoadFromBundle, shipped->Empty), std::tuple(true, false));
    EXPECT_FALSE(shipped->GetGoalCfg().GoalItemCfgs.empty());
    const auto missing = store.GetLevelCfg(5000);
    EXPECT_EQ(std::tuple(missing->LoadFromBundle, missing->Empty, missing->Moves), std::tuple(false, true, 30));
    EXPECT_EQ(store.GetLevelCfg(2), copy);
}

// A copy that cannot be read is kept where the next save cannot overwrite it, and the designer is told where.
TEST_F(EditLevelStore, SetsAnUnreadableCopyAsideAndSaysSo) {
    WriteEditorFile("Level_1.json", "{ not a level");
    EditLevelManager store;
    const auto level = store.GetLevelCfg(1);
    EXPECT_TRUE(level->Empty);
    EXPECT_EQ(_host.Files.Read(EditorFile(1) + ".unreadable"), "{ not a level");
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_TRUE(Alerts()[0].starts_with("错误: 关卡1的文件无法读取")) << Alerts()[0];
    EXPECT_EQ(store.TotalCount(), 1850);
}

TEST_F(EditLevelStore, SavesTheCopyAndHandsItOn) {
    EditLevelManager store;
    const auto level = store.GetLevelCfg(1);
    level->SetMoves(12);
    std::vector<std::pair<int, std::string>> uploads;
    ASSERT_TRUE(
        store.SaveLevelCfg(level, [&](int number, const std::string& text) { uploads.emplace_back(number, text); }));
    EXPECT_EQ(std::tuple(level->LoadFromBundle, level->Empty), std::tuple(true, false));
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].first, 1);
    EXPECT_EQ(_host.Files.Read(EditorFile(1)), uploads[0].second);

    store.ReloadLevelCfg(1);
    const auto again = store.GetLevelCfg(1);
    EXPECT_NE(again, level);
    EXPECT_EQ(std::tuple(again->Moves, again->LoadFromBundle, again->Empty), std::tuple(12, false, false));
    EXPECT_FALSE(store.SaveLevelCfg(nullptr));
}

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
