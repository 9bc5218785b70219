/*
 * Holds one portrait and its look. SetRoleObj swaps the portrait, UpdateStatus moves it between
 * talker and listener, and both draw through SetPresence, where one number gives scale and light.
 */
#include "home/story/PlotRoleItem.h"

#include "app/config/ConfigManager.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "home/story/PlotConfig.h"

namespace Game {

void PlotRoleItem::SetRoleObj(int roleId, int faceId) {
    const std::string name = ConfigManager::GetConfig<RoleIdConfig>().GetRoleName(roleId);
    // An unknown role, or the portrait already shown, leaves the place untouched.
    if (name.empty() || (roleId == _roleId && faceId == _faceId)) {
        return;
    }
    // Read before SetEmpty clears the ids, or every change of face would look like an entrance.
    const bool isEntering = _roleId == 0;
    const Ref<GameObject> root = Child("RoleRoot");
    SetEmpty();
    if (!Instantiate(fmt::format("Role/{}{}-{}", name, roleId, faceId), root)) {
        Log::Error("Error roleId:{}", roleId);
        return;
    }
    // Set once the portrait exists, so after a failure the place still counts as empty.
    _roleId = roleId;
    _faceId = faceId;
    // The new images have not been tinted yet and must take on the present status.
    InitStatus();
    if (isEntering) {
        root->Get<Animation>()->Play("ComeIn");
    }
}

void PlotRoleItem::SetEmpty() {
    Child("RoleRoot")->DestroyChildren();
    _roleId = _faceId = 0;
}

void PlotRoleItem::UpdateStatus(PlotRoleStatus status, bool isShowAni) {
    constexpr float kSeconds = 0.3f;
    // An unanimated call goes on even when the status is the same, and sets the look outright.
    if (std::exchange(_roleStatus, status) == status && isShowAni) {
        return;
    }
    _change.Kill();
    if (isShowAni) {
        const float to = status == PlotRoleStatus::Talking ? 1 : 0;
        _change = Tween::Value(this, 1 - to, to, kSeconds, [this](float presence) { SetPresence(presence); });
    } else {
        InitStatus();
    }
}

void PlotRoleItem::InitStatus() const {
    SetPresence(_roleStatus == PlotRoleStatus::Listening ? 0 : 1);
}

void PlotRoleItem::SetPresence(float presence) const {
    constexpr float kListenerScale = 0.9f;
    constexpr float kListenerLight = 0.5f;
    // Halfway, at 0.5, the light is 0.75 and the scale 0.95.
    const float light = std::lerp(kListenerLight, 1.f, presence);
    Node().SetLocalScale(std::lerp(kListenerScale, 1.f, presence));
    for (const Ref<Image>& image : Node().GetAllInChildren<Image>()) {
        image->SetColor({light, light, light, 1});
    }
}

}  // namespace Game
