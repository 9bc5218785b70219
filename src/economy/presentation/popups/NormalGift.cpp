/*
 * Runs a gift box popup as a small state machine kept in the box's GiftStatus. The box's clips
 * move it to Idle and Opened and call back to show the hint and the rewards, while taps and a
 * timer move it to Opening and Geting. Both arrive through Open or OnGetGift, which test the
 * status first, so an input at the wrong moment does nothing.
 */
#include "economy/presentation/popups/NormalGift.h"

#include "app/views/EventSystemHelper.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/props/PropFactory.h"
#include "framework/widgets/text/ZDLocalizedText.h"

namespace Game {

using namespace Stagecraft;

void OpenNormalGift::Expose(Fields& fields) {
    fields.Method("EnterIdle", Bind(this, [this] { GiftStatus = GiftType::Idle; }));
    fields.Method("EnterOpened", Bind(this, [this] { GiftStatus = GiftType::Opened; }));
    fields.Method("ShowRewards", Bind(this, [this] { Node().GetInParents<NormalGift>()->ShowRewards(); }));
    fields.Method("ShowTapOpen", Bind(this, [this] { Node().GetInParents<NormalGift>()->ShowTapOpen(); }));
}

void NormalGift::StartInit() {
    BaseView::StartInit();
    _giftControl = Child<OpenNormalGift>("GiftBox");
    _tapGo = Child("Container/Continue");
    _tapGo->SetLocalScale(0.f);
    Thump(SoundEffect::BuildBoxFly);
}

void NormalGift::SetRewardsList(const std::vector<int>& rewards) {
    // Fewer than two numbers hold no pair, so the earlier list stays.
    if (rewards.size() >= 2) {
        SetRewardsList(PropFactory::ToProps(rewards));
    }
}

void NormalGift::ShowTapOpen() {
    constexpr float kOpensByItselfAfter = 5;
    // The hint pulses without end, so the timed opening is inserted at five seconds from the start
    // instead of appended after the loop.
    Tween::Sequence(this)
        .Append(Tween::Scale(_tapGo, 1, 0.5f).Ease(Ease::OutBack))
        .Append(Tween::Scale(_tapGo, 1.1f, 0.7f).Loops(kForever, LoopType::Yoyo))
        .InsertCallback(kOpensByItselfAfter, Bind(this, &NormalGift::Open));
}

void NormalGift::Open() {
    if (_giftControl->GiftStatus == GiftType::Idle) {
        // Leaving Idle at once keeps a second tap, or the timer after a tap, from starting the
        // clip again.
        _giftControl->GiftStatus = GiftType::Opening;
        PlayClip(_giftControl->Node(), ".", "Ani_GiftOpen");
    }
}

void NormalGift::ShowRewards() {
    const Ref<GameObject> row = _giftControl->Child("OutNode");
    _propViewList = PropFactory::ShowGiftList(row, _rewards);
    row->SetActive(true);
    // The clip is chosen by the number of props, within 1 and the row's child count: three props
    // in a row of five play "3_Items".
    PlayClip(*row, ".", fmt::format("{}_Items", std::clamp(static_cast<int>(_rewards.size()), 1, row->ChildCount())));
    Play(SoundEffect::OpenBuildBox);
    _tapGo->Get<ZDLocalizedText>()->SetLocalized("Common.TapToCollect", LocalizedFileTag::Common);
}

void NormalGift::OnGetGift() {
    constexpr float kLongestLock = 10;
    // Until the box is open a tap only tries to open it. Once the status is Geting, further taps
    // end here too, since Open acts only on Idle.
    if (_giftControl->GiftStatus != GiftType::Opened) {
        return Open();
    }
    _giftControl->GiftStatus = GiftType::Geting;
    EventSystemHelper::SetTouchEnable(false, kLongestLock);
    EffectMgr::Instance().RunRewardsFly(_propViewList, OnGiftEndCallBack);
    BaseView::OnCloseClicked();
}

}  // namespace Game
