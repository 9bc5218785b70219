#pragma once

#include "app/time/WindowLedger.h"
#include "economy/purchases/IAPProductID.h"
#include "framework/coding/IZDCoding.h"

namespace Game {

enum class WeekendGiftType { Normal = 0, LowPrice = 1 };
enum class WeekendGiftUIType { None = 0, Shopping = 1, RollerCoaster = 2, Music = 3, Party = 4 };

inline constexpr ProductRange kWeekendNormalSet1{IAPProductID::WeekendNormalGift1_1, 5};
inline constexpr ProductRange kWeekendNormalSet2{IAPProductID::WeekendNormalGift2_1, 5};
inline constexpr ProductRange kWeekendLowPrice{IAPProductID::WeekendLowPriceGift1, 3};

/// The weekend deal: a paid pack offered once a weekend (Friday to Sunday, by the device's calendar), either a normal
/// deal whose tier climbs with buying and sinks after unbought weekends, or a low-price deal for players who have
/// come far without paying. Callers save the user record after a change.
class WeekendGiftData final : public IZDCoding {
public:
    static constexpr const char* CoderKeyWeekendGiftType = "1";
    static constexpr const char* CoderKeyNormalWeekGiftId = "2";
    static constexpr const char* CoderKeyBeginTime = "3";
    static constexpr const char* CoderKeyEndTime = "4";
    static constexpr const char* CoderKeyLowPriceGiftLevel = "5";
    static constexpr const char* CoderkeyLowPriceGiftBeginTime = "6";
    static constexpr const char* CoderKeyNormalGiftLevel = "7";
    static constexpr const char* CoderKeyEcoValue = "8";
    static constexpr const char* CoderkeyIsBuyNormalGift = "9";
    static constexpr const char* CoderKeyNextPopTime = "10";
    static constexpr const char* CoderKeyIsOpen = "11";
    static constexpr const char* CoderKeyWeekendGiftUIType = "12";
    static constexpr const char* CoderKeyLedger = "13";
    /// The ledger's number for the deal's pack.
    static constexpr int kPack = 1;

    Game::WeekendGiftType WeekendGiftType = Game::WeekendGiftType::Normal;
    /// Which normal set the last normal deal used: 1 or 2, 0 before the first.
    int NormalWeekGiftId = 0;
    int64_t BeginTime = 0;
    /// The purchase time once bought.
    int64_t EndTime = 0;
    int LowPriceGiftLevel = 1;
    int64_t LowPriceGiftBeginTime = 0;
    /// 1 to 5, 0 before the first normal deal.
    int NormalGiftLevel = 0;
    /// Normal deals in a row that ended unbought, counted as the next one opens.
    int EcoValue = 0;
    bool IsBuyNormalGift = false;
    /// The popup of a running deal shows once a local day.
    int64_t NextPopTime = 0;
    bool IsOpen = false;
    Game::WeekendGiftUIType WeekendGiftUIType = Game::WeekendGiftUIType::None;
    /// The weekends that have had a deal, each named by its Friday's local midnight, and the packs bought in each: no
    /// clock opens a second deal in a weekend. A purchase is entered, never refused.
    WindowLedger Ledger;

    static WeekendGiftData& Current();

    static bool IsInWeekend();
    /// The local midnight of the Friday of the weekend that holds `at` (or of the Friday before it, in the week).
    static int64_t WeekendOf(int64_t at);
    bool IsAbleToOpen() const;
    void OpenWeekendGift();
    bool CanOpenLowPriceWeekEndGift() const;
    void OpenLowPriceWeekEndGift();
    void OpenNormalWeekEndGift();
    /// Whether the running deal was opened by a clock ahead of the world in a later weekend than the world's, and
    /// the clock is back before its opening, as the servers tell.
    bool IsOfALaterWeekend() const;
    /// Ends a running deal whose time is up, or one of a later weekend; true when it did.
    bool CheckClose();
    /// A deal whose end an earlier version moved before its begin, on a clock set back, takes its own end back;
    /// answers whether it did. Nothing else moves an end but a purchase.
    bool TakeOwnEndBack();
    /// Whether the popup of a running deal may show again: its day's wait is over.
    bool IsPopDue() const;
    /// Cuts the popup's wait to the next midnight from the present, as a start does: one past it, an hour ahead across
    /// midnight, is one that a clock ahead wrote, and is over at this midnight once the clock is back. Answers whether
    /// it did.
    bool CutPopWaitToTheNextMidnight();
    void BuyWeekendGift();
    void DelayBuyWeekendGift() { IsBuyNormalGift = true; }
    void SetNextPopTime();
    static int64_t CurPeriodsEndTime();
    /// The end of a deal that opens at `at`.
    static int64_t CurPeriodsEndTime(int64_t at);
    static int GetLowPriceGiftLevel();
    int GetNormalWeekGiftId() const;
    /// The tier of the next normal deal; counts an unbought one.
    int GetNormalGiftLevel();
    IAPProductID GetWeekendGiftProductID() const;
    /// The products that hold the weekend SKUs: the normal set's five, or the low-price one; none for a set or level
    /// that the deal does not have.
    std::vector<IAPProductID> CurrentTier() const;

    // Developer hooks of the developer panels.
    void TestResetWeekendGift() {}
    void TestOpenNormalWeekendGift() {}
    void TestOpenLowPriceGift() {}
    void TestSetWeekendUIType(int /*level*/) {}
    void TestSetNormalGiftLevel(int /*level*/) {}
    void TestSetLowPriceGiftLevel(int /*level*/) {}
    void TestCloseWeekendGiftInXTime(int /*time*/) {}
    void TestSetNormalGiftId(int /*id*/) {}

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

}  // namespace Game
