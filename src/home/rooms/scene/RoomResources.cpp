/*
 * Builds a room's objects under one root and swaps the looks of its nodes. LoadRoomAsync makes a
 * hidden root with the default looks and saved skins, Show puts it into the scene, and Destory
 * drops it. Default looks and skins are kept in separate maps, so a player can try skins while the
 * default look remains, until it is released. Rooms of the help house add an opening and loops,
 * played from clips named after room and node.
 */
#include "home/rooms/scene/RoomResources.h"

#include "app/data/DataManager.h"
#include "app/util/Cache.h"
#include "engine/animation/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/help/HelpData.h"

namespace Game {

Routine RoomResources::LoadRoomAsync() {
    // A loaded room is not built twice; Destory empties the root, after which it can be loaded
    // again.
    if (_root) {
        co_return;
    }
    // Room 3 loads "Room_3/Root", or "Help_3/Root" in the help house.
    _root = Instantiate(fmt::format("{}{}/Root", _room.IsHelpRoom() ? "Help_" : "Room_", _room.RoomID));
    if (!_root) {
        co_return;
    }
    // Stays hidden until Show, so the room is not seen while it is being put together.
    _root->SetActive(false);
    if (_room.IsHelpRoom() && _room.RoomID == 1 &&
        (Cache::IsOldPlayer190() || DataManager::GetHelpData().GuideID > HelpGuideID::PlotOpen)) {
        // This has to precede the default looks, because ShowsDefault asks whether the opening has
        // been shown.
        _room.FinishHelpOpen();
    }
    SetUnClearGrayNode(_room.IsFinishClear);
    for (const int nodeId : _root->Child<RoomResInfo>(".")->DefaultSkinNodes) {
        if (ShowsDefault(nodeId)) {
            _defaultNodes[nodeId] = MakeLook(nodeId, StoryConstant::DefaultSkinID);
        }
    }
    for (const auto& [nodeId, slot] : _room.Slots()) {
        // Only completed nodes get a skin here; the others are covered by their default look, if
        // the room lists one.
        if (_room.TaskIsCompleted(nodeId)) {
            _skins[{nodeId, slot.SelectedSkinID}] = MakeLook(nodeId, slot.SelectedSkinID);
        }
    }
}

// The shabby look lasts until the clutter is cleared, the background until the opening has been
// shown, and other nodes until their task is completed.
bool RoomResources::ShowsDefault(int nodeId) const {
    switch (nodeId) {
        case StoryConstant::ShabbySlotID: return !_room.IsFinishClear;
        case StoryConstant::BackgroundSlotID: return !_room.IsShowHelpOpen;
        default: return !_room.TaskIsCompleted(nodeId);
    }
}

Ref<GameObject> RoomResources::MakeLook(int nodeId, int skinId) const {
    return Instantiate(_room.GetSkinKey(nodeId, skinId), _root);
}

void RoomResources::Show(const Ref<GameObject>& parent) {
    if (_root) {
        constexpr float kFirstRescueScale = 1.3333334f;
        _root->SetName("Root");
        _root->SetParent(parent);
        _root->SetLocalScale(_room.IsHelpRoom() && _room.RoomID == 1 ? kFirstRescueScale : 1);
        _root->SetActive(true);
    }
}

void RoomResources::Destory() {
    if (_root) {
        _root->Destroy();
    }
    _root = nullptr;
    // Both maps hold objects that were made under the root, so they must not outlive it.
    _skins.clear();
    _defaultNodes.clear();
}

Ref<RoomNodeInfo> RoomResources::GetRoomNode(int nodeId, int skinId) const {
    // A lookup with find adds no empty entry for a skin that was never made. Callers must expect
    // null.
    const auto found = _skins.find({nodeId, skinId});
    return found != _skins.end() && found->second ? found->second->Get<RoomNodeInfo>() : nullptr;
}

std::string RoomResources::GetIconName(int nodeId) const {
    // Node 5 of room 2 gives "Help_2/SkinIcon/help_2_5_Icon.bytes" or
    // "Room_2/SkinIcon/2_5_Icon.bytes".
    return _room.IsHelpRoom() ? fmt::format("Help_{0}/SkinIcon/help_{0}_{1}_Icon.bytes", _room.RoomID, nodeId)
                              : fmt::format("Room_{0}/SkinIcon/{0}_{1}_Icon.bytes", _room.RoomID, nodeId);
}

void RoomResources::SelectNodeSkin(int nodeId, int skinId) {
    // The new skin is shown before the default look goes, so the node is not left empty in
    // between.
    SelectNodeSkinNoDeleteDefault(nodeId, skinId);
    TryReleaseDefault(nodeId);
}

void RoomResources::SelectNodeSkinNoDeleteDefault(int nodeId, int skinId) {
    // A skin is made at its first choice and reused afterwards, so going back and forth between
    // skins only switches objects on and off.
    if (!GetRoomNode(nodeId, skinId)) {
        _skins[{nodeId, skinId}] = MakeLook(nodeId, skinId);
    }
    // Looks of the same node are hidden, not destroyed, until ConfirmSkin settles the choice.
    for (const auto& [address, look] : _skins) {
        if (look && address.first == nodeId) {
            look->SetActive(address.second == skinId);
        }
    }
    if (const auto node = GetRoomNode(nodeId, skinId)) {
        node->PlayBright();
    }
}

// Ends the trying of skins: the confirmed one loses its highlight, and the rest are destroyed and
// forgotten. Walking over the skin numbers, not over the map, allows entries to be erased on the
// way.
void RoomResources::ConfirmSkin(int nodeId, int confirmId) {
    for (int skinId = 1; skinId <= RoomConstant::RoomSkinNum; ++skinId) {
        const auto node = GetRoomNode(nodeId, skinId);
        if (node && skinId == confirmId) {
            node->StopBright();
        } else if (node) {
            node->Node().Destroy();
            _skins.erase({nodeId, skinId});
        }
    }
}

void RoomResources::SetUnClearGrayNode(bool value) const {
    for (const std::string& name : _root->Child<RoomResInfo>(".")->GrayNodesName) {
        _root->Child(name)->SetActive(value);
    }
}

void RoomResources::TryReleaseDefault(int nodeId) {
    if (const Ref<GameObject> look = GetDefaultNode(nodeId)) {
        look->Destroy();
    }
    _defaultNodes.erase(nodeId);
}

void RoomResources::PlayBuildSparks(const GameObject& sparks, const Ref<GameObject>& parent) {
    // Each part of the node sparkles over its own area: a small part densely, a large one with more sparks in all.
    constexpr float kSmallPartSparks = 16;
    constexpr float kLargePartSparks = 8;
    for (const Ref<GameObject>& place : sparks.Children()) {
        const Ref<GameObject> effect = Instantiate("Other/FX_UI_Sparks", parent);
        if (!effect) {
            continue;
        }
        effect->SetPosition(place->Position());
        effect->SetLocalRotation(place->LocalRotation());
        const Vec2 scale(place->LocalScale());
        const float area = scale.x * scale.y;
        if (const auto particles = effect->Get<ParticleSystem>()) {
            ParticleSettings& settings = particles->Settings;
            if (!settings.bursts.empty()) {
                // A part scaled 0.5 by 0.5 has area 0.25 and gets 4 sparks; one scaled 2 by 2 has
                // area 4 and gets 32. Only the first burst is changed.
                settings.bursts.front().count = area * (area < 1 ? kSmallPartSparks : kLargePartSparks);
            }
            settings.box = scale * kPixelsPerUnit;
        }
    }
}

void HelpResources::OnEntered() {
    // A run that ended between an unlock and its opening does not owe the opening.
    if (_room.RoomID > 1) {
        _room.FinishHelpOpen();
    }
    // Loops start on entering only if the opening is already behind the player.
    if (_root && _room.IsShowHelpOpen) {
        TryReleaseDefault(StoryConstant::BackgroundSlotID);
        ShowAllNodeLoop();
    }
}

// Tries the suffixes in order and plays the first clip that exists: for node 5 of room 2,
// "HelpRoom_2_5_Loop" comes before "HelpRoom_2_5_old_Loop". The answer is 0 if the node lacks its
// info, its animation or such a clip.
float HelpResources::PlayNodeClip(const GameObject& node, std::initializer_list<std::string_view> suffixes) const {
    const auto info = node.Get<RoomNodeInfo>();
    const auto animation = node.Get<Animation>();
    if (!info || !animation) {
        return 0;
    }
    for (const std::string_view suffix : suffixes) {
        const std::string name = fmt::format("HelpRoom_{}_{}{}", _room.RoomID, info->NodeID, suffix);
        if (animation->GetClip(name)) {
            animation->Play(name);
            return animation->Length(name);
        }
    }
    return 0;
}

void HelpResources::ShowAllNodeLoop() const {
    for (const Ref<GameObject>& node : _root->Children()) {
        PlayNodeClip(*node, {"_Loop", "_old_Loop", "_Loop_0", "_Loop_1"});
    }
    // Posted after the loops have been started, so listeners find the nodes already playing.
    ZDEventCenter::Instance().PostEvent("HelpScene_CheckLoopAni");
    ZDEventCenter::Instance().PostEvent("HelpScene10_Step6");
}

float HelpResources::ShowHelpOpenAni() const {
    float seconds = 0;
    for (const Ref<GameObject>& node : _root->Children()) {
        // The openings run side by side, so the longest counts: clips of 1.2 and 2 seconds answer
        // 2.
        seconds = std::max(seconds, PlayNodeClip(*node, {"_Open"}));
    }
    return seconds;
}

}  // namespace Game
