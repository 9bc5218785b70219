#pragma once

#include "home/scene/IResources.h"

namespace Game {

class ClockController;
class TreasureMgr;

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
    /// The chest's stand, while the hall is shown.
    static Ref<TreasureMgr> Stand();

private:
    Ref<GameObject> _root;
};

/// The bar of the home screen inside the music hall: the round to play, the way out and, once the treasure has an
/// end, the time left. It shows on the house page only.
class MusicBtnRoot final : public Component {
public:
    /// The home screen calls this as it lays its pages: true on the house page.
    void SetTimeActive(bool value);
    void UpdataTimeTxt();
    void JudageShowBtn();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Init();

    /// The chest on the hall's stand, laid in the middle of the screen while the bar is.
    Ref<GameObject> _gift;
    Ref<ClockController> _clock;
    bool _isInited = false;
};

/// The round's number on the bar's play button, smaller from the hundredth round on.
class TreasureLevelBtn final : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Reload();
};

/// The music hall at the head of the rooms list, once the newest room is the last: a word of what is to come, the way
/// in while the treasure runs, or a word that it has ended.
class MusicTreasureItem final : public Component {
public:
    void EnterGiftRoom();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitEndTime();
    void TimeClick();
    void UpdataTimeTxt();
    void JudageShowBtn();
    void ResetClock();

    bool _isStarted = false;
};

/// The music-hall entry of the home screen, the bar inside, the popups of the treasure and its room.
void RegisterMusicHallHome();

}  // namespace Game
