#pragma once

#include <string>

#include "framework/widgets/ZDNode.h"
#include "tools/TestConstant.h"

namespace Game::Tests {

/// The test scene's main menu: what the device is, the developer's name, and the ways out into the game.
class MainMenuLayer final : public ZDNode {
public:
    /// Where the developer's name is kept: the folder of save backups and the sender of uploads.
    static constexpr const char* kEditorName = TestConstant::EditorName;

    void OnStartButtonPressed();
    void OnStartMergeButtonPressed();
    void OnEditorButtonPressed();
    void OnEditNameChange(const std::string& text);
    void RoomEditorAction() {}

private:
    void Awake() override;
    void ShowDeviceInfo();
};

}  // namespace Game::Tests
