#pragma once

#include <map>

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
    /// From a confirmation or a cancel until the chooser has gone: taps are refused meanwhile.
    bool IsClickOk = false;

    /// Pictures that the template hands to the view atlas, by name: `RemoveWebpTexture` takes them out again.
    std::map<std::string, std::string> WebpFiles;

    void SetTaskData(RoomData& room, int taskId, bool rebuilding);
    void OnCancelClicked();
    /// Marks the skin at that place (0 to 2) as chosen and the others as not; another place is ignored.
    void SelectByIndex(int index);
    int SelectedIndex() const { return _skinId - 1; }
    void RemoveWebpTexture();
    void SetOnQuit(Action<> callback) { OnQuitSelecting = std::move(callback); }
    void ResetClickOk() { IsClickOk = false; }
    Ref<GameObject> SkinButton(int skinId) const { return Child(fmt::format("List/Skin{}", skinId)); }

    void Expose(Fields& fields) override;

private:
    void Awake() override;

    BuildView& View() const;
    bool IsLockedPremium(int skinId) const;
    void OnSkinSelected(int skinId);
    void ShowSelection(int skinId);
    void OnSkinOKClicked();
    void PopVideoBuildView();
    void Confirm() const;
    /// Slides the chooser away, and lets taps in again once it has gone.
    void HideChooser();

    RoomData* _roomData = nullptr;
    int _taskId = 0;
    int _skinId = 1;
};

}  // namespace Game
