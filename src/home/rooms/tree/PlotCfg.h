#pragma once

#include <optional>

#include "framework/Prelude.h"

namespace Game {

enum class RoleDirection { Left = 1, Right = -1 };
enum class PlotEventID { None, IncomingCall, Calling };

/// Someone on the stage of a plot step. Two are equal when they are the same person.
struct PlotRoleCfg {
    int RoleID = 0;
    int FaceID = 0;
    RoleDirection Direction = RoleDirection::Left;
    int RoleIndex = 1;

    bool operator==(const PlotRoleCfg& other) const { return RoleID == other.RoleID; }
};

/// The phone call of a plot step.
struct PlotEventCfg {
    PlotEventID EventID = PlotEventID::None;
    int CallNameID = 0;
    int CallAvatarID = 0;
};

/// Who stands where in one step of a plot, and who speaks.
struct PlotStepCfg {
    using Role = std::optional<PlotRoleCfg>;

    int ID = 0;
    int Step = 0;
    int ActiveRoleID = 0;
    Role LeftRole1;
    Role LeftRole2;
    Role RightRole1;
    Role RightRole2;
    bool Clear = false;
    std::optional<PlotEventCfg> EventCfg;

    static PlotStepCfg From(const JsonData& json);

    Role ActiveRole() const;
    Role GetPlotRoleCfg(RoleDirection direction, int roleIndex) const;
    /// Whether the other step has the same speaker, and the same people in the same places.
    bool CheckTalkingRole(const PlotStepCfg* other) const;
    bool CheckRoleIsMoveInOut(const PlotStepCfg* other) const { return CheckTalkingRole(other); }
    bool IsCutToBlack() const { return Stage() == decltype(Stage())(); }

private:
    std::array<Role, 4> Stage() const { return {LeftRole1, LeftRole2, RightRole1, RightRole2}; }
};

/// A plot as the building tree holds it.
struct PlotCfg {
    int ID = 1;
    OrderedMap<int, PlotStepCfg> PlotStepCfgs;
    std::vector<int> TaskIDs;

    static PlotCfg From(const JsonData& json);

    const PlotStepCfg* GetPlotStepCfg(int step) const { return PlotStepCfgs.Find(step); }
};

}  // namespace Game
