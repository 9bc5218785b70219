/*
 * Creates views by type and puts them on the alert layer of the scene. `CreateAndPop` makes and
 * checks the view, then `PopView` attaches, activates and animates it. A scene must have set its
 * alert node first, or `PopView` does nothing.
 */
#include "app/views/AlertManager.h"

#include "app/views/ViewFactory.h"
#include "assets/atlases/DynamicAtlasMgr.h"
#include "merge/guides/MergeGuideLayer.h"

namespace Game {

void AlertManager::SetAlertNode(const Ref<ZDNode>& node) {
    if (node) {
        _alertNode = node;
        // Set along with the node, and not reset by `Clear`.
        _alertTF = &node->Node();
    }
}

Ref<BaseView> AlertManager::CreateAndPop(AlertType alertType, bool (*isWanted)(BaseView&)) {
    Ref<BaseView> shown;
    if (Refuses && Refuses(alertType)) {
        Log::Info("PopView refused: {}", EnumName(alertType));
        return shown;
    }
    try {
        // Lives until the try block ends, so it spans both making and showing the view.
        const DynamicAtlasDispose batchedUploads;
        if (const Ref<BaseView> view = ViewFactory::CreateView(alertType); view && isWanted(*view)) {
            PopView(view);
            // Set last, so a view whose showing throws is not returned.
            shown = view;
        } else if (alertType != AlertType::None) {
            Log::Error("PopView: {0}", fmt::format("no such view as {}", EnumName(alertType)));
        }
    } catch (const std::exception& failure) {
        Log::Exception(failure, "PopView");
    }
    return shown;
}

void AlertManager::PopView(const Ref<BaseView>& view) {
    if (!_alertTF || !view) {
        return;
    }
    // The parent comes before activation, so the view wakes up already in its place.
    view->Node().SetParent(_alertTF.Get());
    view->Node().SetAsLastSibling();
    view->Node().SetActive(true);
    view->ReinvokeInOnEnable();
    DynamicAtlasMgr::Instance().AppleChangeAtlas();
    view->PlayPopupAnimation();
}

// Every guide uses the same layer: which guide it shows is set on it afterwards.
Ref<MergeGuideLayer> AlertManager::CreateMergeGuide(GuideID /*guideID*/) {
    return _alertTF ? MergeGuideLayer::Create() : nullptr;
}

}  // namespace Game
