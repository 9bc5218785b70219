/*
 * Reads plots and their steps from JSON and answers who is on stage and who speaks. A role's text
 * gives only the person and the face; the side and index come from the field it was read from. The
 * lookups walk Stage(), so the left places are tried before the right ones.
 */
#include "home/rooms/tree/PlotCfg.h"

#include "home/rooms/tree/TreeText.h"

namespace Game {

namespace {

using enum RoleDirection;

/// "role:face".
PlotStepCfg::Role ReadRole(const JsonData& text, RoleDirection direction, int roleIndex) {
    const std::vector<int> parts = TreeText::Numbers(text, ':');
    if (parts.empty()) {
        return std::nullopt;
    }
    // A lone number is not taken as a role: "5:2" gives role 5 with face 2, but "5" gives role 0
    // with face 0.
    const bool isWhole = parts.size() >= 2;
    return PlotRoleCfg{isWhole ? parts[0] : 0, isWhole ? parts[1] : 0, direction, roleIndex};
}

/// "event" or "event:name:avatar".
std::optional<PlotEventCfg> ReadEvent(const JsonData& text) {
    const std::vector<int> parts = TreeText::Numbers(text, ':');
    if (parts.empty()) {
        return std::nullopt;
    }
    const auto id = static_cast<PlotEventID>(parts[0]);
    // Name and avatar need both a call event and all three parts: "1:7:9" is an IncomingCall with
    // name 7 and avatar 9, "1:7" the bare event.
    const bool namesCaller = parts.size() > 2 && (id == PlotEventID::IncomingCall || id == PlotEventID::Calling);
    return namesCaller ? PlotEventCfg{id, parts[1], parts[2]} : PlotEventCfg{id};
}

}  // namespace

PlotStepCfg PlotStepCfg::From(const JsonData& json) {
    return {.ID = json["ID"].AsInt(),
            .Step = json["Step"].AsInt(),
            .ActiveRoleID = json["ActiveRole"].AsInt(),
            .LeftRole1 = ReadRole(json["LeftRole1"], Left, 1),
            .LeftRole2 = ReadRole(json["LeftRole2"], Left, 2),
            .RightRole1 = ReadRole(json["RightRole1"], Right, 1),
            .RightRole2 = ReadRole(json["RightRole2"], Right, 2),
            .Clear = json["Clear"].AsBool(),
            .EventCfg = ReadEvent(json["Event"])};
}

PlotStepCfg::Role PlotStepCfg::ActiveRole() const {
    for (const Role& role : Stage()) {
        // An ActiveRoleID below 1 means that nobody speaks, even if a role 0 is on stage.
        if (role && ActiveRoleID >= 1 && role->RoleID == ActiveRoleID) {
            return role;
        }
    }
    return std::nullopt;
}

PlotStepCfg::Role PlotStepCfg::GetPlotRoleCfg(RoleDirection direction, int roleIndex) const {
    for (const Role& role : Stage()) {
        if (role && role->Direction == direction && role->RoleIndex == roleIndex) {
            return role;
        }
    }
    return std::nullopt;
}

bool PlotStepCfg::CheckTalkingRole(const PlotStepCfg* other) const {
    // Roles compare by RoleID alone, so a new face still matches, while the same person in another
    // place does not.
    return other && other->ActiveRoleID == ActiveRoleID && other->Stage() == Stage();
}

PlotCfg PlotCfg::From(const JsonData& json) {
    // Steps are keyed by their Step number, not their ID, because GetPlotStepCfg looks them up
    // that way.
    return {.ID = json["ID"].AsInt(1),
            .PlotStepCfgs = TreeText::Keyed(json["Steps"], &PlotStepCfg::Step),
            .TaskIDs = TreeText::Numbers(json["TaskIDs"], ',')};
}

}  // namespace Game
