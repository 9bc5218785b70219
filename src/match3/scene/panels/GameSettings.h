#pragma once

#include "engine/tween/Tween.h"
#include "framework/widgets/ZDNode.h"

namespace Game {

/// A strip of settings that folds out of the corner: the compact alternative to the pause view.
class GameSettings final : public ZDNode {
public:
    enum class ButtonTag { Settings = 1, Music, Sounds, Quit };

    /// Reports the settings and quit buttons; the two switches look after themselves.
    Action<ButtonTag> OnClickSettingsEvent;

    static Ref<GameSettings> Create();

    void Show();
    /// Folds in, and destroys itself.
    void Dismiss();
    void SetEnabled(bool enabled);

private:
    void Init();

    Tween _showSequence;
};

}  // namespace Game
