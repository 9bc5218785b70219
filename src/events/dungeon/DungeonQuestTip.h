#pragma once

#include "framework/Prelude.h"
#include "framework/widgets/buttons/ZDButton.h"
#include "framework/widgets/input/ZDEventKeyboard.h"

namespace Game {

class DungeonQuestView;

/// Which bubble a tip opens, by where it stands on the climb.
enum class PropTipType { Middle = 0, Left = 1, Right = 2 };

/// A step of the climb on the quest's main view: the start, one of the seven levels, or the pot. A tap opens a bubble
/// that says what the step holds, above everything else; another tap anywhere, or the back key, closes it.
class DungeonQuestTip final : public Component, public IKeyboardEvent {
public:
    void Init(const Ref<DungeonQuestView>& view, int index, PropTipType tipType);
    void ShowOrHideTip();
    void HideGiftView();
    bool IsShown() const;
    bool OnKeyBackClicked() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OnGiftBtnClick();
    void Toggle();
    Ref<GameObject> GetRewardTipGo();
    static Vec3 GetRewardTipPos() { return {0, 20, 0}; }
    void InitText(const Ref<GameObject>& bubble) const;

    PropTipType _tipType = PropTipType::Middle;
    Ref<GameObject> _rewardTipGo;
    Ref<GameObject> _tipRoot;
    Ref<GameObject> _parentTF;
    Ref<ZDButton> _giftBtn;
    bool _keyboardEnabled = false;
    int _curIndex = 0;
    Ref<DungeonQuestView> _dungeonQuestView;
};

}  // namespace Game
