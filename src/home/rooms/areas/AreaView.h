#pragma once

#include "framework/Prelude.h"
#include "home/story/StoryBuildingType.h"

namespace Game {

class AreasListItem;

/// The scrolling list of a house's rooms, the last at the top. Each room has an empty slot, and only the slots in view
/// hold a card.
class AreaView final : public Component {
public:
    void Expose(Fields& fields) override { fields("isHelp", _isHelp); }

private:
    void Start() override;
    void OnEnable() override;

    StoryBuildingType House() const { return _isHelp ? StoryBuildingType::Help : StoryBuildingType::Main; }
    int LinkedRoom() const;
    bool IsLastRoomOpen() const;
    /// Lays the events' entries once the newest room is the last; answers whether it did now.
    bool ShowEventEntries();
    void ShowRoomInMiddle();
    void OnValueChanged();
    void CreateItem(const Ref<GameObject>& slot, int areaId);
    void ItemRecycle(const Ref<GameObject>& card);

    bool _isHelp = false;
    bool _hasEventEntries = false;
    Ref<GameObject> _content;
    std::vector<Ref<GameObject>> _itemPool;
};

}  // namespace Game
