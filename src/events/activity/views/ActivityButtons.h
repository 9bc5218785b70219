#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "events/activity/ActivityTheme.h"

namespace Game {

class ClockController;

/// The activity board's item on the merge scene's order bar: its countdown and red point, and a tap that opens the
/// start view while the event may open, else the board.
class TopActivityItem : public Component {
public:
    void InitData();
    void SplashRedTip() const;

protected:
    explicit TopActivityItem(const ActivityTheme& theme) : _theme(theme) {}
    void OnDestroy() override;

private:
    void Init();
    void UpdataTimeTxt();
    void OnClickButton() const;
    void EndSplash();

    const ActivityTheme& _theme;
    Ref<GameObject> _timeTxtTF;
    Ref<GameObject> _finishedTF;
    Ref<Text> _timeText;
    Ref<ClockController> _clockController;
    int64_t _endTime = 0;
    bool _isInit = false;
};

class TopSailingItem final : public TopActivityItem {
public:
    TopSailingItem() : TopActivityItem(ActivityTheme::Sailing()) {}
};

class TopMushroomItem final : public TopActivityItem {
public:
    TopMushroomItem() : TopActivityItem(ActivityTheme::Mushroom()) {}
};

/// The Sailing event's button for the home screen's left column, with its countdown and an idle wiggle.
class MergeSailingButton final : public Component {
protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen();
    void UpdataTimeTxt();
    void SplashRedTip() const;
    void SplashSailingButton();
    /// The idle wiggle: every few seconds the button plays its clip, until it is stopped.
    void DelaySailingAni();
    void ShowSailingAni();
    void StopIconAni();

    bool _isInit = false;
    bool _isAddListener = false;
    int64_t _endTime = 0;
    Tween _sailingAniIE;
};

/// Opens the Sailing start view while the event may open, else its board; the callback is not used.
void OpenSailingFromHome();

}  // namespace Game
