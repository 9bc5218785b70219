#pragma once

#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace Game {

/// The home screen's way into a room of either house. It shows the room's progress, and how much can be built now.
class BuildButton final : public Component {
public:
    void Reload();
    void Expose(Fields& fields) override { fields.Method("Reload", Bind(this, &BuildButton::Reload)); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateProgress();
    void UpdateBuildTip() const;

    int _roomId = 0;
    int _oldProgress = 0;
    Tween _growth;
};

}  // namespace Game
