/*
 * Drives the level editor through its own screens to check that a batch takes one picture for each
 * level that has something in it, and that it stops when it should. Each test opens the level
 * list, sets a range by typing or straight in the store, and taps the capture button. The outcome
 * is read from the store's AutoCapture flag, the snapshot files and the scene that is open at the
 * end.
 */
#include <gmock/gmock.h>

#include "engine/input/Screen.h"
#include "engine/ports/Ports.h"
#include "engine/render/Webp.h"
#include "engine/ui/controls/InputField.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"
#include "tools/editor/model/EditLevelManager.h"
#include "tools/editor/scene/EditorScenes.h"
#include "tools/editor/scene/LevelEditorScene.h"

namespace LevelEditor {
namespace {

/// The batch pictures of a range of levels, started from the level list of parlow-tools.
class BatchPictures : public testing::Test {
protected:
    BatchPictures() : Play(Playtest::Options{.Tools = true}) {
        constexpr int kSomeLevel = 23;
        Playtest::Progress::SkipTo(kSomeLevel);
        Play.UntilScene(Game::SceneType::Room);
        // One frame drawn off screen gives the game a screen to take pictures of.
        Play.Draw(0.1f);
    }

    void OpenList() {
        EnterLevelList(nullptr);
        Play.Until("the level list", [] { return Playtest::Driver::Find("LevelListLayer/TopUI") != nullptr; });
        Play.Wait(1);
    }
    // The old text is cleared so that the typing replaces it, and the line break ends the edit.
    // What comes back is the field's text after any correction, which need not be what was typed.
    std::string TypeInto(const std::string& path, const std::string& text) {
        InputField& input = *Playtest::Driver::Find(path)->Get<InputField>();
        input.SetText("");
        input.ActivateInputField();
        Play.Type(text + "\n");
        return input.GetText();
    }
    std::vector<std::string> Alerts() { return Play.GetHost().Services.Stage.Journal("phone alert "); }
    // A level without a snapshot file gives nullopt, which is how the tests tell that no picture
    // was taken.
    static std::optional<PixelRect> PictureSize(int level) {
        const std::optional<std::string> bytes = Ports::Files().Read(LevelEditorScene::SnapshotFile(level));
        return bytes ? Webp::ReadSize(*bytes) : std::nullopt;
    }
    static int EditedLevel() {
        return Playtest::Driver::Find("LevelEditor")->Get<LevelEditorScene>()->Level()->LevelID;
    }

    Playtest::Driver Play;
    EditLevelManager& _store = EditLevelManager::Instance();
};

TEST_F(BatchPictures, EachLevelOfTheRangeThatIsNotEmptyIsPicturedOnceAndTheBatchEnds) {
    const int last = _store.TotalCount();
    // A new level is empty until it is saved.
    const int empty = _store.CreateNewLevelCfg()->LevelID;
    OpenList();
    // The range is kept to the levels there are, whatever is typed.
    EXPECT_EQ(TypeInto("TopUI/StartLevelID", "abc"), "1");
    // The end is cut down to the level just made, so the empty one is inside the range and has to
    // be skipped by the batch itself.
    EXPECT_EQ(TypeInto("TopUI/EndLevelID", "99999"), std::to_string(empty));
    EXPECT_EQ(TypeInto("TopUI/StartLevelID", std::to_string(last - 1)), std::to_string(last - 1));
    Play.Tap("TopUI/AutoCaptureButton");
    Play.Until("the end of the batch", [&] { return !_store.AutoCapture; });

    const PixelRect screen{0, 0, Screen::Width(), Screen::Height()};
    EXPECT_EQ(PictureSize(last - 1), screen);
    EXPECT_EQ(PictureSize(last), screen);
    EXPECT_FALSE(PictureSize(empty));
    EXPECT_THAT(Alerts(), testing::Contains("phone alert 完成: 关卡编辑器批量截图已完成!"));
    EXPECT_EQ(EditedLevel(), last) << "the editor stays on the last level pictured";

    // The batch is over: opening a level takes no picture.
    Ports::Files().Remove(LevelEditorScene::SnapshotFile(last));
    // The picture was removed first: a file left from the batch would look like a new one.
    EnterLevelEditor(_store.GetLevelCfg(last));
    Play.Wait(2);
    EXPECT_FALSE(PictureSize(last));
}

TEST_F(BatchPictures, ARangeThatEndsBeforeItStartsTakesNone) {
    // The range is set in the store, not typed, so the fields have no chance to correct it.
    _store.StartLevelID = 5;
    _store.EndLevelID = 4;
    OpenList();
    Play.Tap("TopUI/AutoCaptureButton");
    // Time for a batch to begin, if the tap had started one.
    Play.Wait(2);
    EXPECT_FALSE(_store.AutoCapture);
    EXPECT_NE(Playtest::Driver::Find("LevelListLayer/TopUI"), nullptr);
    EXPECT_FALSE(PictureSize(5));
}

TEST_F(BatchPictures, BackFromTheEditorEndsTheBatch) {
    _store.StartLevelID = 5;
    _store.EndLevelID = 9;
    OpenList();
    Play.Tap("TopUI/AutoCaptureButton");
    Play.Until("the editor", [] { return Playtest::Driver::Find("Board/LevelPageLayer") != nullptr; });
    // A short wait, so that Back is tapped while the batch is still on an early level of 5 to 9.
    Play.Wait(0.3f);
    Play.Tap("TopUI/BackButton");
    Play.Until("the level list", [] { return Playtest::Driver::Find("LevelListLayer/TopUI") != nullptr; });
    Play.Wait(2);
    EXPECT_FALSE(_store.AutoCapture);
    EXPECT_NE(Playtest::Driver::Find("LevelListLayer/TopUI"), nullptr) << "no later level opens by itself";
    // The level after the first one is checked, as that is where a batch still running would go
    // next.
    EXPECT_FALSE(PictureSize(6));
}

}  // namespace
}  // namespace LevelEditor
