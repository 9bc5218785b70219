#pragma once

#include "economy/wallet/PropID.h"
#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace Game {

/// The counter of one currency, with the children "Icon" and "Number". It shows the display copy, which trails the bag
/// while rewards are flying to it.
class TopBar final : public Component {
public:
    /// Shows the current amount.
    void Init() { UpdateNum(); }
    void UpdateNum();
    /// Counts up or down to the current amount.
    void DigitalAnimation(const Action<>& callback);
    /// These change only what is shown, until the next refresh.
    void FakeAddNum(int value);
    void FakeSubNum(int value) { FakeAddNum(-value); }

    /// Flies pieces from the icon to what they are spent on.
    void PlayUseStar(int starNum, const Ref<GameObject>& targetGo, Action<> callback);
    void PlayUseMagicStick(int starNum, const Ref<GameObject>& targetGo, Action<> callback);
    /// Sparkles and gives way a little, as something lands on it.
    void PlayIconSpacks();
    Ref<GameObject> IconGo() const { return Child("Icon"); }
    PropID Id() const { return _id; }
    /// The number that the bar stands at, or is counting to.
    int ShownNum() const { return _currentNum; }

    void Expose(Fields& fields) override;

protected:
    void OnEnable() override;
    /// The coin bar shows the coin coupon's bonus in place of its coin while it can be used.
    void ShowCoinRaise() const;
    void OnDisable() override;

private:
    int GetNum() const;
    void SetNumText(int num);

    PropID _id = PropID::Gold;
    bool _isEnableEvent = true;
    int _currentNum = 0;
    Tween _dent;
};

}  // namespace Game
