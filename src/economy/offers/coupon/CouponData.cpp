/*
 * Runs a coupon from opening to use or expiry and keeps its saved fields. `CouldOpenCoupon` only
 * asks, while `OpenCoupon` enters the week in the ledger and `PayBonus` enters the bonus, so the
 * flags alone do not decide whether either is still free. Using a coupon closes it, and closing
 * posts the events that tell the screens. Only the product's grant saves here.
 */
#include "economy/offers/coupon/CouponData.h"

#include "app/config/ConfigManager.h"
#include "app/config/GlobalConf.h"
#include "app/config/GlobalConfig.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/UtcTimeUtil.h"
#include "economy/purchases/CoinRaise.h"
#include "economy/purchases/PayData.h"
#include "framework/coding/Coding.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/time/ZDDateOnline.h"
#include "services/remote/FirebaseConstant.h"
#include "services/remote/FirebaseHelper.h"

namespace Game {

namespace {

constexpr int kPercentPerLevel = 50;

}  // namespace

CouponData& CouponData::Current() {
    return DataManager::CurrentUser().Get<CouponData>();
}

int64_t CouponData::Now() {
    return UtcTimeUtil::Now();
}

int64_t CouponData::RoundOf(int64_t at) {
    return UtcTimeUtil::WeekZeroAt(at, DayOfWeek::Monday, UtcTimeUtil::LocalZone());
}

bool CouponData::IsOpenConfig() {
    return FirebaseHelper::Instance().GetBooleanValue(FirebaseConstant::kConfigKeyIsOpenCoupon);
}

int64_t CouponData::GetCdTime() {
    return FirebaseHelper::Instance().GetIntValue(FirebaseConstant::kConfigKeyCouponCd);
}

bool CouponData::IsInOpenDayOfWeek() {
    // The same zone as in `RoundOf`, so the open days and the week they belong to turn at the same
    // local midnight.
    const DayOfWeek day = UtcTimeUtil::GetTodayZeroDateTimeByZone(UtcTimeUtil::LocalZone()).GetDayOfWeek();
    return day >= DayOfWeek::Monday && day <= DayOfWeek::Thursday;
}

bool CouponData::CouldOpenCoupon() const {
    // A coupon never opens on the device's clock alone.
    if (!IsOpenConfig() || IsOpen || !Zendal3D::ZDDateOnline::IsUpdated()) {
        return false;
    }
    const int openLevel = ConfigManager::GetConfig<GlobalConf>().GetInt(GlobalConfig::CouponOpenLevel);
    if (DataManager::CurrentUser().CurrentLevelID() < openLevel) {
        return false;
    }
    const int64_t now = Now();
    // An `EndTime` of 0 means no cooldown is running. Otherwise it counts from the end: ended at
    // 1000 with a cooldown of 500, the next may open from 1500.
    return (EndTime <= 0 || now - EndTime >= GetCdTime()) && IsInOpenDayOfWeek() && !Ledger.HasRun(RoundOf(now));
}

void CouponData::OpenCoupon() {
    const int64_t now = Now();
    // `IsOpen` is tested first, so a call during a running coupon leaves the ledger untouched.
    if (IsOpen || !Ledger.Run(RoundOf(now))) {
        return;
    }
    Round = RoundOf(now);
    IsOpen = true;
    BeginTime = now;
    EndTime = BeginTime + kDurationSeconds;
    // Must come before the next lines: it reads `IsUseCoupon` and `TriggerNum` as the last coupon
    // left them.
    UpdateLevel();
    IsUseCoupon = false;
    IsShowShopTip = true;
    ++TriggerNum;
    ZDEventCenter::Instance().PostEvent(DataConstant::SplashCouponUI);
}

// After the first coupon the level moves one step: from 2 it goes to 3 if unspent and to 1 if
// used. The clamp keeps an unspent 4 at 4 and a used 1 at 1.
void CouponData::UpdateLevel() {
    if (TriggerNum == 0) {
        Level = DataManager::CurrentUser().GetPayData().IsPaid() ? 1 : kTopLevel;
        return;
    }
    Level = std::clamp(IsUseCoupon ? Level - 1 : Level + 1, 1, kTopLevel);
}

// Both a countdown and the end task can close the coupon; the early return keeps the second call
// from posting the events again. `EndTime` stays as it was, so the cooldown of an expired coupon
// counts from its planned end.
void CouponData::CloseCoupon() {
    if (!IsOpen) {
        return;
    }
    IsShowShopTip = false;
    IsOpen = false;
    ZDEventCenter::Instance().PostEvent(DataConstant::SplashCouponUI);
    ZDEventCenter::Instance().PostEvent(DataConstant::CouponFinish);
}

bool CouponData::PayBonus() {
    return IsOpen && !IsUseCoupon && Ledger.Pay(Round, kBonus);
}

void CouponData::UseCoupon() {
    // The purchase has been granted: whatever raise it had, the round's bonus is spent.
    Ledger.Pay(Round, kBonus);
    IsUseCoupon = true;
    CloseCoupon();
    // A coupon used early still has its end ahead, so it is pulled back to now; one used after its
    // end keeps the earlier time.
    EndTime = std::min(EndTime, Now());
}

int CouponData::GetCurrentDiscount() const {
    return Level >= 1 && Level <= kTopLevel ? kPercentPerLevel * Level : 0;
}

int CouponData::GetCouponPrice(int price) const {
    return RaisedCoins(price, GetCurrentDiscount());
}

void CouponData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyIsOpen, IsOpen);
    coder.Encode(CoderKeyLevel, Level);
    coder.Encode(CoderKeyBeginTime, BeginTime);
    coder.Encode(CoderKeyEndTime, EndTime);
    coder.Encode(CoderKeyTriggerNum, TriggerNum);
    coder.Encode(CoderKeyIsUseCoupon, IsUseCoupon);
    coder.Encode(CoderKeyIsShowShopTip, IsShowShopTip);
    coder.Encode(CoderKeyLedger, Ledger);
    coder.EncodeIfPositive(CoderKeyRound, Round);
}

void CouponData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyIsOpen, IsOpen);
    decoder.Decode(CoderKeyLevel, Level);
    decoder.Decode(CoderKeyBeginTime, BeginTime);
    decoder.Decode(CoderKeyEndTime, EndTime);
    decoder.Decode(CoderKeyTriggerNum, TriggerNum);
    decoder.Decode(CoderKeyIsUseCoupon, IsUseCoupon);
    decoder.Decode(CoderKeyIsShowShopTip, IsShowShopTip);
    decoder.Decode(CoderKeyLedger, Ledger);
    decoder.Decode(CoderKeyRound, Round);
    // A record of the builds before keeps no ledger: its last coupon's round is entered, with its bonus if a purchase
    // took it, so that the first start of this build opens and pays nothing again in it.
    if (Ledger.IsEmpty() && TriggerNum > 0 && BeginTime > 0) {
        Round = RoundOf(BeginTime);
        Ledger.Run(Round);
        if (IsUseCoupon) {
            Ledger.Pay(Round, kBonus);
        }
    }
}

// The base grant runs first, and the save comes last so that it holds the spent coupon too.
void CouponIAPProduct::OnCliamReward() {
    IAPProduct::OnCliamReward();
    CouponData::Current().UseCoupon();
    DataManager::SaveUserData();
}

}  // namespace Game
