// The level editor's exchange with the developers' level server: every play-test uploads the saved level, and a
// revert from the server downloads another designer's copy of the same level over this one.
#include "tools/editor/scene/LevelEditorScene.h"
#include "tools/LevelServer.h"
#include "tools/editor/model/EditAlert.h"
#include "tools/editor/model/EditLevelManager.h"
#include "tools/editor/scene/EditorScenes.h"

namespace LevelEditor {

void LevelEditorScene::UpToLevelServer(int level, const std::string& levelJsonData) {
    // The play-test leaves the scene at once: the answer, whatever it is, changes nothing here.
    LevelServer::Upload({LevelServer::LevelFileName(level), LevelServer::SenderName(), levelJsonData});
}

void LevelEditorScene::RevertServerAction(const std::string& name) {
    if (!Strings::IsPlainName(name)) {
        ShowError(fmt::format("设计师名字只能是字母、数字、_ 或 -, 最多32个: {0}", name));
        ShowOptions();
        return;
    }
    StartRoutine(GetFromServer(false, name, _levelCfg->LevelID));
}

Routine LevelEditorScene::GetFromServer(bool isServer, std::string name, int level) {
    if (isServer) {
        co_return;
    }
    auto answer = std::make_shared<std::optional<HttpResponse>>();
    if (!LevelServer::Download(name, level,
                               Bind(this, [answer](const HttpResponse& response) { *answer = response; }))) {
        ShowError("没有设置关卡服务器");
        ShowOptions();
        co_return;
    }
    co_await Until([answer] { return answer->has_value(); });
    const HttpResponse& response = **answer;
    if (!response.Succeeded()) {
        Log::Error("level server: {0}",
                   response.Error.empty() ? fmt::format("HTTP {0}", response.Status) : response.Error);
        ShowOptions();
        co_return;
    }
    // Only a level replaces a level: anything else leaves the editor's copy as it was.
    EditLevelManager& store = EditLevelManager::Instance();
    if (!store.ReplaceLevelFile(level, response.Body, name)) {
        ShowOptions();
        co_return;
    }
    store.ReloadLevelCfg(level);
    if (const std::shared_ptr<EditLevelCfg> edited = store.GetLevelCfg(_levelCfg->LevelID)) {
        EnterLevelEditor(edited);
    } else {
        ShowOptions();
    }
}

}  // namespace LevelEditor
