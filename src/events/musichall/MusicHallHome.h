#pragma once

#include "home/scene/IResources.h"

namespace Game {

/// The music hall behind the home screen while the player is inside it: its stage and the chest on its stand.
class MusicHouseResource final : public IResources {
public:
    StoryBuildingType BuildingType() const override { return StoryBuildingType::MusicHouse; }
    int RoomID() const override { return 1; }
    Routine LoadRoomAsync() override;
    void Show(const Ref<GameObject>& parent) override;
    void Destory() override;

    /// Null while the home scene shows another place.
    static MusicHouseResource* Current() { return dynamic_cast<MusicHouseResource*>(Active().get()); }
    const Ref<GameObject>& Root() const { return _root; }

private:
    Ref<GameObject> _root;
};

/// The bar of the home screen inside the music hall: the round to play, the way out, the chest's keys and the time.
class MusicBtnRoot final : public Component {
public:
    /// Shows the round, the keys toward the chest and the time left.
    void Refresh();
    /// Animates the keys toward the chest from what was shown to what the bag holds, then calls `done`.
    void UpdateGiftProgress(Action<> done);
    Ref<GameObject> KeyTarget() const { return Find("Gift/Key"); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowProgress(float keys);
    void UpdataTimeTxt();

    int _shownKeys = -1;
};

/// The music-hall entry of the home screen, the bar inside, the popups of the treasure and its room.
void RegisterMusicHallHome();

}  // namespace Game
