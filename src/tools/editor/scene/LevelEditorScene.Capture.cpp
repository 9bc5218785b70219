// The batch pictures that the level list starts: each start of the editor on a level of the range draws it with its
// covers, scarves and jigsaws see-through, writes the screen into the snapshot folder and a second later opens the next
// level of the range that is not empty, until none is left.
#include "tools/editor/scene/LevelEditorScene.h"
#include "app/util/CommonUtil.h"
#include "engine/ports/Ports.h"
#include "framework/platform/ZDFileHelper.h"
#include "framework/platform/ZDSystemAlert.h"
#include "framework/runtime/ZDScheduler.h"
#include "tools/editor/model/EditLevelManager.h"
#include "tools/editor/scene/EditorScenes.h"

namespace LevelEditor {
namespace {

/// In the data folder.
constexpr const char* kSnapshotFolder = "/EditLevelSnapshots/";
/// How long each level of a batch stays on screen, in real time.
constexpr float kSecondsPerLevel = 1;

}  // namespace

std::string LevelEditorScene::SnapshotFile(int level) {
    return ZDFileHelper::DocumentPath() + kSnapshotFolder + Strings::Format("Level_{0}.webp", level);
}

void LevelEditorScene::CaptureScreenshot() {
    Ports::Files().CreateDirectories(ZDFileHelper::DocumentPath() + kSnapshotFolder);
    StartRoutine(WriteSnapshot(SnapshotFile(_levelCfg->LevelID)));
    ZDScheduler::Instance().PerformCallback(Bind(this, &LevelEditorScene::CaptureNextLevel), kSecondsPerLevel, true);
}

Routine LevelEditorScene::WriteSnapshot(std::string path) {
    // Once this frame is laid out, so that the picture shows the page as it is drawn.
    co_await EndOfFrame();
    Game::CommonUtil::CaptureScreenshot(path, true);
}

void LevelEditorScene::CaptureNextLevel() {
    EditLevelManager& store = EditLevelManager::Instance();
    for (int level = _levelCfg->LevelID + 1; level <= store.EndLevelID; ++level) {
        if (const std::shared_ptr<EditLevelCfg> next = store.GetLevelCfg(level); !next->Empty) {
            EnterLevelEditor(next);
            return;
        }
    }
    store.AutoCapture = false;
    ZDSystemAlert::ShowAlert("完成", "关卡编辑器批量截图已完成!", "确定");
}

}  // namespace LevelEditor
