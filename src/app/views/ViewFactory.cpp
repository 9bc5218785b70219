/*
 * Turns an alert type into a ready view: the type gives a key, the key an instance, and the
 * instance its BaseView component. Failure at a step gives null, so callers must check the result.
 */
#include "app/views/ViewFactory.h"

#include "app/util/LogHelp.h"
#include "app/views/PrefabFile.h"
#include "assets/ResManager.h"
#include "engine/core/Strings.h"

namespace Game {

Ref<BaseView> ViewFactory::CreateView(AlertType alertType) {
    if (alertType == AlertType::None) {
        return nullptr;
    }
    const std::string key = PrefabFile::GetAlertPrefabFile(alertType);
    if (key.empty()) {
        LogHelp::Error(Strings::Format("CreateView did not find prefab file => {0}", EnumName(alertType)));
        return nullptr;
    }
    const Ref<GameObject> instance = ResManager::InstantiateObject(key);
    if (!instance) {
        return nullptr;
    }
    Ref<BaseView> view = instance->Get<BaseView>();
    if (!view) {
        LogHelp::Error(Strings::Format("CreateView not BaseView prefab file => {0}", EnumName(alertType)));
        return nullptr;
    }
    // Comes last, so only an instance proven to hold a BaseView is given its type.
    view->InitAlertType(alertType);
    return view;
}

}  // namespace Game
