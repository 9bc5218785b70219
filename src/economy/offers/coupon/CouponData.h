#pragma once

#include "app/time/WindowLedger.h"
#include "economy/purchases/IAPProduct.h"
#include "framework/coding/IZDCoding.h"

namespace Game {

/// The coin coupon: a free bonus of 50 to 200 % on the coins of the next coin or package purchase, running for 48 hours
/// from its opening. A new one opens at most once a cooldown after the last one ended, from Monday to Thursday, past
/// a level and only once the servers' time is known. Its level (1 to 4) follows the player: the first coupon is the
/// richest for a player who never paid, and each later one is a level up when the last went unspent, down when it was
/// used. Every rule and every countdown measures against one clock, `Now()`. Callers save the user record.
class CouponData final : public IZDCoding {
public:
    /// Its key in the user record.
    static constexpr auto CoderKeyCouponData = "39";
    static constexpr auto CoderKeyIsOpen = "1", CoderKeyLevel = "2", CoderKeyBeginTime = "3", CoderKeyEndTime = "4",
                          CoderKeyTriggerNum = "5", CoderKeyIsUseCoupon = "6", CoderKeyIsShowShopTip = "7",
                          CoderKeyLedger = "8", CoderKeyRound = "9";
    static constexpr int64_t kDurationSeconds = 172800;
    static constexpr int kTopLevel = 4;
    /// The ledger's number for the bonus that a purchase takes.
    static constexpr int kBonus = 1;

    bool IsOpen = false;
    /// The level of the current or last coupon, 1 to 4; 0 before the first.
    int Level = 0;
    int64_t BeginTime = 0;
    /// When the current coupon ends, or when the last one ended or was used.
    int64_t EndTime = 0;
    /// How many coupons have opened.
    int TriggerNum = 0;
    /// The current or last coupon was spent on a purchase.
    bool IsUseCoupon = false;
    /// The coin bar's red point is due: from the opening until the shop has been shown or the coupon ends.
    bool IsShowShopTip = false;
    /// The coupons' rounds, each named by the week that it opened in, and the bonus paid in each: no clock opens a
    /// second coupon in a week or raises a second purchase in a round.
    WindowLedger Ledger;
    /// The round of the current or last coupon, named as it opened, whatever zone the device is in since.
    int64_t Round = 0;

    static CouponData& Current();
    /// The coupon's clock: the servers' time once it is known, the device's until then.
    static int64_t Now();
    /// The round of a coupon opened at `at`: the Monday midnight of its week, in the device's zone.
    static int64_t RoundOf(int64_t at);

    bool CouldOpenCoupon() const;
    static bool IsOpenConfig();
    static int64_t GetCdTime();
    static int64_t GetDurationTime() { return kDurationSeconds; }
    /// Monday to Thursday in the device's zone.
    static bool IsInOpenDayOfWeek();
    void OpenCoupon();
    bool CouldCloseCoupon() const { return IsOpen && Now() >= EndTime; }
    void CloseCoupon();
    /// A purchase now would be raised.
    bool CouldUseCoupon() const { return IsOpen && !IsUseCoupon && !Ledger.HasPaid(Round, kBonus); }
    /// A purchase spent the coupon: it ends, and the cooldown counts from now.
    void UseCoupon();
    /// Enters the bonus of the running round as paid, as the purchase that takes it is granted; false when the round
    /// has paid it already, and then the purchase is granted without it.
    bool PayBonus();
    /// The bonus of the current level, in percent: 50 to 200, or 0.
    int GetCurrentDiscount() const;
    /// `price` coins with the bonus of the current level.
    int GetCouponPrice(int price) const;
    void SetShowShopTip(bool show) { IsShowShopTip = show; }

    // Developer hooks of the developer panels.
    void TestOpenCoupon() {}
    void TestCloseCoupon() {}
    void TestSetLevel(int /*level*/) {}
    void TestResetAllData() {}
    void TestSetEndTime(int64_t /*time*/) {}

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    void UpdateLevel();
};

/// A coin or package product granted with the coupon's bonus, in place of the bought one: its purchase spends the
/// coupon.
class CouponIAPProduct final : public IAPProduct {
public:
    CouponIAPProduct(const ShopCfgItem& config, int discount) : IAPProduct(config), Discount(discount) {}
    CouponIAPProduct(const IAPProduct& product, int discount) : IAPProduct(product), Discount(discount) {}

    /// The bonus, in percent.
    int Discount;

    void OnCliamReward() override;
};

}  // namespace Game
