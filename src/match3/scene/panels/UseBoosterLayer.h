#pragma once

#include "economy/wallet/PropID.h"
#include "engine/tween/Tween.h"
#include "framework/widgets/ZDNode.h"

namespace Game {

class BoosterButton;

/// Names the selected booster and says how to use it.
class UseBoosterUI final : public ZDNode {
public:
    void Reload(PropID booster);
};

/// The shade over the level while a booster is selected, above which its button is lifted.
class UseBoosterLayer final : public ZDNode {
public:
    Event<> OnShuffeEvent;

    static Ref<UseBoosterLayer> Create(const Ref<GameObject>& parent);

    void Reload(PropID booster);
    void SetBooster(BoosterButton& button);
    /// Takes the glow back from the button.
    void UnSelectedBooster();
    void ShowAction();
    void DismissAction();

private:
    void ShowParts(bool shown);

    PropID _boosterID = PropID::None;
    Ref<GameObject> _selectEff;
    Tween _shadowAction;
};

}  // namespace Game
