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

bool CouponData::IsOpenConfig() {
    return FirebaseHelper::Instance().GetBooleanValue(FirebaseConstant::kConfigKeyIsOpenCoupon);
}

int64_t CouponData::GetCdTime() {
    return FirebaseHelper::Instance().GetIntValue(FirebaseConstant::kConfigKeyCouponCd);
}

bool CouponData::IsInOpenDayOfWeek() {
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
    return (EndTime <= 0 || Now() - EndTime >= GetCdTime()) && IsInOpenDayOfWeek();
}

void CouponData::OpenCoupon() {
    if (IsOpen) {
        return;
    }
    IsOpen = true;
    BeginTime = Now();
    EndTime = BeginTime + kDurationSeconds;
    UpdateLevel();
    IsUseCoupon = false;
    IsShowShopTip = true;
    ++TriggerNum;
    ZDEventCenter::Instance().PostEvent(DataConstant::SplashCouponUI);
}

void CouponData::UpdateLevel() {
    if (TriggerNum == 0) {
        Level = DataManager::CurrentUser().GetPayData().IsPaid() ? 1 : kTopLevel;
        return;
    }
    Level = std::clamp(IsUseCoupon ? Level - 1 : Level + 1, 1, kTopLevel);
}

void CouponData::CloseCoupon() {
    if (!IsOpen) {
        return;
    }
    IsShowShopTip = false;
    IsOpen = false;
    ZDEventCenter::Instance().PostEvent(DataConstant::SplashCouponUI);
    ZDEventCenter::Instance().PostEvent(DataConstant::CouponFinish);
}

void CouponData::UseCoupon() {
    IsUseCoupon = true;
    CloseCoupon();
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
}

void CouponData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyIsOpen, IsOpen);
    decoder.Decode(CoderKeyLevel, Level);
    decoder.Decode(CoderKeyBeginTime, BeginTime);
    decoder.Decode(CoderKeyEndTime, EndTime);
    decoder.Decode(CoderKeyTriggerNum, TriggerNum);
    decoder.Decode(CoderKeyIsUseCoupon, IsUseCoupon);
    decoder.Decode(CoderKeyIsShowShopTip, IsShowShopTip);
}

void CouponIAPProduct::OnCliamReward() {
    IAPProduct::OnCliamReward();
    CouponData::Current().UseCoupon();
    DataManager::SaveUserData();
}

}  // namespace Game
