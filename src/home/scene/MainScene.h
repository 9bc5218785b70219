#pragma once

#include <any>

#include "framework/scenes/ZDSceneBase.h"
#include "framework/widgets/input/ZDEventKeyboard.h"
#include "home/scene/IResources.h"
#include "home/scene/RoomParams.h"

namespace Game {

/// The controller of the home scene: shows the place of the saved page, and starts the queue of popups.
class MainScene final : public ZDSceneBase, public IKeyboardEvent {
public:
    Routine InitResources() override;
    void TransitionDidFinish() override;
    Routine ReleaseResources() override;
    bool OnKeyBackClicked() override;

    /// Whether the player is arriving in order to build.
    bool IsBuild() const { return _isBuild; }
    /// Whether a place is being loaded or is playing something that clicks would spoil.
    static bool IsPlaceBusy();
    /// The music of the saved page, or silence when music is off.
    static void PlayMusic(bool fading);

private:
    void AwakeWithData(const SceneParamPtr& param) override;
    void OnDestroy() override;

    void OnPageChange(int leaveIndex, int enterIndex);
    void OnRoomEvent(const std::any& param);
    void OnEnterRoom(const RoomParams& room);
    /// Swaps in the room that has just been unlocked, while the interface is out of the way.
    void LoadNewRoomRoot();

    Routine SwitchPlace();
    Routine LoadSceneResource();
    Routine RunMainTask();
    /// Waits for the remote configuration, which chooses the ad network, before the ads load.
    Routine RetryInitAds();
    static void TryPrepareVideo();
    void LeaveCurrentScene();
    void EnterRoomFinish();

    /// The player comes to decorate, so the buttons start out of the way.
    bool _isBuild = false;
    RoutineHandle _switching;
};

}  // namespace Game
