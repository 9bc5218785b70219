#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/language/ZDLocalizedString.h"
#include "framework/scenes/ZDSceneManager.h"
#include "tools/editor/model/EditLevelCfg.h"

namespace LevelEditor {

/// The editor's scenes, by catalogue key.
constexpr const char* kLevelListScene = "Tools/LevelEditor/LevelList";
constexpr const char* kLevelEditorScene = "Tools/LevelEditor/LevelEditor";

/// What the level list and the editor hand each other: the level being edited, or none.
struct EditLevelParam final : Zendal3D::ZDSceneParam {
    explicit EditLevelParam(std::shared_ptr<EditLevelCfg> level) : Level(std::move(level)) {}
    std::shared_ptr<EditLevelCfg> Level;
};

/// The level that a scene was handed, or none.
std::shared_ptr<EditLevelCfg> HandedLevel(const Zendal3D::SceneParamPtr& param);

/// Opens the level list, as the test scene's menu does; with a level, on that level's page.
void EnterLevelList(std::shared_ptr<EditLevelCfg> level = nullptr);
/// Opens a level in the editor scene.
void EnterLevelEditor(std::shared_ptr<EditLevelCfg> level);

/// One of the editor's own texts, from its string table "EditText", so that the type carries their characters.
inline std::string EditText(std::string_view key) {
    return Zendal3D::ZDLocalizedString::Localized("Edit." + std::string(key), "EditText/EditText.xml");
}

template <class... Values>
std::string EditText(std::string_view key, const Values&... values) {
    return Strings::Format(EditText(key), values...);
}

/// Registers the editor's scene components; parlow-tools calls it once.
void RegisterEditorScenes();

}  // namespace LevelEditor
