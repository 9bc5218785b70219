/*
 * Creates the guide overlay from its prefab and places it. The view is null-checked before it is
 * moved and is returned as it is, so callers must be ready for null.
 */
#include "home/guides/UIMgr.h"

#include "app/views/AlertManager.h"
#include "home/guides/GuideMainView.h"

namespace Game {

Ref<GuideMainView> UIMgr::AddGuideView(const Ref<GameObject>& guideParent) {
    Ref<GameObject> parent = guideParent;
    if (!parent) {
        parent = Instance() ? Ref<GameObject>(&Instance()->Node()) : AlertManager::Instance().TopTransform();
    }
    const Ref<GuideMainView> view = Instantiate<GuideMainView>("Alert/Guide/GuideMainView", parent);
    if (view) {
        view->Node().SetLocalPosition(Vec3(0));
    }
    return view;
}

}  // namespace Game
