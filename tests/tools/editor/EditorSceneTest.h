#pragma once

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "playtest/Driver.h"
#include "playtest/Progress.h"
#include "tools/editor/model/EditLevelManager.h"
#include "tools/editor/scene/EditorScenes.h"
#include "tools/editor/scene/LevelEditorScene.h"

namespace LevelEditor {

/// The game of parlow-tools with a new level of the editor's, which a test opens in the editor and drives by taps and
/// typing.
class EditorSceneTest : public testing::Test {
protected:
    EditorSceneTest() : Play(Playtest::Options{.Tools = true}) {
        constexpr int kSomeLevel = 23;
        Playtest::Progress::SkipTo(kSomeLevel);
        Play.UntilScene(Game::SceneType::Room);
        _level = EditLevelManager::Instance().CreateNewLevelCfg();
        _page = _level->EditTilePages().front();
    }

    void OpenEditor() {
        EnterLevelEditor(_level);
        Play.Until("the editor", [] { return Playtest::Driver::Find("Board/LevelPageLayer") != nullptr; });
        Play.Wait(1);
    }
    /// Taps a button after the guard that drops a second tap within a fifth of a second.
    void Press(const std::string& path) {
        Play.Wait(0.3f);
        Play.Tap(path);
    }
    /// Types into a field and ends the editing with Enter; answers what the field shows then.
    std::string TypeInto(InputField& input, const std::string& text) {
        input.SetText("");
        input.ActivateInputField();
        Play.Type(text + "\n");
        return input.GetText();
    }
    std::string TypeInto(const std::string& path, const std::string& text) {
        return TypeInto(*Playtest::Driver::Find(path)->Get<InputField>(), text);
    }
    static std::string TextOf(const std::string& path) { return Playtest::Driver::Find(path)->Get<Text>()->GetText(); }
    static LevelEditorScene& Scene() { return *Playtest::Driver::Find("LevelEditor")->Get<LevelEditorScene>(); }

    Playtest::Driver Play;
    std::shared_ptr<EditLevelCfg> _level;
    std::shared_ptr<EditTilePageCfg> _page;
};

}  // namespace LevelEditor
