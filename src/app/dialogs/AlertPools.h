#pragma once

#include "app/dialogs/ZDAlertBase.h"

namespace Game {

/// Keeps one dismissed dialog of each type that has a pool.
class AlertPools final : public Component, public PersistentSingleton<AlertPools> {
public:
    /// False when the type has no template.
    bool InitAlertPool(AlertType alertType);
    /// False when the dialog's type has no pool, so that the dialog must release itself.
    bool Recycle(const Ref<ZDAlertBase>& alert);

private:
    std::map<AlertType, Ref<ZDAlertBase>> _alertPools;
};

}  // namespace Game
