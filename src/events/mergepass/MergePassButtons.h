#pragma once

#include <any>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "framework/widgets/ZDNode.h"

namespace Game {

struct MergePassTaskItemData;

/// The merge pass's button on the home screen: the season's countdown, the rewards waiting to be claimed and a light
/// across the icon now and then.
class MergePassButton final : public Component {
public:
    void ShowRewardTip();
    void SetTipNum(int num);
    void UpdataTimeTxt();
    void ShowLight();
    void StopIconAni() { StopAllRoutines(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void TimeClick() { UpdataTimeTxt(); }
    Routine LightLoop();

    bool _isAddListener = false;
};

/// The merge pass's item at the head of the order bar: the day's finished tasks, the season's countdown and the
/// rewards to claim; a tap opens the pass.
class TopMergePassItem final : public Component {
public:
    void Init();
    void UpdataTimeTxt();
    void SplashTaskProgress();
    void SplashRedTip();
    void OnClickButton();

protected:
    void OnDestroy() override;

private:
    bool _isInit = false;
};

/// A short tip over the order bar whenever a merge pass task moves: it opens, shakes on the next update, shows its
/// finished mark, and closes two seconds after the last update.
class MergePassTaskTip final : public Component {
public:
    bool IsFinishStatus() const;
    void ShowTaskUpdate(const MergePassTaskItemData& taskData);

private:
    Tween _finishSequence;
    Tween _hideSequence;
    int _curNum = 0;
    int _targetNum = 0;
    bool _isInCloseAni = false;
};

/// The merge scene's layer of task tips, one per target, made on first use.
class MergePassTaskTipLayer final : public ZDNode {
public:
    void Init();
    Ref<GameObject> GetTaskTip(int target) const;

protected:
    void OnDestroy() override;

private:
    void ShowMergePassTaskTip(const std::any& param);

    Ref<GameObject> _taskTip_Order;
    Ref<GameObject> _taskTip_Coin;
    Ref<GameObject> _taskTip_Merge;
};

}  // namespace Game
