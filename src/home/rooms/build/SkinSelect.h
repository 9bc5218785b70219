#pragma once

#include "engine/tween/Tween.h"
#include "home/rooms/data/RoomData.h"

namespace Game {

class BuildView;

/// One button of the skin chooser.
class SkinSelectItem final : public Component {
public:
    void SetData(const RoomData& room, int taskId, int skinId, bool isLockedPremium);
    void SetSelect(bool isSelected);

private:
    Tween _fade;
};

/// Offers the three skins of a task, and previews each in the room. The third may first have to be unlocked.
class SkinSelect final : public Component {
public:
    Action<> OnQuitSelecting;

    void SetTaskData(RoomData& room, int taskId, bool rebuilding);
    void OnCancelClicked();
    Ref<GameObject> SkinButton(int skinId) const { return Child(fmt::format("List/Skin{}", skinId)); }

private:
    void Awake() override;

    BuildView& View() const;
    bool IsLockedPremium(int skinId) const;
    void OnSkinSelected(int skinId);
    void ShowSelection(int skinId);
    void OnSkinOKClicked();
    void PopVideoBuildView();
    void Confirm() const;

    RoomData* _roomData = nullptr;
    int _taskId = 0;
    int _skinId = 1;
};

}  // namespace Game
