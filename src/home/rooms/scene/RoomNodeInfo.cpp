/*
 * Highlights a room node while its skin is being chosen, exposes the fields of nodes and rooms,
 * and finishes the clearing of clutter. Highlighting swaps the material of the child sprites and
 * starts or stops the shared bright effect.
 */
#include "home/rooms/scene/RoomNodeInfo.h"

#include "assets/MaterialManager.h"
#include "engine/animation/Animation.h"
#include "engine/render/SpriteRenderer.h"

namespace Game {

namespace {

void Shade(const GameObject& node, const MaterialPtr& material) {
    for (const Ref<GameObject>& child : node.Children()) {
        const auto sprite = child->Get<SpriteRenderer>();
        // Only direct children are looked at, and those with "mask" in their name keep their own
        // material.
        if (sprite && child->Name().find("mask") == std::string::npos) {
            sprite->SetMaterial(material);
        }
    }
}

}  // namespace

void RoomNodeInfo::PlayBright() {
    // The flag lets repeated calls pass without effect, so each Bright is matched by one
    // StopBright.
    if (!std::exchange(_isBrighting, true)) {
        Shade(Node(), MaterialManager::BrightMaterial());
        MaterialManager::Bright();
    }
}

void RoomNodeInfo::StopBright() {
    if (std::exchange(_isBrighting, false)) {
        Shade(Node(), MaterialManager::SpriteDefault());
        MaterialManager::StopBright();
    }
}

void RoomNodeInfo::Expose(Fields& fields) {
    fields("node", NodeID);
    fields("skin", SkinID);
}

void RoomResInfo::Expose(Fields& fields) {
    fields("room", RoomId);
    fields("defaults", DefaultSkinNodes);
    fields("grayNodes", GrayNodesName);
}

void ClearAnimationCtrl::PlayClearAnimation() {
    // If no clip can play, its event would never come, so the finish is started directly.
    if (const auto animation = Get<Animation>(); !animation || !animation->Play()) {
        ClearAnimationCallBack();
    }
}

void ClearAnimationCtrl::Expose(Fields& fields) {
    fields.Method("ClearAnimationCallBack", Bind(this, &ClearAnimationCtrl::ClearAnimationCallBack));
}

Routine ClearAnimationCtrl::Finish() {
    constexpr float kPauseSeconds = 0.2f;
    co_await Seconds(kPauseSeconds);
    // The callback runs once, and before the node that holds this component is destroyed.
    std::exchange(_clearCallBack, {})();
    Node().Destroy();
}

}  // namespace Game
