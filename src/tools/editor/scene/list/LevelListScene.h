#pragma once

#include "framework/scenes/ZDSceneBase.h"
#include "tools/editor/scene/list/LevelListLayer.h"

namespace LevelEditor {

/// The way into the level editor: every level in pages of a hundred. Handed the level just edited, it opens on
/// that level's page and marks it.
class LevelListScene final : public ZDSceneBase {
protected:
    void AwakeWithData(const SceneParamPtr& param) override;
    void Start() override;

private:
    std::shared_ptr<EditLevelCfg> _levelCfg;
    int _editLevelID = -1;
    bool _started = false;
    Ref<LevelListLayer> _layer;
};

}  // namespace LevelEditor
