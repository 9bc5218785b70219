#pragma once

#include "engine/ui/Text.h"
#include "framework/Prelude.h"

namespace Game {

/// A button is only ever live, loading or cooling down; `Full` and `NoAds` have no face of their own.
enum class WatchBtnStatus { None = 0, Normal = 1, Loading = 2, Cooldown = 3, Full = 4, NoAds = 5 };

/// Offers a rewarded video: live when one can be watched, grey while one loads, and counting down while the placement
/// rests. The owner shows the video, and then calls `OnResetStatus`.
class WatchAdsButton : public Component {
public:
    Event<> WatchEvent;

    void OnResetStatus();
    WatchBtnStatus Status() const { return _curStatus; }

protected:
    virtual void Init();
    virtual WatchBtnStatus GetStatus() const;
    virtual bool HasWatchNum() const { return false; }
    virtual int GetRemainTime() const { return 0; }
    virtual void UpdateCDTime();

    void Start() override { OnResetStatus(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void EnterStatus(WatchBtnStatus status);
    void OnClcikNormalButton() { WatchEvent.Run(); }
    void UpdateClock();
    void RestartClock();

    WatchBtnStatus _curStatus = WatchBtnStatus::None;
    Ref<GameObject> _normalTF;
    Ref<GameObject> _grayTF;
    Ref<GameObject> _waitingTF;
    Ref<Text> _cdTime;
    bool _isStartClock = false;
};

}  // namespace Game
