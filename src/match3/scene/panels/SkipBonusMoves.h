#pragma once

#include "framework/widgets/buttons/ZDButton.h"

namespace Game {

/// A button over the whole screen that cuts the bonus phase, or a replayed story, short.
class SkipBonusMoves final : public ZDButton {
public:
    static Ref<SkipBonusMoves> Create(const Ref<GameObject>& parent);

    void RunShowAction();
    /// Takes no more taps from now on.
    void RunDismissAction(Action<> callBack = {});
    void KillSequence() { SetEnabled(false); }
};

}  // namespace Game
