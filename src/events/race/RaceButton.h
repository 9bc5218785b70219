#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace Game {

/// The race among the home screen's event buttons: the theme's picture (with the balloon's round mark), the time left
/// or a claim or finished label, the player's place as the button last showed it, a red point, and the idle and
/// return animations. It reads the race and only ever copies real values into its own shown ones.
class RaceButton final : public Component {
public:
    void ShowWhitchIcon();
    void UpdataTimeTxt();
    void ShowDisPlayRanking();
    void HideDisPlayRanking();
    void SplashIconTxt();
    void ShowGameBackAni();
    void SplashIconRanking();

    void ShowIconAni();
    void StopIconAni();
    void PlayAirShipIdle();
    void ResetAirship();
    void ShowLight();
    void JudgeShowRedPoint();
    void HideRedPoint();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Init();
    Ref<Text> RankingText(std::string_view path) const;
    static GameObject& Badge(const Ref<Text>& text);
    void TimeClick() { UpdataTimeTxt(); }
    void Listen(bool listening);
    void Play(std::string_view clip) const;
    void ShowLabels(bool claim, bool race, bool time) const;
    Routine AirShipIdle();
    Routine BalloonIdle();
    Routine AirShipBack();
    Routine BalloonBack();

    bool _isInit = false;
    bool _isShowAni = false;
    bool _isListening = false;
    RoutineHandle _raceAniIE;
    Ref<Text> _timeTxt;
    Ref<Text> _airShipRankingTxt;
    Ref<Text> _balloonShipRankingTxt;
};

}  // namespace Game
