#pragma once

#include <any>

#include "economy/wallet/PropID.h"
#include "framework/widgets/buttons/ZDButton.h"

namespace Game {

/// The button of an in-level booster: locked, free on the level that teaches it, or showing the player's stock.
class BoosterButton final : public ZDButton {
public:
    PropID BoosterPropID = PropID::None;

    static int GetUnlockLevel(PropID booster);

    void Init();
    void UpdatedBooster(bool guide, bool locked);
    void SelectedBooster() { MarkSelected(true); }
    void UnselectedBooster() { MarkSelected(false); }
    void ShowSelectedEffect(const Ref<GameObject>& effect);
    void SetGary(bool grey);

    bool IsSelectedBooster() const { return _selectedBooster; }
    bool IsLocked() const { return _isLocked; }
    bool IsGuide() const { return _isGuide; }

    void Expose(Fields& fields) override;

protected:
    void OnDestroy() override;

private:
    void OnPropUpdate(const std::any& prop);
    void MarkSelected(bool selected);
    void Redraw();

    bool _isLocked = true;
    bool _isGuide = false;
    bool _selectedBooster = false;
};

}  // namespace Game
