#pragma once

#include <array>

#include "app/views/BaseView.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "events/race/RaceRound.h"

namespace Game {

class ClockController;
class RaceAvatarItem;

/// The race's countdown on its popups: the block at `path` with its "Clock", the time text and, once the race window
/// is over, the finished text.
class RaceClock {
public:
    void Bind(Component& view, std::string_view path, std::string_view timeName, std::string_view finishedName);
    void Update() const;

private:
    Ref<GameObject> _timeTF;
    Ref<Text> _timeText;
    Ref<GameObject> _finishedTF;
    Ref<ClockController> _clock;
};

/// The round numeral that a race title ends with: " I" to " V".
std::string RoundNumeral(int round);

/// What the two race views share: opening lets the simulated racers catch up and replays what changed since the
/// player last looked, a won round is claimed by its box or by closing, help hides the racers, and the race's
/// countdown runs. Each theme lays out its racers, medals and prize boxes.
class RaceTrackView : public BaseView {
public:
    /// The view of a theme; none for a race that is not open.
    static AlertType AlertTypeOf(RaceChallengeType type);

    /// Runs once at the end of the reward flow, then is dropped.
    void SetRewardsCallBack(Action<> callBack) { _rewardsCallBack = std::move(callBack); }
    void OpenGiftView();
    void OnCloseClicked() override;
    bool OnKeyBackClicked() override;
    void HideInFade() override { ShowAllRacers(false); }

    // Medals and prize boxes of the theme.
    virtual void ShowRanking(int index, int ranking, bool isShowPop) = 0;
    virtual void HideMedal(int ranking) = 0;
    virtual void ShowBreakMedal(int ranking) = 0;
    virtual void HideAllRanking() = 0;
    virtual void JudgeShowRanking() = 0;
    virtual void ShowAllRanking() = 0;
    virtual void InitRankingAndBox(int index, const RacePlayer& racePlayer) = 0;
    /// The prize box at a racer's finish marker comes in.
    void ShowRankingAndBoxMove(int index) const { PlayClaimBox(index, Look().BoxClip); }

    /// The round on show, and the parent of the racers, markers and medals.
    static RaceRound* Round();
    Ref<GameObject> Track() const { return _track; }

protected:
    void StartInit() override;
    void ReinvokeInOnEnable() override;
    void OnDisable() override;

    /// Binds the racers and badges and places them from their shown copies.
    virtual void InitRacers() = 0;
    virtual void ShowAllRacers(bool shown) = 0;
    /// A fully shown round: the unfinished racers' medals pop in.
    virtual void ShowRacersMedal() = 0;
    /// Every racer moves from its shown values to its real ones.
    virtual void MoveRacers() = 0;

    /// What tells the themes' views apart besides their racers.
    struct Theme {
        AlertType Help;
        std::string_view TitleKey;
        /// Below the view's container.
        std::string_view ClockPath;
        std::string_view UpperTitlePath;
        /// The clip of a prize box coming in.
        std::string_view BoxClip;
    };
    virtual const Theme& Look() const = 0;

    /// Pops a medal in beside its racer: 0 to 1.2 and back to 1, a tenth of a second each.
    void PopIn(const Ref<GameObject>& medal, bool isShowPop);
    /// Sets up the prize box at a racer's finish marker, with `box` and `medal` on it, and answers it.
    Ref<GameObject> InitClaimBox(int index, const RacePlayer& racePlayer, const std::string& box,
                                 const std::string& medal);
    void PlayClaimBox(int index, std::string_view clip) const;

    std::array<Ref<RaceAvatarItem>, RaceRound::kMaxPlayers> _raceAvatarItems;

private:
    Routine DelayAirShipMove();
    void OnClickHelpBtn();
    void ShowText();
    void TimeClick() { _clock.Update(); }
    /// Hides the racers, opens the start view over this one and closes.
    void CloseToStartView();

    Ref<GameObject> _track;
    RaceClock _clock;
    Action<> _rewardsCallBack;
    bool _stopEsc = false;
};

/// The air-ship race: five ships fly from the start line to the finish, and the first three places win.
class AirShipRaceView final : public RaceTrackView {
public:
    void ShowRanking(int index, int ranking, bool isShowPop) override;
    void HideMedal(int ranking) override;
    void ShowBreakMedal(int ranking) override;
    void HideAllRanking() override;
    void JudgeShowRanking() override;
    void ShowAllRanking() override;
    void InitRankingAndBox(int index, const RacePlayer& racePlayer) override;
    void HideInFade() override;
    void ShowAllAirShip() { ShowAllRacers(true); }
    void HideAllAirShip() { ShowAllRacers(false); }

protected:
    void StartInit() override;
    void OnShowCompleted() override;
    void InitRacers() override { InitAirShipView(); }
    void ShowAllRacers(bool shown) override;
    void ShowRacersMedal() override;
    void MoveRacers() override;
    const Theme& Look() const override;

private:
    void InitAirShipView();
    Ref<GameObject> MedalRoot(int ranking) const;
    void DelayHideMedal(int ranking);

    std::array<Ref<class AirShipItem>, RaceRound::kMaxPlayers> _airShipItems;
    Ref<GameObject> _firstMedalRoot;
    Ref<GameObject> _secondMedalRoot;
    Ref<GameObject> _thirdMedalRoot;
    Ref<GameObject> _meteor;
};

/// The balloon race: five balloons rise from the start line, a lost level bursts a racer's balloons and drops it, and
/// only the first home wins.
class BalloonRaceView final : public RaceTrackView {
public:
    void ShowRanking(int index, int ranking, bool isShowPop) override;
    void HideMedal(int ranking) override;
    void ShowBreakMedal(int ranking) override;
    void HideAllRanking() override;
    void JudgeShowRanking() override;
    void ShowAllRanking() override;
    void InitRankingAndBox(int index, const RacePlayer& racePlayer) override;
    void ShowAllBalloon() { ShowAllRacers(true); }
    void HideAllBalloon() { ShowAllRacers(false); }

protected:
    void StartInit() override;
    bool IsCameraMoveOut() const override { return true; }
    void InitRacers() override { InitBalloonView(); }
    void ShowAllRacers(bool shown) override;
    void ShowRacersMedal() override;
    void MoveRacers() override;
    const Theme& Look() const override;

private:
    void InitBalloonView();
    /// The picture of the round's prize.
    void ShowWhitchBox();

    std::array<Ref<class BalloonItem>, RaceRound::kMaxPlayers> _balloonItems;
    Ref<GameObject> _firstMedal;
    Ref<GameObject> _firstMedalEff;
};

/// Plays a racer's two clips on its own object.
class AirShipAnimationCtrl final : public Component {
public:
    void PlayAirShipMove() const;
    void PlayAirShipIdle() const;
};

class BalloonAnimationCtrl final : public Component {
public:
    void PlayBalloonFly() const;
    void PlayBalloonIdle() const;
};

/// One ship on its lane: placed at the share of the goal that its shown level count makes, and moved to the real one.
class AirShipItem final : public Component {
public:
    void InitAirShipItem(int index, float distanceX, AirShipRaceView& view);
    void UpdateAirShipItem(float statrX);
    void AirShipMove();
    void ShowMedal();

private:
    void DelayAirShipMove();
    RacePlayer* Racer() const;
    void ShowLevel(int levels) const;

    Ref<Text> _levelTxt;
    int _index = -1;
    float _distanceX = 0;
    int _allLevelNum = 0;
    Ref<AirShipRaceView> _airShipRaceVeiw;
    Ref<AirShipAnimationCtrl> _airShipAni;
};

/// One balloon racer in its column, carrying one balloon a round up to three.
class BalloonItem final : public Component {
public:
    void InitBalloonItem(int index, float distanceY, BalloonRaceView& view);
    void UpdateBalloonItem(float startY);
    void ShowWhichBalloon() const;
    void BalloonBreak() const;
    void ResumeBalloon() const;
    void BalloonMove();
    void ShowMedal();

private:
    void DelayBalloonMove();
    /// Past the finish: the count goes, and the winner's box comes in as its medal breaks.
    void ReachPrize(BalloonRaceView& view, int index, int ranking);
    RacePlayer* Racer() const;
    void ShowLevel(int levels) const;
    /// Shows or bursts the balloons that the round gives.
    void SetBalloons(bool whole) const;

    Ref<Text> _levelTxt;
    int _index = -1;
    float _distanceY = 0;
    int _allLevelNum = 0;
    Ref<BalloonRaceView> _balloonRaceView;
    Ref<BalloonAnimationCtrl> _balloonAni;
    std::array<Ref<GameObject>, 3> _balloons;
    float _startY = 0;
};

}  // namespace Game
