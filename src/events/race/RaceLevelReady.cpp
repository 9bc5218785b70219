/*
 * Fills the race panel on the level start view and registers it with the level hooks. As the panel
 * opens, the round's state decides between rows of racers and a prompt to join; joining swaps the
 * prompt for the rows. Rows are found by a racer's place but kept by the racer's index, where 0 is
 * the player. Two events on the bus then refresh faces and title, and the faces wait until the
 * rows have been filled once.
 */
#include "events/race/RaceLevelReady.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/startup/AppLifeCycle.h"
#include "assets/ResManager.h"
#include "economy/presentation/Stagecraft.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/race/RaceHome.h"
#include "events/race/RaceModule.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "framework/widgets/text/ZDLocalizedText.h"
#include "home/avatars/PlayerAvatarHelper.h"
#include "match3/scene/LevelHooks.h"

namespace Game {
namespace {

using RaceHome::Race;

/// After the level start view's own panels.
constexpr int kPanelOrder = 100;
/// How far the panel comes up from, and how long it takes.
constexpr float kSlide = 800;
constexpr float kSlideSeconds = 0.5f;
/// How far the card moves up to make room, as the level start view does for its race panel.
constexpr float kCardLift = 200;

// The racer belongs to the current round, and joining the next one replaces that round, so callers
// look the racer up again instead of keeping the pointer.
const RacePlayer* RacerAt(int index) {
    const RaceRound* round = Race().GetRaceRound();
    return round ? round->GetRacePlayer(index) : nullptr;
}

}  // namespace

// Only remembers the racer and finds the images; nothing is drawn until UpdateRaceAvatarItem runs.
void RaceAvatarItem::InitRaceAvatarItem(int index) {
    _index = index;
    _avatarImg = Find<Image>("Avatar");
    _frameImg = Find<Image>("Frame");
}

void RaceAvatarItem::UpdateRaceAvatarItem() {
    Log::Info("UpdateRaceAvatarItem!!!!");
    const RacePlayer* racer = RacerAt(_index);
    if (!racer) {
        return;
    }
    const std::string avatar = racer->GetAvatarID();
    Log::Info("avatarPath:{}", avatar);
    SetAvatar(avatar);
    SetFrame(racer->GetFrameID());
}

// Finds the image on demand, so a face can be set on an item that was never given a racer's index.
void RaceAvatarItem::SetAvatar(const std::string& avatarPath) {
    if (!_avatarImg) {
        _avatarImg = Find<Image>("Avatar");
    }
    SetDynamicAvatar(avatarPath);
}

void RaceAvatarItem::SetFrame(const std::string& framepath) {
    if (!_frameImg) {
        _frameImg = Find<Image>("Frame");
    }
    SetDynamicFrame(framepath);
}

// Being const, it cannot look for the image itself: without an earlier SetAvatar or
// InitRaceAvatarItem that found it, the call does nothing.
void RaceAvatarItem::SetDynamicAvatar(const std::string& path) const {
    if (_avatarImg) {
        _avatarImg->SetSprite(PlayerAvatarHelper::AvatarSprite(path));
    }
}

void RaceAvatarItem::SetDynamicFrame(const std::string& path) const {
    if (_frameImg) {
        _frameImg->SetSprite(PlayerAvatarHelper::FrameSprite(path));
    }
}

// Ties the row to a racer and draws the face; levels and medal follow in UpdatePlayerItem. It runs
// again whenever places change, so the same row can pass from one racer to another.
void RaceLevelReadyItem::InitPlayerItem(int index) {
    // A row that showed the player, or none yet, takes its ground anew; one passed between rivals keeps it.
    const bool newBg = index == 0 || _index == -1 || _index == 0;
    // The old index had to be compared before this line overwrites it. A row going from racer 2 to
    // 3 keeps its ground, while 0 to 2 or 2 to 0 changes it.
    _index = index;
    _raceAvatarItem = Find<RaceAvatarItem>("AvatarItem");
    _proTxt = Find<Text>("ProgressTxt");
    _rankingMedalAirShip = Find("RankingMedalAirShip");
    _rankingMedalBalloon = Find("RankingMedalBalloon");
    if (_raceAvatarItem) {
        _raceAvatarItem->InitRaceAvatarItem(index);
        _raceAvatarItem->UpdateRaceAvatarItem();
    }
    if (newBg) {
        UpdateBg();
    }
}

void RaceLevelReadyItem::UpdateBg() {
    if (_index < 0) {
        return;
    }
    const char* key = _index == 0 ? "Race/breakthrough_bg_009.bytes" : "Race/breakthrough_bg_010.bytes";
    if (const Ref<Image> bg = Get<Image>()) {
        // When the sprite cannot be had, the row keeps the ground it already shows.
        if (const SpritePtr sprite = ResManager::GetWebpSpriteByBoard(key, {50, 120, 50, 120})) {
            bg->SetSprite(sprite);
        }
    }
}

// Needs InitPlayerItem first, which finds the avatar item, the text and the medals; before that it
// returns without drawing.
void RaceLevelReadyItem::UpdatePlayerItem() {
    const RacePlayer* racer = RacerAt(_index);
    if (!_raceAvatarItem || !racer) {
        return;
    }
    if (_proTxt) {
        // The round needs no test of its own here: the racer was found through it.
        _proTxt->SetText(fmt::format("{}/{}", racer->GetLevels(), Race().GetRaceRound()->GetLevels()));
    }
    ShowRankingMedal(*racer);
}

// Redraws only the face and frame, leaving levels, medal and ground alone. A row without a racer
// yet is skipped.
void RaceLevelReadyItem::UpdateAvatar() {
    if (_index < 0) {
        return;
    }
    if (!_raceAvatarItem) {
        _raceAvatarItem = Find<RaceAvatarItem>("AvatarItem");
        if (_raceAvatarItem) {
            _raceAvatarItem->InitRaceAvatarItem(_index);
        }
    }
    if (_raceAvatarItem) {
        _raceAvatarItem->UpdateRaceAvatarItem();
    }
}

// The balloon race gives a medal to first place alone, the air-ship race to the first three. An
// empty key stands for no medal.
void RaceLevelReadyItem::ShowRankingMedal(const RacePlayer& racePlayer) {
    const bool balloon = racePlayer.GetRaceType() == RaceChallengeType::Balloon;
    const int ranking = racePlayer.GetRanking();
    std::string key;
    if (balloon) {
        key = ranking == 1 ? "Race/breakthrough_icon_009.bytes" : "";
    } else if (racePlayer.GetRaceType() == RaceChallengeType::AirShip && ranking >= 1 && ranking <= 3) {
        // The numbers run against the places: first takes 008, second 007 and third 006.
        key = fmt::format("Race/breakthrough_icon_00{}.bytes", 9 - ranking);
    }
    if (key.empty()) {
        // The row may have shown a medal for the racer it held before, so both kinds are switched
        // off.
        for (const Ref<GameObject>& medal : {_rankingMedalAirShip, _rankingMedalBalloon}) {
            if (medal) {
                medal->SetActive(false);
            }
        }
        return;
    }
    const Ref<GameObject>& medal = balloon ? _rankingMedalBalloon : _rankingMedalAirShip;
    if (!medal) {
        return;
    }
    medal->SetActive(true);
    // If the sprite is missing, the medal still shows, with the picture it had.
    if (const SpritePtr sprite = ResManager::GetWebpSprite(key)) {
        if (const Ref<Image> image = medal->Get<Image>()) {
            image->SetSprite(sprite);
        }
    }
}

void RaceLevelReady::Start() {
    _isStart = true;
    if (const Ref<ZDButton> start = Find<ZDButton>("JoinRaceRoot/StartBtn")) {
        start->OnClickedEvent += Bind(this, &RaceLevelReady::OnClickStartRace);
    }
    ShowWhitchTitle();
    ZDEventCenter& bus = ZDEventCenter::Instance();
    bus.AddListener(DataConstant::UpdateAvatar, Bind(this, &RaceLevelReady::ChangePlayerAvatar));
    // Joining a round can bring new rivals, so every filled row redraws its face, not just the
    // player's.
    bus.AddListener(DataConstant::RaceStartNewRound, Bind(this, [this] {
                        ChangePlayersAvatar();
                        ShowWhitchTitle();
                    }));
    _clock.Bind(*this, "Bg/BgTitle/ClockBg", "timeTxt", "Finished");
}

void RaceLevelReady::OnDestroy() {
    // The bus outlives the panel, so both listeners added in Start must come off here.
    ZDEventCenter::Instance().RemoveListeners(*this);
}

// Picks the panel's half: rows while a round is running, the prompt before the first round or
// after a finished one. With no race open it leaves everything as it stands.
void RaceLevelReady::UpdateRaceRankingView() {
    const RaceModule& race = Race();
    if (!race.IsOpen()) {
        return;
    }
    const RaceRound* round = race.GetRaceRound();
    if (round && round->GetRoundId() > 0 && !round->IsFinished()) {
        Stagecraft::Show(Node(), "PlayerItemRoot", true);
        Stagecraft::Show(Node(), "JoinRaceRoot", false);
        UpdateRaceLevelReadyView();
        return;
    }
    const bool balloon = race.GetRaceChallengeType() == RaceChallengeType::Balloon;
    Stagecraft::Show(Node(), "JoinRaceRoot", true);
    Stagecraft::Show(Node(), "PlayerItemRoot", false);
    // The prompt shows one theme's picture, and both are set each time so that the other never
    // lingers.
    Stagecraft::Show(Node(), "JoinRaceRoot/AirShipImg", !balloon);
    Stagecraft::Show(Node(), "JoinRaceRoot/BalloonImg", balloon);
}

void RaceLevelReady::UpdateRaceLevelReadyView() {
    const RaceRound* round = Race().GetRaceRound();
    if (!round || round->GetRoundId() < 1) {
        return;
    }
    for (int i = 0; i < RaceRound::kMaxPlayers; ++i) {
        // Relies on a round with an id of 1 or more holding all kMaxPlayers racers, since the
        // pointer is used untested.
        const RacePlayer& racer = *round->GetRacePlayer(i);
        // If the player (index 0) is second, entry 0 holds PlayerItem2. Places must differ from
        // racer to racer: two with the same place would share a row, and the later one would
        // overwrite the first.
        _racePlayerItems[i] = Find<RaceLevelReadyItem>(fmt::format("PlayerItemRoot/PlayerItem{}", racer.GetRanking()));
        if (_racePlayerItems[i]) {
            _racePlayerItems[i]->InitPlayerItem(i);
            _racePlayerItems[i]->UpdatePlayerItem();
        }
    }
    // From now on the rows follow a new round and a new face of the player's.
    _isInit = true;
}

// The join is saved before the event goes out, so listeners already meet the new round. Rows from
// an earlier round first redraw their faces through the event, then UpdateRaceLevelReadyView moves
// them to the new places.
void RaceLevelReady::OnClickStartRace() {
    Race().JoinNextRace();
    DataManager::SaveUserData();
    ZDEventCenter::Instance().PostEvent(DataConstant::RaceStartNewRound);
    // JoinNextRace returns no result, so success is read from the round itself: it must have begun
    // and still be running.
    const RaceRound* round = Race().GetRaceRound();
    if (!round || round->GetRoundId() < 1 || round->IsFinished()) {
        // Refused while a won round waits for its reward: the prompt stays.
        return;
    }
    Stagecraft::Show(Node(), "PlayerItemRoot", true);
    Stagecraft::Show(Node(), "JoinRaceRoot", false);
    UpdateRaceLevelReadyView();
}

void RaceLevelReady::ShowWhitchTitle() {
    if (const Ref<ZDLocalizedText> title = Find<ZDLocalizedText>("Bg/BgTitle/TitleText")) {
        // Any theme other than balloon, None included, takes the space title.
        title->SetLocalizedKey(Race().GetRaceChallengeType() == RaceChallengeType::Balloon ? "Breakout.TitleBalloon"
                                                                                           : "Breakout.TitleSpace");
    }
}

void RaceLevelReady::ChangePlayersAvatar() {
    // Until the rows have been filled there is no racer to redraw; the first fill draws the faces
    // itself.
    if (!_isInit) {
        return;
    }
    for (const Ref<RaceLevelReadyItem>& item : _racePlayerItems) {
        if (item) {
            item->UpdateAvatar();
        }
    }
}

// Entry 0 stays the player's row whatever the place, so a new avatar redraws that row alone.
void RaceLevelReady::ChangePlayerAvatar() {
    if (_isInit && _racePlayerItems[0]) {
        _racePlayerItems[0]->UpdateAvatar();
    }
}

void RegisterRaceStartPanel() {
    LevelHooks::Instance().StartPanels.Add(
        kPanelOrder, {.TemplateKey = "Race/RaceRanking",
                      .IsShown = [] { return Race().IsOpen() && AppLifeCycle::Instance().CurScene == SceneType::Room; },
                      .Init =
                          [](GameObject& panel, GameData&) {
                              // It rises from below the card, as it shows.
                              const float y = panel.LocalPosition().y;
                              // The resting height is read before this move, as the tween needs it
                              // for its goal: from a rest of -300 the panel starts at -1100 and
                              // rises back to -300.
                              panel.SetLocalY(y - kSlide);
                              Tween::LocalMoveY(panel, y, kSlideSeconds).Ease(Ease::InOutBack);
                              if (const Ref<RaceLevelReady> ranking = panel.Get<RaceLevelReady>()) {
                                  // Filled while the panel is still below, so it comes up with its
                                  // rows or prompt in place.
                                  ranking->UpdateRaceRankingView();
                              }
                          },
                      .Lift = kCardLift,
                      // And sinks back below it as the view closes.
                      .Leave =
                          [](GameObject& panel, float seconds) {
                              // Measured from the present height, so a panel that is still rising
                              // sinks from where it is: at -700 it heads for -1500. The caller
                              // sets the time.
                              Tween::LocalMoveY(panel, panel.LocalPosition().y - kSlide, seconds).Ease(Ease::InOutBack);
                          }});
}

}  // namespace Game
