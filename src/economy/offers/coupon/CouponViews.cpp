/*
 * Shows the coupon in three places: the popup, the home button and the shop row. Each reads the
 * current player's record when it draws and keeps no copy of the level, and all share one end
 * rule, `CouponEnd`. Through that rule a countdown that runs out closes the coupon itself.
 */
#include "economy/offers/coupon/CouponViews.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/util/Highlight.h"
#include "app/widgets/ClockController.h"
#include "economy/offers/coupon/CouponData.h"
#include "economy/presentation/Stagecraft.h"
#include "framework/language/ZDLocalizedString.h"
#include "framework/runtime/ZDEventCenter.h"
#include "home/hotbuttons/FlowLight.h"
#include "home/tasks/ControllerManager.h"

namespace Game {

namespace {

constexpr const char* kTextFile = "GoldenCouponText/GoldenCouponText.xml";

/// A text of the coupon's table with its bonus marked in `color`.
std::string Instruction(std::string_view key, std::string_view color) {
    const std::string bonus = fmt::format("{}%", CouponData::Current().GetCurrentDiscount());
    return Highlighted(Strings::Format(ZDLocalizedString::Localized(key, kTextFile), bonus), color);
}

}  // namespace

// Functions rather than values, so each reading looks up the record anew. `Now` is passed so that
// the countdown ends on the same clock that `CouldCloseCoupon` tests. `Finish` may run more than
// once, since closing a closed coupon does nothing.
OfferEnd CouponEnd() {
    return {.EndTime = [] { return CouponData::Current().EndTime; },
            .Finish = [] { CouponData::Current().CloseCoupon(); },
            .Now = &CouponData::Now,
            .Length = &CouponData::GetDurationTime};
}

std::string CouponBonusText() {
    return fmt::format("+{}%", CouponData::Current().GetCurrentDiscount());
}

// ---- The popup ----

void CouponView::StartInit() {
    BaseView::StartInit();
    _popupStyle = PopupStyle::Bounce;
    _countdown.Bind(CouponEnd(), Child("Container/Time"));
    if (const Ref<ClockController> clock = Find<ClockController>("Container/Time")) {
        // Reload and second tick share one handler, so the text is refreshed at once on a reload
        // and then as the clock ticks.
        clock->OnReload = clock->OnSecTickCallback = Bind(this, &CouponView::UpdataTimeTxt);
    }
    BindButton("Container/ActivateBtn", Bind(this, &CouponView::OnClickActivateBtn));
}

// Runs on each enabling, since the coupon may have another level or end than when the popup was
// last shown.
void CouponView::ReinvokeInOnEnable() {
    BaseView::ReinvokeInOnEnable();
    _countdown.Rewind();
    UpdataTimeTxt();
    ShowDiscount();
}

void CouponView::UpdataTimeTxt() {
    _countdown.Refresh();
}

void CouponView::ShowDiscount() const {
    Stagecraft::Write(Node(), "Container/Discount", CouponBonusText());
    Stagecraft::Write(Node(), "Container/ShowTxt1", Instruction("GoldenCoupon.instruction1", "#FFFFFF"));
}

void CouponView::OnClickActivateBtn() {
    if (!IsButtonEnable()) {
        return;
    }
    // The shop leads the player away: what waited behind the coupon waits for another visit.
    ControllerManager::ClearMainTaskQueue();
    // The shop is asked for before the popup closes, so the request comes ahead of whatever waits
    // on the closing.
    OpenShopEvent.Run();
    OnCloseClicked();
}

// ---- The home button ----

void CouponButton::ShowDiscount() const {
    Stagecraft::Write(Node(), "Icon/Discount", CouponBonusText());
}

void CouponButton::ShowLight() const {
    // Without the coin image the sweep is left out and the button still works.
    if (const Ref<Image> coin = Find<Image>("Icon/Coinroot/Coin")) {
        constexpr float kSweepSeconds = 1.5f;
        SweepLight(coin, -1, kSweepSeconds);
    }
}

// ---- The shop row ----

void ShopCouponItem::ShowGoods() {
    ShowDiscount();
    CouponData& coupon = CouponData::Current();
    // The shop has shown the coupon: the coin bar's red point has done its work.
    if (coupon.CouldUseCoupon() && coupon.IsShowShopTip) {
        coupon.SetShowShopTip(false);
        DataManager::SaveUserData();
        ZDEventCenter::Instance().PostEvent(DataConstant::UpdateAdsBtnState);
    }
}

// The text is written again here because the level may have changed while the row was disabled.
void ShopCouponItem::OnEnable() {
    OfferShopRow::OnEnable();
    ShowDiscount();
}

void ShopCouponItem::ShowDiscount() const {
    Stagecraft::Write(Node(), "ShowTxt", Instruction("GoldenCoupon.instruction3", "#FEE20D"));
}

}  // namespace Game
