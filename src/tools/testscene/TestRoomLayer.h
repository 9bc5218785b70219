#pragma once

#include <vector>

#include "engine/ui/controls/DropDown.h"
#include "framework/runtime/Singleton.h"
#include "framework/widgets/ZDNode.h"

namespace Game::Tests {

/// The room that the room viewer shows next.
class TestRoomController : public Singleton<TestRoomController> {
public:
    int SelectRoomId = 0;
};

/// Lists the rooms of the main house; a room's button hands over to the room viewer.
class TestRoomLayer final : public ZDNode {
public:
    void OnTestRoomClicked(int roomId);

private:
    void Awake() override;
};

/// Shows a room of the main house in every skin: each decoration node in the look the drop-down chooses, or each
/// in a random skin.
class TestRoom final : public Component {
public:
    /// The test scene object to go back to.
    Ref<GameObject> TestMainGo;

    void LoadRoom();
    void ClearRoom();
    void InitSkins();
    void SelectSkin(int index);
    void OnSelectSkinChange(int index) { SelectSkin(index); }
    void OnBackClicked();
    void OnOldClicked() { SetOldActive(true); }
    void SetOldActive(bool active);
    void OnRandomSkinClicked();
    int GetRoomNodeNum() const;

    int CurrentRoom() const { return _curRoomId; }

private:
    static constexpr int kSkins = 4;

    void Start() override;
    Routine Load();

    Ref<GameObject> _roomNode;
    std::vector<Ref<GameObject>> _skinNodes;
    // Each decoration node of the room in the default look and in skins 1 to 3.
    std::vector<Ref<GameObject>> _defalultNodes;
    std::vector<Ref<GameObject>> _skin1Nodes;
    std::vector<Ref<GameObject>> _skin2Nodes;
    std::vector<Ref<GameObject>> _skin3Nodes;
    /// In the order of the drop-down: skin 1, 2, 3, then the default look.
    const std::array<std::vector<Ref<GameObject>>*, kSkins> _allSkins{&_skin1Nodes, &_skin2Nodes, &_skin3Nodes,
                                                                      &_defalultNodes};
    Ref<DropDown> _selectDropdown;
    int _curRoomId = 0;
    bool _started = false;
};

}  // namespace Game::Tests
