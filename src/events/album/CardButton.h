#pragma once

#include "engine/animation/Animation.h"
#include "engine/ui/Text.h"
#include "framework/Prelude.h"

namespace Game {

/// The album's button on the home screen: the season's countdown, a red point while there are new cards, and now
/// and then a wiggle and a light across its icon.
class CardButton : public Component {
public:
    void UpdataTimeTxt();
    void ShowRedpoint();

protected:
    virtual std::string IdleAniName() const { return "ani_CardButton"; }
    virtual std::string IconPath() const { return "IconRoot/3"; }

private:
    void InitButton();
    void OnEnable() override;
    void OnDisable() override;
    void TimeClick() { UpdataTimeTxt(); }
    Routine DelayFlowLightAni();
    void ShowLight() const;
    void StopIconAni();

    Ref<Animation> _iconAni;
    Ref<GameObject> _showTimeTF;
    Ref<GameObject> _showFinishTF;
    Ref<GameObject> _showOpenTF;
    Ref<GameObject> _rewardTipTF;
    Ref<Text> _timeTxt;
    bool _isInit = false;
    bool _isAddListener = false;
    bool _isRoutineRunning = false;
};

class CardButton_Europe final : public CardButton {
protected:
    std::string IdleAniName() const override { return "ani_CardButton_Europe"; }
    std::string IconPath() const override { return "IconRoot/4"; }
};

class CardButton_Christmas final : public CardButton {
protected:
    std::string IdleAniName() const override { return "Ani_UI_IconBtnIdle"; }
    std::string IconPath() const override { return "Icon"; }
};

}  // namespace Game
