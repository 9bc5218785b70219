/*
 * Puts the dig's gift on screen: a popup that sells the paid pack and hands out the free one, a
 * button that shows the time left, and the reward bubble of the level bar. The gift's state lives
 * in the dig's record, which the popup and button read afresh through Dig(). A free pack passes
 * through two steps, kept apart on purpose: it is first entered in the ledger and paid, and only
 * then flown as an animation while the popup closes. _freeRewards carries the list between the
 * steps, and _isShowFreeRewardFly remembers a pack that was paid but has not flown yet.
 */
#include "events/dig/gift/DessertGiftViews.h"

#include <algorithm>

#include "app/data/DataConstant.h"
#include "app/time/TimeUtil.h"
#include "app/widgets/ClockController.h"
#include "economy/festival/FestivalDisplay.h"
#include "economy/presentation/Stagecraft.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "engine/scene/Fields.h"
#include "events/dig/DessertHelper.h"
#include "events/dig/MergeDessertData.h"
#include "events/dig/gift/DessertGiftConf.h"
#include "events/dig/gift/DessertGiftData.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/state/MergeEvents.h"

namespace Game {
namespace {

MergeDessertData& Dig() {
    return MergeDessertData::Current();
}

}  // namespace

// The callbacks look the record up on each call instead of capturing it, so a countdown bound once
// follows the end date of a gift opened later.
OfferEnd DessertGiftEnd() {
    return {.EndTime = [] { return Dig().GetGiftEndDate(); },
            .Finish = [] { Dig().CloseDessertGift(); },
            .Length = [] { return DessertGiftData::kGiftSeconds; }};
}

// ---- The popup.

DessertGiftData& DessertGiftView::GetCurGiftData() {
    return Dig().DessertGiftData;
}

void DessertGiftView::StartInit() {
    SellingView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    _countdown.Bind(DessertGiftEnd(), Child("Container/Time"));
    ClockController& clock = *Child<ClockController>("Container/Time");
    // Reload and second tick share one handler, so the text is right from the first frame of the
    // clock as well as on later ticks.
    clock.OnReload = clock.OnSecTickCallback = Bind(this, &DessertGiftView::UpdataTimeTxt);
    _buyGiftTF = Child("Container/BuyBtn");
    _getGiftTF = Child("Container/FreeBtn");
    BindButton("Container/BuyBtn", Bind(this, &DessertGiftView::OnBuyGift1Click));
    BindButton("Container/FreeBtn", Bind(this, &DessertGiftView::OnGetFreeGift));
    ZDEventCenter::Instance().AddListener(DataConstant::MergeDessertGiftOpen,
                                          Bind(this, &DessertGiftView::SplashTimeTxt));
}

void DessertGiftView::OnDestroy() {
    ZDEventCenter::Instance().RemoveListeners(*this);
    SellingView::OnDestroy();
}

// The panel is drawn before an overdue free pack is paid, so the free box still shows its claim
// button when the popup appears.
void DessertGiftView::ReinvokeInOnEnable() {
    SellingView::ReinvokeInOnEnable();
    _countdown.Rewind();
    UpdataTimeTxt();
    UpdatePropPanel();
    JudgeGetFreeReward();
}

void DessertGiftView::UpdatePropPanel() {
    UpdateRewards();
    UpdateShopPriceGift1();
    SplashGiftView();
}

void DessertGiftView::UpdataTimeTxt() {
    _countdown.Refresh();
}

// A new gift has opened while the popup is kept: its time runs again.
void DessertGiftView::SplashTimeTxt() {
    _countdown.Rewind();
    _countdown.Refresh();
}

void DessertGiftView::UpdateRewards() {
    const DessertGiftData& gift = GetCurGiftData();
    const GameObject& container = *Child("Container");
    ShowNumbered(container, "Reward", gift.GiftLevel, kDessertGiftProducts.Count);
    if (const Ref<GameObject> contents = container.Find("Offer/Contents")) {
        GiftContents::Show(*contents, 0, gift.GetPayRewards());
    }
    // The free pack's list does not depend on the claim, so this box keeps its contents after
    // payment.
    if (const Ref<GameObject> contents = _getGiftTF->Find("Contents")) {
        GiftContents::Show(*contents, 0, gift.GetRemainFreeRewards());
    }
}

// Before the purchase the buy button and the lock text show; after it, the bought mark and the
// claim text. The free box goes once its pack is claimed.
void DessertGiftView::SplashGiftView() {
    const DessertGiftData& gift = GetCurGiftData();
    const GameObject& container = *Child("Container");
    _buyGiftTF->SetActive(!gift.IsBuyGift);
    Stagecraft::Show(container, "Bought", gift.IsBuyGift);
    Stagecraft::Show(*_getGiftTF, "LockTxt", !gift.IsBuyGift);
    Stagecraft::Show(*_getGiftTF, "Text", gift.IsBuyGift);
    _getGiftTF->SetActive(!gift.IsGetGift);
}

// Price and purchase both take the id from GetBuyProductId, so the price shown is that of the
// product sold. At GiftLevel 0 that is the first tier, although the pack lists are then empty.
void DessertGiftView::UpdateShopPriceGift1() {
    WriteStorePrice(*_buyGiftTF, "Text", GetCurGiftData().GetBuyProductId());
}

void DessertGiftView::OnBuyGift1Click() {
    Buy(GetCurGiftData().GetBuyProductId());
}

// Callers fill _freeRewards first. The ledger entry comes before the payment and decides it, while
// the claim is recorded in both cases, so a pack found already paid stops being owed.
void DessertGiftView::GrantFreeRewards() {
    if (Dig().DessertGiftData.PayFreePack()) {
        DessertHelper::ClaimRewards(_freeRewards);
    } else {
        // Paid already: nothing flies.
        _freeRewards.clear();
    }
    Dig().GetDessertFreeGift();
}

// A free pack still owed once the time is up is paid at once; it flies when the popup is closed.
void DessertGiftView::JudgeGetFreeReward() {
    const DessertGiftData& gift = GetCurGiftData();
    // A gift whose EndDate is this very second already counts as over here, whereas IsOverTime
    // needs a later one.
    if (!gift.HaveRemainFreeRewards() || gift.EndDate - TimeUtil::Now() > 0) {
        return;
    }
    if (_freeRewards.empty()) {
        _freeRewards = gift.GetRemainFreeRewards();
    }
    GrantFreeRewards();
    _isShowFreeRewardFly = true;
}

void DessertGiftView::OnGetFreeGift() {
    if (IsAnimating()) {
        return;
    }
    const DessertGiftData& gift = GetCurGiftData();
    if (!gift.IsBuyGift) {
        RewardsEffect& layer = RewardsEffect::Instance();
        layer.SetRoot(EffectMgr::GetTopTransform());
        layer.CreateFadeTxt(
            ZDLocalizedString::Localized("ChristmasSale.instruction2", "ChristmasSaleText/ChristmasSaleText.xml"));
        return;
    }
    if (gift.IsOverTime()) {
        OnAutoGetFreeRewards();
        return;
    }
    _freeRewards = gift.GetRemainFreeRewards();
    // A pack claimed before is not paid again; the tap only flies it.
    if (!gift.IsGetGift) {
        GrantFreeRewards();
    }
    FlyFreeRewards();
}

// Serves the claim and close buttons after the time is up. If JudgeGetFreeReward has paid the pack
// already, only the list it kept flies.
void DessertGiftView::OnAutoGetFreeRewards() {
    if (IsAnimating()) {
        return;
    }
    if (GetCurGiftData().HaveRemainFreeRewards()) {
        if (_freeRewards.empty()) {
            _freeRewards = GetCurGiftData().GetRemainFreeRewards();
        }
        GrantFreeRewards();
    }
    FlyFreeRewards();
}

// Either way the popup goes: the pack lands on the board behind it.
void DessertGiftView::FlyFreeRewards() {
    _isShowFreeRewardFly = false;
    // The exchange empties the member as it hands the list over, so the same pack cannot fly on a
    // second call. The callback captures nothing of the popup, which may be gone when it runs.
    FlyFreePack(0, std::exchange(_freeRewards, {}), [] {
        ZDEventCenter& bus = ZDEventCenter::Instance();
        bus.PostEvent(MergeEvents::kSplashTopRewards);
        // The free box's spoons are the dig's, whose view counts them.
        bus.PostEvent(DataConstant::MergeDessertUpdateShovel);
    });
    // Calls the base directly, because the override returns without closing while an animation
    // runs.
    SellingView::OnCloseClicked();
}

void DessertGiftView::OnCloseClicked() {
    if (IsAnimating()) {
        return;
    }
    if (GetCurGiftData().IsOverTime() && _isShowFreeRewardFly) {
        OnAutoGetFreeRewards();
    } else {
        SellingView::OnCloseClicked();
    }
}

// ---- The button.

void DessertGiftButton::OnStarted() {
    ZDEventCenter& bus = ZDEventCenter::Instance();
    bus.AddListener(DataConstant::MergeDessertGiftBuy, Bind(this, &DessertGiftButton::SplashRedPoint));
    bus.AddListener(DataConstant::MergeDessertGiftOpen, Bind(this, &DessertGiftButton::SplashTimeTxt));
    // Events report only later changes, so the red point is set once by hand for a pack that
    // already waits.
    SplashRedPoint();
}

void DessertGiftButton::OnDestroy() {
    ZDEventCenter::Instance().RemoveListeners(*this);
    OfferButton::OnDestroy();
}

void DessertGiftButton::SplashRedPoint() {
    Stagecraft::Show(Node(), "GameObject/RedPoint", Dig().HaveRemainFreeRewards());
}

// OpenFestivalGift resets the purchase flags before posting the event, so the red point is judged
// on the new gift.
void DessertGiftButton::SplashTimeTxt() {
    _countdown.Rewind();
    _countdown.Refresh();
    SplashRedPoint();
}

// ---- The level bar's bubble.

void UIPropTipView_DessertGift::Expose(Fields& fields) {
    UIPropTipView::Expose(fields);
    fields("level", Level);
}

std::vector<int> UIPropTipView_DessertGift::GetRewards() const {
    return DessertHelper::GetLevelRewards(Level);
}

Vec3 UIPropTipView_DessertGift::GetRewardTipPos() const {
    constexpr float kOneRow = 115;
    constexpr float kRowHeight = 67.2F;
    // Levels up to 6 give 0, level 7 gives 1 and level 8 gives 2, which moves the bubble by 0,
    // -155 and -310.
    const int leaning = std::max(Level - kFirstLeaningLevel + 1, 0);
    // The height grows with the rows: 115 for one, 182.2 for two, 249.4 for three.
    return {-kLeanPerLevel * static_cast<float>(leaning), kOneRow + static_cast<float>(RowCount() - 1) * kRowHeight, 0};
}

Vec3 UIPropTipView_DessertGift::GetRewardTipImgPos() const {
    Vec3 arrow = UIPropTipView::GetRewardTipImgPos();
    // Undoes the bubble's shift: at level 7 the bubble moves by -155 and the arrow by +155 within
    // it.
    arrow.x = -GetRewardTipPos().x;
    return arrow;
}

}  // namespace Game
