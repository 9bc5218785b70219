#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/race/RaceRound.h"
#include "events/race/RaceViews.h"

namespace Game {

/// A racer's face in its frame, on the level start view's rows and beside the race views' tracks.
class RaceAvatarItem final : public Component {
public:
    void InitRaceAvatarItem(int index);
    void UpdateRaceAvatarItem();
    void SetAvatar(const std::string& avatarPath);
    void SetFrame(const std::string& framepath);
    void SetDynamicAvatar(const std::string& path) const;
    void SetDynamicFrame(const std::string& path) const;

private:
    Ref<Image> _avatarImg;
    Ref<Image> _frameImg;
    int _index = -1;
};

/// One racer's row on the level start view: face, levels of the goal and the medal of a winning place.
class RaceLevelReadyItem final : public Component {
public:
    void InitPlayerItem(int index);
    void UpdatePlayerItem();
    void UpdateAvatar();
    void UpdateBg();
    void ShowRankingMedal(const RacePlayer& racePlayer);

private:
    int _index = -1;
    Ref<RaceAvatarItem> _raceAvatarItem;
    Ref<Text> _proTxt;
    Ref<GameObject> _rankingMedalAirShip;
    Ref<GameObject> _rankingMedalBalloon;
};

/// The race's panel under the level start view's card while a race is open: the round's five racers by their real
/// places, or a prompt whose button joins a round; with the race's title and time left.
class RaceLevelReady final : public Component {
public:
    void UpdateRaceRankingView();
    void UpdateRaceLevelReadyView();
    void OnClickStartRace();
    void ShowWhitchTitle();
    void ChangePlayersAvatar();
    void ChangePlayerAvatar();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::array<Ref<RaceLevelReadyItem>, RaceRound::kMaxPlayers> _racePlayerItems;
    bool _isInit = false;
    bool _isStart = false;
    RaceClock _clock;
};

/// Puts the panel on the level start view.
void RegisterRaceStartPanel();

}  // namespace Game
