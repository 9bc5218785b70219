#pragma once

#include "framework/Prelude.h"

namespace Game {

/// The first page of the home screen. Its tabs list the rescues, the rooms and the memoirs, and it replays the story.
class AreasAndStoryView final : public Component {
public:
    enum class Tab { Help, Area, Story };

    /// Starts a replay, with the clapperboard flying from a point of the world.
    void ClickMemoirItem(int roomId, Vec2 position);

private:
    void Awake() override;
    void OnEnable() override;

    void ShowTab(Tab tab);
    void JudgeShowStoryGuideRedpoint() const;

    /// Changes to a room's replay, or with 0 back to the page, unless a change is under way.
    void ChangeScene(int roomId, Vec2 from = {});
    Routine Transition(int roomId, Vec2 from);
    Routine ShowWhitchPlot(int roomId);
    void ShowReplayButtons(bool show) const;

    int _curReplayRoomId = 0;
    bool _isShowing = false;
};

}  // namespace Game
