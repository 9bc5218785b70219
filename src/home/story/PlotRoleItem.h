#pragma once

#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace Game {

enum class PlotRoleStatus { None = 1, Talking, Listening };

/// One of the four places for a portrait on a plot's stage.
class PlotRoleItem final : public Component {
public:
    /// 1 and 2 on the left, 11 and 12 on the right.
    int RoleIndex = 0;

    /// 0 while the place is empty.
    int RoleId() const { return _roleId; }
    /// Someone who was not on the stage slides in.
    void SetRoleObj(int roleId, int faceId);
    void SetEmpty();
    /// A talker comes forward into the light, and a listener stands back.
    void UpdateStatus(PlotRoleStatus status, bool isShowAni);
    void Expose(Fields& fields) override { fields("index", RoleIndex); }

private:
    void InitStatus() const;
    /// From 0, listening, to 1, talking.
    void SetPresence(float presence) const;

    int _roleId = 0;
    int _faceId = 0;
    PlotRoleStatus _roleStatus = PlotRoleStatus::None;
    Tween _change;
};

}  // namespace Game
