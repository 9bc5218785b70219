/*
 * Opens, closes and places the tip of a pass's reward cell. A tap enters OnGiftBtnClick, which
 * picks the side, gets the tip through GetRewardTipGo and lifts its root above the popups; taps
 * caught by the tip come back to the same method. The cell button's Interactable marks the state:
 * false while the tip is up, true again after HideGiftView. A made tip is kept between taps until
 * DestroyTip, which a change of side also calls.
 */
#include "events/pass/PassRewardCell.h"

#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "framework/widgets/buttons/ZDButton.h"

namespace Game {

float UIPropTipView_Pass::Width() const {
    const int rows = RowCount();
    // Two rows round up: 5 rewards give (5 + 1) / 2 = 3 a row and a width of 125, while 4 in one
    // row give 125 + 86.7 = 211.7.
    const int perRow = rows == 1 ? GetFinishRewardsCount() : (GetFinishRewardsCount() + 1) / rows;
    return 125 + static_cast<float>(perRow - 3) * 86.7f;
}

Vec3 UIPropTipView_Pass::GetRewardTipPos() const {
    const UIPropTipType type = GetTipType();
    if (type != UIPropTipType::Up && type != UIPropTipType::Down) {
        return {};
    }
    const float y = static_cast<float>(RowCount() - 1) * 67.2f;
    return {IsPaid ? -Width() : Width(), type == UIPropTipType::Up ? y : -y, 0};
}

Vec3 UIPropTipView_Pass::GetRewardTipImgPos() const {
    const UIPropTipType type = GetTipType();
    if (type != UIPropTipType::Up && type != UIPropTipType::Down) {
        return {};
    }
    const bool up = type == UIPropTipType::Up;
    const bool one = RowCount() == 1;
    const float y = up ? (one ? -92.1f : -159.4f) : (one ? 93.2f : 159.7f);
    return {IsPaid ? Width() : -Width(), y, 0};
}

Ref<BlankClick> CatchAnyTap(const Ref<GameObject>& tip, Action<> onTap) {
    Ref<BlankClick> blank = tip->Get<BlankClick>();
    if (!blank) {
        blank = tip->Add<BlankClick>();
    }
    blank->SetAnyClick(true);
    blank->SetBlackCallback(SelfContained([onTap = std::move(onTap)] {
        onTap();
        return true;
    }));
    return blank;
}

void PassRewardCell::OnGiftBtnClick() {
    const Ref<ZDButton> cell = Find<ZDButton>(".");
    if (cell && !cell->Interactable) {
        HideGiftView();
        return;
    }
    const bool down = IsShowDownTip();
    const char* root = down ? "TipRootDown" : "TipRoot";
    _tipRoot = Find(root);
    // The kept tip was made for one side; when the cell now opens on the other, it is dropped and
    // made again below.
    if (_rewardTipGo && _tipRootType != (down ? TipRootType::Down : TipRootType::Up)) {
        DestroyTip();
        _tipRoot = Find(root);
    }
    // Runs before the checks, so a cell without a tip still shakes.
    PlayLockShake();
    if (!_tipRoot || !GetRewardTipGo()) {
        return;
    }
    _tipRoot->SetActive(true);
    if (cell) {
        cell->Interactable = false;
    }
    EffectMgr::PopViewEffect(_tipRoot);
    // Once lifted, the root is no longer under the cell, so HideGiftView relies on `_tipRoot` to
    // bring it back.
    _tipRoot->SetParent(EffectMgr::GetTopTransform(), Keep::World);
}

void PassRewardCell::HideGiftView() {
    if (!_tipRoot) {
        Log::Info("tipRoot is null");
        return;
    }
    if (!_tipRoot->IsActiveSelf()) {
        return;
    }
    if (const Ref<ZDButton> cell = Find<ZDButton>(".")) {
        cell->Interactable = true;
    }
    // The side comes from the root's own name, since the cell may have moved while the tip was
    // open and IsShowDownTip could now answer differently.
    const bool down = _tipRoot->Name() == "TipRootDown";
    _tipRoot->SetParent(Node());
    _tipRoot->SetActive(false);
    _tipRoot->SetLocalPosition({0, down ? -250.0f : 250.0f, 0});
}

void PassRewardCell::DestroyTip() {
    // Hiding first brings an open root back under the cell and frees the button before the tip
    // goes.
    if (_tipRoot) {
        HideGiftView();
    }
    if (_rewardTipGo) {
        _rewardTipGo->Destroy();
        _rewardTipGo = nullptr;
    }
    for (const Ref<UIPropTipView>& list : {Ref<UIPropTipView>(Find<UIPropTipView_PassFree>(".")),
                                           Ref<UIPropTipView>(Find<UIPropTipView_PassPay>("."))}) {
        if (list) {
            list->ClearTip();
        }
    }
    _tipRootType = TipRootType::None;
}

Ref<GameObject> PassRewardCell::GetRewardTipGo() {
    if (_rewardTipGo) {
        return _rewardTipGo;
    }
    const bool down = IsShowDownTip();
    // The side is noted for the check in OnGiftBtnClick. A null tip is not kept, so MakeRewardTip
    // is asked again on the next tap.
    _tipRootType = down ? TipRootType::Down : TipRootType::Up;
    _rewardTipGo = MakeRewardTip(down);
    return _rewardTipGo;
}

Ref<GameObject> PassRewardCell::TextTip(std::string_view text, bool right, bool down) {
    const Ref<GameObject> tip = Stagecraft::Spawn(
        fmt::format("RewardTip/PassTextTip{}{}", down ? "Down" : "", right ? "Right" : "Left"), _tipRoot);
    tip->SetLocalPosition({0, down ? 100.0f : -100.0f, 0});
    Stagecraft::Write(*tip, "Text", text);
    CatchAnyTap(tip, Bind(this, &PassRewardCell::OnGiftBlankClicked));
    return tip;
}

Ref<GameObject> PassRewardCell::ListTip(const std::vector<int>& rewards, bool paid, bool down) {
    Ref<UIPropTipView> list = paid ? Ref<UIPropTipView>(Find<UIPropTipView_PassPay>("."))
                                   : Ref<UIPropTipView>(Find<UIPropTipView_PassFree>("."));
    // The list stays on the cell once added, so later tips of the same track reuse it.
    if (!list) {
        list = paid ? Ref<UIPropTipView>(Node().Add<UIPropTipView_PassPay>())
                    : Ref<UIPropTipView>(Node().Add<UIPropTipView_PassFree>());
    }
    list->SetRewards(rewards);
    list->SetTipType(down ? UIPropTipType::Down : UIPropTipType::Up);
    list->ClearTip();
    const Ref<GameObject> tip = list->GetTip();
    if (tip) {
        tip->SetParent(_tipRoot);
        CatchAnyTap(tip, Bind(this, &PassRewardCell::OnGiftBlankClicked));
    }
    return tip;
}

}  // namespace Game
