#pragma once

#include "framework/Prelude.h"

namespace Game {

/// Marks an object as one look of one node of a room, and highlights it while it is being chosen.
class RoomNodeInfo final : public Component {
public:
    int NodeID = 0;
    int SkinID = 0;

    void PlayBright();
    void StopBright();
    void Expose(Fields& fields) override;

private:
    bool _isBrighting = false;
};

/// Describes a room, on its root.
class RoomResInfo final : public Component {
public:
    int RoomId = 1;
    /// The nodes that have a look before they are built.
    std::vector<int> DefaultSkinNodes;
    /// The children that show only once the clutter is cleared.
    std::vector<std::string> GrayNodesName;

    void Expose(Fields& fields) override;
};

/// Sweeps away the clutter that it stands on.
class ClearAnimationCtrl final : public Component {
public:
    void SetCallBack(Action<> callBack) { _clearCallBack = std::move(callBack); }
    void PlayClearAnimation();
    /// The clip calls this when the clutter is gone.
    void ClearAnimationCallBack() { StartRoutine(Finish()); }
    void Expose(Fields& fields) override;

private:
    Routine Finish();

    Action<> _clearCallBack;
};

}  // namespace Game
