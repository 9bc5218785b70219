/*
 * Checks that saving preferences leaves a file alone when it exists but could not be read, while
 * the new value still holds in memory until the restart.
 */
#include "engine/app/PlayerPrefs.h"

#include "support/SaveTest.h"

namespace Game {
namespace {

class Prefs : public SaveTest {
protected:
    static constexpr const char* kFile = "/data/prefs.json";
};

TEST_F(Prefs, AFileTheDiskRefusesToReadIsNotWrittenOver) {
    files.Contents[kFile] = R"({"EditorName": "anna"})";
    files.Unreadable = {kFile};
    PlayerPrefs::SetString("EditorName", "ben");
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::GetString("EditorName"), "ben");
    EXPECT_EQ(files.Contents[kFile], R"({"EditorName": "anna"})");

    Restart();
    // Restart has dropped the value held in memory, so the old name can only come from the file.
    files.Unreadable.clear();
    EXPECT_EQ(PlayerPrefs::GetString("EditorName"), "anna");
    PlayerPrefs::SetString("EditorName", "ben");
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetString("EditorName"), "ben");
}

}  // namespace
}  // namespace Game
