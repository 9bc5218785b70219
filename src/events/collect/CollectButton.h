#pragma once

#include <any>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "events/collect/CollectTypes.h"

namespace Game {

class CollectActivityData;

/// The button of a running activity in the home screen's left column: its progress as a fill, the time left, a badge
/// with the rewards waiting, and one of three states: counting (the time), open (a reward is ready) or finished
/// (the day is over). After a won level it waits for the gathered icons to land, then fills up to the real count.
class CollectButton final : public Component {
public:
    /// 0.14 + 0.72 × p: the ends of the bar lie under the icon's frame.
    static float GetButtonDisplayProgress(float progress) { return 0.14f + 0.72f * progress; }

    void Init(CollectActivityData* collectActivityData);
    void UpdataTimeTxt();
    void ShowDisplayProgress();
    void ShowWhitchButtonUI();
    void ShowDisplayRewardTip();
    void ShowRewardTip();
    void ShowRewardTipCommon(int remainRewardNum);
    void SetTipNum(int num);
    void UpdateProgress(const std::any& collectType);
    void CollectButtonSplash(const std::any& collectType);
    void SplashButtonType();
    void PlayButtonShake();
    void ShowLight();
    /// Starts the idle shake and light, now and then, while the button shows.
    void ShowIconAni();

    void Expose(Fields& fields) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowNormalButtonUI() { ShowState(true, false, false); }
    void ShowOpenButtonUI() { ShowState(false, true, false); }
    void ShowFinishButtonUI() { ShowState(false, false, true); }
    void ShowState(bool time, bool open, bool finish);
    void ShowOpen(bool open);
    void SetFill(float fill);
    bool IsMine(const std::any& collectType) const;
    void SynDisplay();
    void TimeClick() { UpdataTimeTxt(); }
    /// Counts the time each second, unless it does already.
    void Tick();
    void OnActivityFinished(const std::any& collectType);
    Routine DelayShowIconAni();

    /// The type of the template's activity.
    CollectType _collectType = CollectType::None;
    bool _isAddListener = false;
    CollectActivityData* _collectActivityData = nullptr;
    Tween _iconAniSeq;
    bool _hasIconAniSeq = false;
};

}  // namespace Game
