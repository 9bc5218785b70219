#pragma once

#include <vector>

#include "economy/presentation/tips/UIPropTipView.h"
#include "framework/Prelude.h"
#include "framework/widgets/input/BlankClick.h"

namespace Game {

/// A prop list tip beside a reward cell: right of a free cell, left of a paid one. The cell opens and closes it.
class UIPropTipView_Pass : public UIPropTipView {
public:
    explicit UIPropTipView_Pass(bool isPaid) : IsPaid(isPaid) {}
    const bool IsPaid;

protected:
    Vec3 GetRewardTipPos() const override;
    Vec3 GetRewardTipImgPos() const override;
    bool IsClickShowTip() const override { return false; }

private:
    float Width() const;
};

class UIPropTipView_PassFree final : public UIPropTipView_Pass {
public:
    UIPropTipView_PassFree() : UIPropTipView_Pass(false) {}
};

class UIPropTipView_PassPay final : public UIPropTipView_Pass {
public:
    UIPropTipView_PassPay() : UIPropTipView_Pass(true) {}
};

/// Takes any tap on a tip or beside it, and runs `onTap`.
Ref<BlankClick> CatchAnyTap(const Ref<GameObject>& tip, Action<> onTap);

/// A reward cell of a pass's table and its tip: a tap on the cell opens the tip above or below it, over the popups,
/// and a tap on the cell or anywhere else closes it. The tip is a line of text or the list of the cell's rewards, as
/// each pass words it.
class PassRewardCell : public Component {
public:
    enum class TipRootType { None, Up, Down };

    /// Whether the tip opens below the cell, as for a cell in the upper part of what the table shows.
    virtual bool IsShowDownTip() const = 0;
    virtual void PlayLockShake() = 0;

protected:
    /// The cell's tip as it stands now, in `_tipRoot`; none where the cell has nothing to tell.
    virtual Ref<GameObject> MakeRewardTip(bool down) = 0;

    void OnGiftBtnClick();
    void OnGiftBlankClicked() { OnGiftBtnClick(); }
    void HideGiftView();
    /// Drops the tip, which the next tap makes anew.
    void DestroyTip();
    Ref<GameObject> GetRewardTipGo();
    /// A line of text beside the cell, on its right for a paid cell.
    Ref<GameObject> TextTip(std::string_view text, bool right, bool down);
    /// The cell's rewards in the list of its track.
    Ref<GameObject> ListTip(const std::vector<int>& rewards, bool paid, bool down);

    Ref<GameObject> _rewardTipGo;
    Ref<GameObject> _tipRoot;
    TipRootType _tipRootType = TipRootType::None;
};

}  // namespace Game
