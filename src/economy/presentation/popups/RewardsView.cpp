/*
 * Shows one reward and flies it home when the popup is tapped away. UpdateRewards and
 * UpdateSuperGift both store the prop through SetPropImg and end in ShowReward, the second after a
 * gift box animation. _allowClick ties the steps together: it is true only between the end of the
 * jump and the first accepted tap, so OnCloseClicked does its work once for each reward shown.
 */
#include "economy/presentation/popups/RewardsView.h"

#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/props/PropFactory.h"

namespace Game {

using namespace Stagecraft;

void RewardsView::SetPropImg(PropID propId, int num, Action<> callBack) {
    _propId = propId;
    _propNum = num;
    _callBack = std::move(callBack);
}

void RewardsView::UpdateRewards(PropID propId, int num, Action<> callBack) {
    SetPropImg(propId, num, std::move(callBack));
    Thump(SoundEffect::BuildBoxFly);
    ShowReward({0, 4, 0});
}

void RewardsView::UpdateSuperGift(PropID propId, int num, Action<> callBack) {
    constexpr float kWobble = 0.2f;
    SetPropImg(propId, num, std::move(callBack));
    // Taps are refused during the box animation too, when there is no new prop to fly yet.
    _allowClick = false;
    Thump(SoundEffect::BuildBoxFly);
    const Ref<GameObject> box = Child("Container/GiftItem");
    const Ref<GameObject> gift = box->Child("Gift");
    box->SetActive(true);
    box->SetLocalPosition(Vec2(0, 365));
    box->SetLocalScale(0.2f);
    // The two moves fill the first 0.7 seconds while box and gift grow beside them. The wobble
    // inserted at 0.8 ends at 1.0, the two appended ones follow up to 1.4, and the last shrink
    // runs from 1.5 to 1.7, when the prop replaces the box.
    Tween::Sequence(this)
        .Append(Tween::LocalMoveY(box, 500, 0.3f).Ease(Ease::InOutQuart))
        .Append(Tween::LocalMoveY(box, 100, 0.4f).Ease(Ease::InOutQuart))
        .Insert(0, Tween::Scale(box, 1, 0.7f))
        .Insert(0, Tween::Scale(gift, 1.5f, 0.7f))
        .Insert(0.8f, Tween::Scale(gift, {1.8f, 1.2f}, kWobble))
        .Append(Tween::Scale(gift, 1.5f, kWobble))
        .Append(Tween::Scale(gift, 2, kWobble))
        .Insert(1.5f, Tween::Scale(gift, 1, kWobble).Ease(Ease::InExpo))
        .OnComplete(Bind(this, [=, this] {
            box->SetActive(false);
            ShowReward({0, 1, 0});
        }));
}

void RewardsView::ShowReward(Vec3 position) {
    Log::Info("ShowReward!!!");
    _allowClick = false;
    // Kept in a field because OnCloseClicked starts the flight from this object.
    _propShow = Spawn("Other/BigRendererPropSparks", Node());
    PropFactory::NewPropView(_propShow->Child("BigRendererProp"), _propId, _propNum, true)->SetActive(true);
    EffectMgr::PropJumpOut(_propShow, position, {}, {0.4f, 0.4f, 1}, Bind(this, [this] { _allowClick = true; }));
}

void RewardsView::OnCloseClicked() {
    // Reading and clearing the flag in one step makes a second tap return here.
    if (!std::exchange(_allowClick, false)) {
        return;
    }
    RunOnce(_callBack);
    if (_propId == PropID::Gold) {
        EffectMgr::Instance().FlyCoinsHome(PositionOf(_propShow), _propNum);
    } else if (!_propShow) {
        Log::Error("_propShow == null");
    } else {
        // Only life props pass RefreshLives along with the flight; other props pass no action.
        EffectMgr::Instance().BigPropFlyToTarget(_propShow, _propId, _propNum,
                                                 PropFactory::IsLife(_propId) ? Action<>(&RefreshLives) : nullptr);
    }
    BaseView::OnCloseClicked();
}

}  // namespace Game
