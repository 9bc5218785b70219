#pragma once

#include "framework/Prelude.h"

namespace Game {

enum class ActivityState { None, Finish, InProgress, CanReward };

/// The look of an event's button: its countdown or state, its red points, and a wiggle now and then.
/// An event derives from this and answers the questions. Any of the template's parts may be missing.
class HotButtonCtrl : public Component {
public:
    virtual void UpdateHotButton();

protected:
    virtual int64_t GetRemainTime() const = 0;
    virtual bool IsShowFinish() const { return GetRemainTime() <= 0; }
    virtual bool IsCanReward() const { return false; }
    virtual bool IsShowRedTip() const { return false; }
    /// Shown only without the plain point.
    virtual int GetRedTipNum() const { return 0; }
    virtual bool IsShowAnimation() const { return true; }
    virtual bool IsShowLight() const { return true; }
    virtual std::string_view IconPath() const { return "Icon"; }

    ActivityState GetActivityState() const;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateActivityState();
    void Show(std::string_view path, bool shown) const;
    Routine PlayIdleAnimation();
};

}  // namespace Game
