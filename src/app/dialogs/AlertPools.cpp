/*
 * Parks dismissed dialogs under this component's inactive node, at most one for each type. A map
 * entry, even an empty one, marks a type as pooled, and Recycle turns away the others.
 */
#include "app/dialogs/AlertPools.h"

#include "app/views/PrefabFile.h"

namespace Game {

bool AlertPools::InitAlertPool(AlertType alertType) {
    const std::string key = PrefabFile::GetAlertPrefabFile(alertType);
    if (key.empty()) {
        Log::Error("AlertPools, did not find Alert prefab file => {}", EnumName(alertType));
        return false;
    }
    if (!Catalogue::TryLoad<Template>(key)) {
        Log::Error("AlertPools, did not load Alert prefab file => {}", EnumName(alertType));
        return false;
    }
    Node().SetActive(false);
    // Initialising a type again keeps the dialog already parked there.
    _alertPools.try_emplace(alertType);
    return true;
}

bool AlertPools::Recycle(const Ref<ZDAlertBase>& alert) {
    const auto pool = alert ? _alertPools.find(alert->Type) : _alertPools.end();
    if (pool == _alertPools.end()) {
        return false;
    }
    alert->OnRecycle();
    if (pool->second && pool->second != alert) {
        // The slot is taken, so the extra dialog is destroyed. The answer is still true, since the
        // caller must not destroy it again.
        alert->Node().Destroy();
    } else {
        pool->second = alert;
        alert->Node().SetParent(Node());
    }
    return true;
}

}  // namespace Game
