/*
 * Connects the coupon to purchases, the main task queue, the home screen and the shop. The hooks
 * look up the current record when they are called, so they follow the player and hold no state of
 * their own. The start and end tasks change and save the record in their due checks, and their run
 * steps only deal with what is shown. A raised purchase is swapped for a `CouponIAPProduct`, whose
 * grant spends the coupon.
 */
#include "economy/offers/coupon/RegisterCoupon.h"

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/views/EventSystemHelper.h"
#include "assets/AddressableRes.h"
#include "economy/offers/coupon/CouponData.h"
#include "economy/offers/coupon/CouponViews.h"
#include "economy/purchases/CoinRaise.h"
#include "economy/purchases/IAPManager.h"
#include "economy/purchases/IAPProductFactory.h"
#include "economy/shop/ShopView.h"
#include "engine/scene/ComponentRegistry.h"
#include "home/hotbuttons/HotButtonController.h"
#include "home/hotbuttons/RightColumnOrder.h"
#include "home/scene/Popups.h"
#include "home/screen/HomeView.h"
#include "home/tasks/EventPopups.h"
#include "home/tasks/MainTaskFactory.h"

namespace Game {

namespace {

/// The coupon's row leads the coin list.
constexpr int kRowOrder = 0;

/// Opens the popup, whose button opens the shop through the home screen; `closed` runs when it has gone, at once if
/// it cannot open.
void PopCouponView(const Action<>& closed) {
    if (const Ref<CouponView> view = PopThen<CouponView>(AlertType::CouponView, closed)) {
        // The home screen is looked up when the button is pressed, not held from the opening, so
        // if it has gone by then nothing happens.
        view->OpenShopEvent += SelfContained([] {
            if (const Ref<HomeView> home = HomeView::Instance()) {
                home->OnOpenHomeViewShop();
            }
        });
    }
}

// Not a plain question: a true answer has already opened and saved the coupon. A second call finds
// it open and answers false, so whoever gets the true must run the task.
bool IsStartDue() {
    CouponData& coupon = CouponData::Current();
    if (IAPManager::IsLimitedPurchase() || !coupon.CouldOpenCoupon()) {
        return false;
    }
    coupon.OpenCoupon();
    DataManager::SaveUserData();
    return true;
}

void RunStart(Action<> complete) {
    EventSystemHelper::SetTouchEnable(true, 30);
    Log::Info("MainTaskCouponStart Run!!!!!");
    // The home screen built its buttons before the task opened the coupon.
    EventPopups::ShowButton(HomeButtonType::Coupon);
    // The task completes when the popup has gone, or at once if it cannot open, so the queue does
    // not hang on a missing popup.
    PopCouponView(EventPopups::Once(SelfContained([complete = std::move(complete)] {
        Log::Info("MainTaskCouponStart OnDiss!!!!!");
        complete();
    })));
}

// Like the start check, this one acts: it closes and saves before it answers true. If a countdown
// has closed the coupon first, it answers false and the end task has nothing to do.
bool IsEndDue() {
    CouponData& coupon = CouponData::Current();
    if (!coupon.CouldCloseCoupon()) {
        return false;
    }
    coupon.CloseCoupon();
    DataManager::SaveUserData();
    return true;
}

// Completes at once, since the closing in `IsEndDue` has already posted the events and there is no
// popup to wait for.
void RunEnd(const Action<>& complete) {
    EventSystemHelper::SetTouchEnable(true, 30);
    Log::Info("MainTaskCouponEnd Run!!!!!");
    Log::Info("MainTaskCouponEnd OnDiss!!!!!");
    complete();
}

/// A coupon that may open now: the last one ended long ago.
void StageStart(TaskStage /*stage*/) {
    CouponData& coupon = CouponData::Current();
    coupon.IsOpen = false;
    // Zero takes the cooldown out of the way; the other conditions of `CouldOpenCoupon` still
    // apply.
    coupon.EndTime = 0;
    DataManager::SaveUserData();
}

/// A coupon whose time ran out while nothing showed it.
void StageEnd(TaskStage /*stage*/) {
    CouponData& coupon = CouponData::Current();
    coupon.IsOpen = true;
    // One second in the past is enough for `CouldCloseCoupon` to hold at once.
    coupon.EndTime = CouponData::Now() - 1;
    DataManager::SaveUserData();
}

}  // namespace

void RegisterCoupon() {
    RegisterComponents<CouponView, CouponButton, ShopCouponItem>();
    UserData::Records().Add<CouponData>(CouponData::CoderKeyCouponData);
    // The three hooks are assigned, not added to a list, so a later assignment to the same one
    // would replace the coupon's.
    CoinRaise& raise = CoinRaise::Instance();
    // Only a preview: it asks `CouldUseCoupon` and enters nothing in the ledger, so it can be
    // called as often as needed. At level 2 an influenced product gets 100, and other products get
    // 0.
    raise.Percent = [](IAPProductID id) {
        const CouponData& coupon = CouponData::Current();
        return IAPProductFactory::IsCouponInfluenceProduct(id) && coupon.CouldUseCoupon() ? coupon.GetCurrentDiscount()
                                                                                          : 0;
    };
    raise.IsTipDue = [] { return CouponData::Current().CouldUseCoupon() && CouponData::Current().IsShowShopTip; };
    raise.Raise = [](const IAPProductPtr& product) -> IAPProductPtr {
        CouponData& coupon = CouponData::Current();
        // The round's bonus is entered before it is paid: a round that has paid it grants the purchase as bought.
        if (!coupon.PayBonus()) {
            return product;
        }
        // The new product carries the percent as it stands now, so closing the coupon later does
        // not change the bonus of this purchase.
        return std::make_shared<CouponIAPProduct>(*product, coupon.GetCurrentDiscount());
    };
    MainTaskFactory::Register({.TaskType = EMainTaskType::CouponStart,
                               .IsEnable = &IsStartDue,
                               .Run = &RunStart,
                               .IsForce = true,
                               .Stage = &StageStart});
    MainTaskFactory::Register({.TaskType = EMainTaskType::CouponEnd,
                               .IsEnable = &IsEndDue,
                               .Run = &RunEnd,
                               .IsForce = true,
                               .Stage = &StageEnd});
    // The button stands while `IsOpen` is set, and its `FinishEvent` is the one that `CloseCoupon`
    // posts, so expiry and use both reach it.
    HotButtonController::Registry().Add(
        RightColumnOrder(HomeButtonType::Coupon),
        {.Type = HomeButtonType::Coupon,
         .Side = HotButton::Column::Right,
         .IsEnable = [] { return CouponData::Current().IsOpen; },
         .AddressableKey = [] { return std::string(AddressableRes::Home_CouponButton); },
         .OnClick =
             [](const Action<>& closed) {
                 Log::Info("CouponHotButton OnClick");
                 PopCouponView(closed);
             },
         .FinishEvent = DataConstant::CouponFinish});
    // The row is due while the coupon is open but featured only while its bonus is unpaid. The two
    // differ between `PayBonus`, which spends the bonus in the ledger, and `UseCoupon`, which
    // closes the coupon.
    ShopView::HeadRows().Add(kRowOrder, {.Name = "ShopCouponItem",
                                         .IsDue = [] { return CouponData::Current().IsOpen; },
                                         .IsFeatured = [] { return CouponData::Current().CouldUseCoupon(); }});
}

}  // namespace Game
