#pragma once

#include "home/rooms/data/RoomData.h"
#include "home/rooms/scene/RoomNodeInfo.h"
#include "home/scene/IResources.h"

namespace Game {

/// The objects of a room on show: what is built in its chosen skin, and the shabby look of what is not.
class RoomResources : public IResources {
public:
    explicit RoomResources(RoomData& room) : _room(room) {}

    /// Null while the home scene shows no room.
    static RoomResources* Current() { return dynamic_cast<RoomResources*>(Active().get()); }

    StoryBuildingType BuildingType() const override { return _room.BuildingType; }
    int RoomID() const override { return _room.RoomID; }
    Routine LoadRoomAsync() override;
    void Show(const Ref<GameObject>& parent) override;
    void Destory() override;

    const Ref<GameObject>& Root() const { return _root; }
    Ref<RoomNodeInfo> GetRoomNode(int nodeId, int skinId) const;
    Ref<GameObject> GetDefaultNode(int nodeId) const { return _defaultNodes.Get(nodeId); }
    std::string GetIconName(int nodeId) const;

    /// Shows a skin, highlighted, in place of the node's other looks.
    void SelectNodeSkin(int nodeId, int skinId);
    void SelectNodeSkinNoDeleteDefault(int nodeId, int skinId);
    /// Releases the node's other skins.
    void ConfirmSkin(int nodeId, int confirmId);
    /// Releases all but the saved skin.
    void DestoryUnusedNode(int nodeId) { ConfirmSkin(nodeId, _room.GetSlotData(nodeId)->SelectedSkinID); }
    void SetUnClearGrayNode(bool value) const;
    void TryReleaseDefault(int nodeId);
    static void PlayBuildSparks(const GameObject& sparks, const Ref<GameObject>& parent);

protected:
    RoomData& _room;
    Ref<GameObject> _root;

private:
    bool ShowsDefault(int nodeId) const;
    Ref<GameObject> MakeLook(int nodeId, int skinId) const;

    std::map<std::pair<int, int>, Ref<GameObject>> _skins;
    OrderedMap<int, Ref<GameObject>> _defaultNodes;
};

/// A room of the help house, whose objects have an opening and idle loops.
class HelpResources final : public RoomResources {
public:
    using RoomResources::RoomResources;

    void OnEntered() override;
    void ShowAllNodeLoop() const;
    /// Answers how long the opening lasts.
    float ShowHelpOpenAni() const;
    /// Plays the first of the node's clips "HelpRoom_<room>_<node><suffix>", and answers its length.
    float PlayNodeClip(const GameObject& node, std::initializer_list<std::string_view> suffixes) const;
};

}  // namespace Game
