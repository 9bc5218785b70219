#pragma once

#include "home/rooms/build/DecorationView.h"

namespace Game {

class SkinSelect;

/// Decorates the main house with stars: a paid task offers three skins, and what is built can be restyled for free.
class BuildView final : public DecorationView {
public:
    /// Goes straight to the markers of what can be restyled. Closing them then closes the view.
    void ShowRebuildView();
    void ReinvokeInOnEnable() override;
    void OnCloseClicked() override;

    // For the skin chooser.
    void PlayShowSkinView();
    void PlayHideSkinView(Action<> done = {});
    void OnConfirmSkin(int skinId);

protected:
    RoomData& CurrentRoom() const override;
    void StartInit() override;
    void OnShowCompleted() override;
    void OnTaskPaid(int taskId) override;

private:
    enum class Status { Normal, BuildSelecting, RebuildList, RebuildSelecting };

    void ShowRebuildList();
    void HideRebuildList();
    Routine ShowAfter(float seconds, Status status);
    void OnReSelectSkin(int taskId);
    Routine ShowSelecting(int taskId, Status status);
    Routine PlayBuildSparks(int taskId, int skinId);

    static bool IsBuildGuideDue();
    static void JudgeShowClick2BuildGuide();
    Routine ShowThreeChoiceGuide();
    Routine AwaitGuideTap();

    Ref<SkinSelect> _skinSelect;
    Status _status = Status::Normal;
    bool _isRebuildEnter = false;
    int _selectingNodeId = -1;
    std::vector<Ref<GameObject>> _markers;
};

}  // namespace Game
