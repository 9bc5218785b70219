#pragma once

#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace Game {

/// The home screen's way into a room of either house. It shows the room's number and progress, and how much can be
/// built now.
class BuildButton final : public Component {
public:
    void Reload();
    /// Writes the current room's number on the button's corner.
    void UpdateAreaName() const;
    /// Writes the story's room, in the player's language, across the button's face, where the button has that label.
    void SetAreNum() const;
    void Expose(Fields& fields) override { fields.Method("Reload", Bind(this, &BuildButton::Reload)); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEnterNextRoom();
    void UpdateProgress();
    void UpdateBuildTip() const;

    int _roomId = 0;
    int _oldProgress = 0;
    Tween _growth;
};

}  // namespace Game
