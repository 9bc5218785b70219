/*
 * Draws the balloon race as a vertical track, where a racer's height is the start line plus its
 * share of the distance for the levels it holds. The view finds the track's parts and hands itself
 * to the balloon items, which call back to it for the medal and the prize box. Items are first
 * placed at the standing the player last saw, then BalloonMove animates them to the present one,
 * so InitBalloonView has to come before any move. Both sides read the same round, and one medal
 * node serves whichever racer is first.
 */
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "assets/ResManager.h"
#include "economy/presentation/Stagecraft.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Text.h"
#include "events/race/RaceConf.h"
#include "events/race/RaceHome.h"
#include "events/race/RaceLevelReady.h"
#include "events/race/RaceModule.h"
#include "events/race/RaceViews.h"

namespace Game {
namespace {

/// How far below the start line a racer falls, and how far past the finish it rises.
constexpr float kOffTrack = 500;
// Caps the round number where it serves as a count of balloons, so a round 4 would still use
// three.
constexpr int kMostBalloons = 3;

// Rounds count from 1. Callers treat a value below 1 as no round to show and leave the balloons
// and the box as they are.
int ShownRound() {
    return RaceHome::Race().GetRound();
}

}  // namespace

// The theme is static, so the returned reference stays valid after the call.
const RaceTrackView::Theme& BalloonRaceView::Look() const {
    static constexpr Theme kLook{.Help = AlertType::RaceBalloonHelpView,
                                 .TitleKey = "Breakout.IllustrateBalloon",
                                 .ClockPath = "TitleBg/TopDown/ClockBg",
                                 .UpperTitlePath = "TitleBg/TopDown/TopTitleTxt",
                                 .BoxClip = "Ani_bt_BalloonEnd1"};
    return kLook;
}

void BalloonRaceView::StartInit() {
    // The medal nodes are looked up before the base start runs, so any override that start reaches
    // finds them set.
    _firstMedal = Child("Container/Track/Medal");
    _firstMedalEff = Child("Container/Track/MedalEff");
    RaceTrackView::StartInit();
    ShowWhitchBox();
}

// Measures the track from its StartPos and EndPos markers: a start at -400 and an end at 600 give
// a distance of 1000. Each balloon is initialised before it is updated, because its placing needs
// the distance and the level count. Node names count from 1 while indexes count from 0, so
// Balloon1 belongs to racer 0.
void BalloonRaceView::InitBalloonView() {
    const float startY = Track()->Child("StartPos")->LocalPosition().y;
    const float distanceY = Track()->Child("EndPos")->LocalPosition().y - startY;
    for (int i = 0; i < RaceRound::kMaxPlayers; ++i) {
        _balloonItems[i] = Track()->Child<BalloonItem>(fmt::format("Balloon{}", i + 1));
        _balloonItems[i]->InitBalloonItem(i, distanceY, *this);
        _balloonItems[i]->UpdateBalloonItem(startY);
    }
    for (int i = 0; i < RaceRound::kMaxPlayers; ++i) {
        _raceAvatarItems[i] = Track()->Child<RaceAvatarItem>(fmt::format("AvatarItem{}", i + 1));
        _raceAvatarItems[i]->InitRaceAvatarItem(i);
        _raceAvatarItems[i]->UpdateRaceAvatarItem();
    }
}

// Skips items not found yet, so it can be called before InitBalloonView. ShowRacersMedal and
// MoveRacers have no such check and need the items in place.
void BalloonRaceView::ShowAllRacers(bool shown) {
    for (const Ref<BalloonItem>& item : _balloonItems) {
        if (item) {
            item->Node().SetActive(shown);
        }
    }
}

void BalloonRaceView::ShowRacersMedal() {
    for (const Ref<BalloonItem>& item : _balloonItems) {
        item->ShowMedal();
    }
}

void BalloonRaceView::MoveRacers() {
    for (const Ref<BalloonItem>& item : _balloonItems) {
        item->BalloonMove();
    }
}

// Round 1 and round 2 have their own picture, and later rounds share the third. Below round 1, or
// when the sprite cannot be had, the box keeps the picture it has.
void BalloonRaceView::ShowWhitchBox() {
    const int round = ShownRound();
    if (round < 1) {
        return;
    }
    const char* key = round == 1   ? RaceConfig::BalloonFirstBox
                      : round == 2 ? RaceConfig::BalloonSecondBox
                                   : RaceConfig::BalloonThirdBox;
    if (const SpritePtr sprite = ResManager::GetWebpSprite(key)) {
        Stagecraft::Paint(Node(), "Container/box1", sprite);
    }
}

// Callers may pass any ranking: all but first place are dropped here, as is an index outside the
// track. With index 2 and ranking 1 the medal moves over the third racer's avatar.
void BalloonRaceView::ShowRanking(int index, int ranking, bool isShowPop) {
    Log::Info("Index:{} , ranking:{}", index, ranking);
    if (index < 0 || index >= RaceRound::kMaxPlayers || ranking != 1) {
        return;
    }
    // Over the racer's column: the column is its badge's place across.
    _firstMedal->SetLocalX(_raceAvatarItems[index]->Node().LocalPosition().x);
    PopIn(_firstMedal, isShowPop);
}

void BalloonRaceView::HideMedal(int ranking) {
    if (ranking == 1) {
        _firstMedal->SetActive(false);
    }
}

// Looks for a racer whose last shown ranking was first. There is a single medal, so the search
// ends at the first match, and without a round nothing happens.
void BalloonRaceView::HideAllRanking() {
    const RaceRound* round = Round();
    for (int i = 0; round && i < RaceRound::kMaxPlayers; ++i) {
        if (round->GetRacePlayer(i)->GetRankingDisplayAlert() == 1) {
            HideMedal(1);
            return;
        }
    }
}

// Takes the first racer, in index order, that has finished but whose finish the player has not
// been shown yet. The medal appears before that racer's move is played.
void BalloonRaceView::JudgeShowRanking() {
    const RaceRound* round = Round();
    for (int i = 0; round && i < RaceRound::kMaxPlayers; ++i) {
        const RacePlayer& racer = *round->GetRacePlayer(i);
        if (racer.GetIsFinished() && !racer.isSynedAlert()) {
            ShowRanking(i, racer.GetRanking(), false);
            return;
        }
    }
}

// Goes by the ranking last shown, not the present one, so the medal starts where the player left
// it. A winner whose finish was already shown is passed over, since its balloon has left the
// track.
void BalloonRaceView::ShowAllRanking() {
    const RaceRound* round = Round();
    for (int i = 0; round && i < RaceRound::kMaxPlayers; ++i) {
        const RacePlayer& racer = *round->GetRacePlayer(i);
        if (!(racer.GetIsFinished() && racer.isSynedAlert()) && racer.GetRankingDisplayAlert() == 1) {
            ShowRanking(i, 1, true);
            return;
        }
    }
}

void BalloonRaceView::ShowBreakMedal(int ranking) {
    if (ranking != 1) {
        return;
    }
    _firstMedal->SetActive(false);
    // The effect takes the medal's place, which ShowRanking set, so it bursts over the right
    // column.
    _firstMedalEff->SetLocalPosition(_firstMedal->LocalPosition());
    _firstMedalEff->SetActive(true);
    // The second hide removes a medal that another racer's ShowRanking may have brought back
    // during these 0.3 seconds.
    Tween::Sequence(this).AppendInterval(0.3f).OnComplete(Bind(this, [this] { HideMedal(1); }));
}

// Picks the box by the racer's own round id, not by ShownRound. Any round other than 1 or 2 gets
// the third box.
void BalloonRaceView::InitRankingAndBox(int index, const RacePlayer& racePlayer) {
    const int round = racePlayer.GetRoundId();
    InitClaimBox(index, racePlayer,
                 round == 1   ? RaceConfig::BalloonFirstRoundBox
                 : round == 2 ? RaceConfig::BalloonSecondRoundBox
                              : RaceConfig::BalloonThirdRoundBox,
                 {});
}

void BalloonAnimationCtrl::PlayBalloonFly() const {
    // A node without an Animation component just plays no clip; the movement itself is done by
    // tweens in BalloonItem.
    if (const Ref<Animation> clips = Get<Animation>()) {
        clips->Play("Ani_BT_Balloon_fly");
    }
}

void BalloonAnimationCtrl::PlayBalloonIdle() const {
    if (const Ref<Animation> clips = Get<Animation>()) {
        clips->Play("Ani_BT_Balloon_Idle");
    }
}

// Has to run before the other methods, which rely on the index, distance and view kept here. A
// level count of 0 means there is no round, and the placing and moving code checks for it before
// dividing by it.
void BalloonItem::InitBalloonItem(int index, float distanceY, BalloonRaceView& view) {
    _index = index;
    _distanceY = distanceY;
    _balloonRaceView = &view;
    _levelTxt = Find<Text>("Balloon/dog/bt_dog_bone_1/LevelTxt");
    _balloonAni = Find<BalloonAnimationCtrl>("Balloon");
    for (int k = 1; k <= kMostBalloons; ++k) {
        // Names count from 1 and slots from 0: balloon02root lands in slot 1.
        _balloons[k - 1] = Find(fmt::format("Balloon/balloon0{}root", k));
    }
    const RaceRound* round = RaceTrackView::Round();
    _allLevelNum = round ? round->GetLevels() : 0;
}

// Looks the racer up on each call instead of keeping a pointer, and gives null when there is no
// round or the index is negative. Callers have to check for null.
RacePlayer* BalloonItem::Racer() const {
    RaceRound* round = RaceTrackView::Round();
    return round && _index >= 0 ? round->GetRacePlayer(_index) : nullptr;
}

void BalloonItem::ShowLevel(int levels) const {
    if (_levelTxt) {
        _levelTxt->SetText(std::to_string(levels));
    }
}

// Places the balloon at once, without a tween, by the levels last shown and not those now held.
// That leaves the difference for BalloonMove to animate.
void BalloonItem::UpdateBalloonItem(float startY) {
    const RacePlayer* racer = Racer();
    if (!racer) {
        return;
    }
    _startY = startY;
    Node().SetLocalY(startY);
    ShowLevel(racer->GetLevelsDisplayAlert());
    if (racer->GetIsFinished() && racer->isSynedAlert()) {
        // A finish already shown parks the balloon beyond the end: a start of -400 and a distance
        // of 1000 give 1100. The first-placed racer's box is set up again here, as no move will do
        // it.
        Node().SetLocalY(startY + _distanceY + kOffTrack);
        if (racer->GetRanking() == 1) {
            _balloonRaceView->InitRankingAndBox(_index, *racer);
        }
        if (_levelTxt) {
            _levelTxt->Node().SetActive(false);
        }
    } else if (_allLevelNum > 0) {
        // With a start of -400, a distance of 1000 and 10 levels, a racer last shown at 4 levels
        // stands at -400 + 100 * 4 = 0.
        Node().SetLocalY(startY + _distanceY / static_cast<float>(_allLevelNum) *
                                      static_cast<float>(racer->GetLevelsDisplayAlert()));
    }
    ShowWhichBalloon();
}

// Shows as many balloons as the round number, so round 2 lights the first two. Balloons are only
// switched on here, never off.
void BalloonItem::ShowWhichBalloon() const {
    const int round = ShownRound();
    Log::Info("roundID:{}", round);
    for (int k = 1; round >= 1 && k <= std::min(round, kMostBalloons); ++k) {
        if (_balloons[k - 1]) {
            _balloons[k - 1]->SetActive(true);
        }
    }
}

// Swaps each balloon of the round with its burst effect, so one of the two is visible at a time.
// The player's own effect is red and the others' are blue. Missing roots are skipped, and a round
// below 1 changes nothing.
void BalloonItem::SetBalloons(bool whole) const {
    const RacePlayer* racer = Racer();
    if (!racer) {
        return;
    }
    const char* burst = racer->GetPlayerType() == PlayerType::You ? "Eff_BalloonHit_red" : "Eff_BalloonHit_blue";
    for (int k = 1; k <= std::min(ShownRound(), kMostBalloons); ++k) {
        if (const Ref<GameObject>& root = _balloons[k - 1]) {
            Stagecraft::Show(*root, fmt::format("balloon0{}", k), whole);
            Stagecraft::Show(*root, burst, !whole);
        }
    }
}

void BalloonItem::BalloonBreak() const {
    SetBalloons(false);
}

void BalloonItem::ResumeBalloon() const {
    SetBalloons(true);
}

void BalloonItem::BalloonMove() {
    DelayBalloonMove();
}

// Plays what changed since the player last looked, in one of three ways: idling in place, a fall
// followed by a new rise, or a plain climb.
void BalloonItem::DelayBalloonMove() {
    RacePlayer* racer = Racer();
    if (!racer || _allLevelNum < 1 || !_balloonRaceView) {
        return;
    }
    // The present and the last shown values are read before SynAlert, because the choice of
    // animation below compares the two.
    const int levels = racer->GetLevels();
    const int shown = racer->GetLevelsDisplayAlert();
    const int ranking = racer->GetRanking();
    // A finish already shown has nothing left to play, and UpdateBalloonItem has parked the
    // balloon past the end.
    if (racer->GetIsFinished() && racer->isSynedAlert()) {
        return;
    }
    // A balloon that burst since the player last looked shows its fall, even when it has climbed back since.
    const bool fell = levels < shown || racer->GetLevelsFailbackAlert() > 0;
    // Called before the tweens start, so the record does not depend on the animation reaching its
    // end.
    racer->SynAlert();
    const bool finished = racer->GetIsFinished();
    const Ref<BalloonRaceView> view = _balloonRaceView;
    const int index = _index;
    const float step = _distanceY / static_cast<float>(_allLevelNum);
    // Equal levels alone are not enough: a racer shown at 5 that fell and climbed back to 5 still
    // has a fall to play.
    if (levels == shown && !fell) {
        if (_balloonAni) {
            _balloonAni->PlayBalloonIdle();
        }
        if (!finished) {
            // Waits one second, as long as the other racers' climb, so the medal appears once they
            // have arrived.
            Tween::Sequence(this).AppendInterval(1).OnComplete(
                Bind(this, [view, index, ranking] { view->ShowRanking(index, ranking, true); }));
        }
        return;
    }
    if (fell) {
        // A lost level: the balloons burst, the racer drops below the start and rises again to what it holds.
        BalloonBreak();
        if (_levelTxt) {
            _levelTxt->Node().SetActive(false);
        }
        // The fall ends at a fixed height below the start, wherever it began: -400 - 500 = -900.
        Tween::LocalMoveY(Node(), _startY - kOffTrack, 1)
            .OnComplete(Bind(this, [this, view, index, ranking, levels, step, finished] {
                ResumeBalloon();
                if (_balloonAni) {
                    _balloonAni->PlayBalloonFly();
                }
                view->ShowRanking(index, ranking, true);
                // The label is still hidden while its number changes, and it comes back at the end
                // of the rise unless the racer has finished.
                ShowLevel(levels);
                // A racer that has won back to the finish since its fall rises past it to its prize, as any winner.
                const float rise = step * static_cast<float>(levels) + (finished ? kOffTrack : 0);
                // The target is counted from the start line, since the balloon now stands below
                // it: 3 levels of 100 give -400 + 300 = -100. A finisher ends at the same height
                // at which UpdateBalloonItem parks it.
                Tween::LocalMoveY(Node(), _startY + rise, 1)
                    .OnComplete(Bind(this, [this, view, index, ranking, finished] {
                        if (finished) {
                            ReachPrize(*view, index, ranking);
                        } else if (_levelTxt) {
                            _levelTxt->Node().SetActive(true);
                        }
                    }));
            }));
        return;
    }
    // Counted from the present position, so the balloon must stand where its last shown levels put
    // it. From 4 levels at height 0, reaching 6 gives 200, and finishing at 10 gives 0 + 600 + 500
    // = 1100.
    const float y = Node().LocalPosition().y + step * static_cast<float>(levels - shown) + (finished ? kOffTrack : 0);
    Tween::LocalMoveY(Node(), y, 1);
    if (_balloonAni) {
        _balloonAni->PlayBalloonFly();
    }
    // Counts the label up along with the climb; the cast drops the fraction, so 5.9 still reads 5.
    // For a finisher the count takes half a second against the move's full second, so its
    // completion starts the prize while the balloon is still rising.
    Tween::Value(this, static_cast<float>(shown), static_cast<float>(levels), finished ? 0.5f : 1.0f,
                 [this](float value) { ShowLevel(static_cast<int>(value)); })
        .OnComplete(Bind(this, [this, view, index, ranking, finished] {
            if (finished) {
                ReachPrize(*view, index, ranking);
            } else {
                view->ShowRanking(index, ranking, true);
            }
        }));
}

// Ends a finisher's run. The label goes for any place, while the box and the bursting medal are
// for first place. The box is set up before it is moved.
void BalloonItem::ReachPrize(BalloonRaceView& view, int index, int ranking) {
    if (_levelTxt) {
        _levelTxt->Node().SetActive(false);
    }
    if (ranking == 1) {
        if (const RacePlayer* racer = Racer()) {
            view.InitRankingAndBox(index, *racer);
        }
        view.ShowRankingAndBoxMove(index);
        view.ShowBreakMedal(1);
    }
}

// Meant for racers still on the track. ShowRanking drops all but first place, but the idle clip
// plays for any unfinished racer.
void BalloonItem::ShowMedal() {
    const RacePlayer* racer = Racer();
    if (!racer || racer->GetIsFinished() || !_balloonRaceView) {
        return;
    }
    _balloonRaceView->ShowRanking(_index, racer->GetRanking(), true);
    if (_balloonAni) {
        _balloonAni->PlayBalloonIdle();
    }
}

}  // namespace Game
