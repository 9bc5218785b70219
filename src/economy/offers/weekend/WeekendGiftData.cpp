#include "economy/offers/weekend/WeekendGiftData.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/SeasonWindow.h"
#include "app/time/TimeUtil.h"
#include "app/time/WorldClock.h"
#include "economy/purchases/IAPHelper.h"
#include "economy/purchases/IAPManager.h"
#include "economy/purchases/PayData.h"
#include "economy/purchases/PriceTier.h"
#include "framework/coding/Coding.h"
#include "framework/time/ZDDate.h"

namespace Game {

namespace {

constexpr int64_t kDay = 86400;
/// Three days and 23 hours: more than a weekend lasts, less than the gap from any moment of one to the next Friday.
constexpr int64_t kReopenGap = 342000;
constexpr int64_t kLowPriceGap = 20 * kDay;
constexpr int kLowPriceLevel = 300;
constexpr int kTopTier = 5;
/// Unbought normal deals in a row after which the tier steps down, from tier 3 on.
constexpr int kStepDownAfter = 3;
constexpr int kStepDownFrom = 3;
/// From 23:00 on Sunday a deal runs an hour.
constexpr int64_t kLastHourOfSunday = 82800;
constexpr int64_t kHour = 3600;

DayOfWeek LocalDayOfWeek() {
    return ZDDate::DateLocalFromTimestamp(ZDDate::Timestamp()).GetDayOfWeek();
}

constexpr IAPProductID kFirstTierTable[] = {
    IAPProductID::WeekendNormalGift1_1, IAPProductID::WeekendNormalGift1_2, IAPProductID::WeekendNormalGift1_3,
    IAPProductID::WeekendNormalGift1_4, IAPProductID::WeekendNormalGift1_5,
};

template <typename E>
void DecodeEnum(const ZDDecoder& decoder, const char* key, E& value) {
    int raw = static_cast<int>(value);
    decoder.Decode(key, raw);
    value = static_cast<E>(raw);
}

}  // namespace

WeekendGiftData& WeekendGiftData::Current() {
    return DataManager::CurrentUser().GetPayData().Get<WeekendGiftData>();
}

bool WeekendGiftData::IsInWeekend() {
    constexpr unsigned kWeekendMask = 97;  // Sunday, Friday and Saturday
    return ((kWeekendMask >> static_cast<unsigned>(LocalDayOfWeek())) & 1U) != 0;
}

int64_t WeekendGiftData::WeekendOf(int64_t at) {
    const DateTime local = ZDDate::DateLocalFromTimestamp(static_cast<double>(at));
    // Days back to the Friday, counting Sunday 0 to Saturday 6; by the calendar, so that a change of summer time
    // within the weekend keeps its name.
    const int sinceFriday = (static_cast<int>(local.GetDayOfWeek()) + 2) % 7;
    return ZDDate::TimestampFromLocal(local.Date().AddDays(-sinceFriday));
}

bool WeekendGiftData::IsAbleToOpen() const {
    const int64_t now = TimeUtil::Now();
    return !IsOpen && IsInWeekend() && now - BeginTime >= kReopenGap && !Ledger.HasRun(WeekendOf(now));
}

void WeekendGiftData::OpenWeekendGift() {
    CanOpenLowPriceWeekEndGift() ? OpenLowPriceWeekEndGift() : OpenNormalWeekEndGift();
    IsOpen = true;
    Ledger.Run(WeekendOf(BeginTime));
    const int next = static_cast<int>(WeekendGiftUIType) + 1;
    WeekendGiftUIType = static_cast<Game::WeekendGiftUIType>(
        WeekendGiftUIType == WeekendGiftUIType::None || next > static_cast<int>(WeekendGiftUIType::Party) ? 1 : next);
    IAPHelper::UpdateWeekendConfig();
}

bool WeekendGiftData::CanOpenLowPriceWeekEndGift() const {
    return !DataManager::CurrentUser().GetPayData().IsPaid() &&
           DataManager::CurrentUser().CurrentLevelID() >= kLowPriceLevel &&
           TimeUtil::Now() - LowPriceGiftBeginTime >= kLowPriceGap;
}

void WeekendGiftData::OpenLowPriceWeekEndGift() {
    WeekendGiftType = WeekendGiftType::LowPrice;
    BeginTime = LowPriceGiftBeginTime = TimeUtil::Now();
    EndTime = CurPeriodsEndTime();
    LowPriceGiftLevel = GetLowPriceGiftLevel();
}

void WeekendGiftData::OpenNormalWeekEndGift() {
    WeekendGiftType = WeekendGiftType::Normal;
    BeginTime = TimeUtil::Now();
    EndTime = CurPeriodsEndTime();
    NormalWeekGiftId = GetNormalWeekGiftId();
    NormalGiftLevel = GetNormalGiftLevel();
    IsBuyNormalGift = false;
}

bool WeekendGiftData::TakeOwnEndBack() {
    const int64_t end = SeasonWindow::OwnEnd(BeginTime, EndTime, CurPeriodsEndTime(BeginTime));
    if (!IsOpen || end == EndTime) {
        return false;
    }
    Log::Info("WeekendGiftData deal from {0}: its end {1} is its own {2} again", BeginTime, EndTime, end);
    EndTime = end;
    return true;
}

bool WeekendGiftData::IsPopDue() const {
    // The popup waits until the next midnight, which is never more than a day and the hour that a change of summer
    // time adds from its writing. A longer wait is one that a clock ahead wrote, or one the clock was set back across:
    // it is over.
    constexpr int64_t kLongestWait = kDay + 3600;
    const int64_t now = TimeUtil::Now();
    return now >= NextPopTime || !SeasonWindow::Waits(NextPopTime, kLongestWait, now);
}

bool WeekendGiftData::CutPopWaitToTheNextMidnight() {
    return WorldClock::CutToNextMidnight(NextPopTime);
}

bool WeekendGiftData::IsOfALaterWeekend() const {
    // Opened by a clock ahead of the world, in a weekend that the world has not reached, and the clock is back before
    // its opening. Only the servers can tell: offline the world's clock is the latest that the game has seen, which
    // no opening passes.
    return IsOpen && BeginTime > TimeUtil::Now() && WorldClock::IsServers() &&
           WeekendOf(BeginTime) > WeekendOf(WorldClock::Now());
}

bool WeekendGiftData::CheckClose() {
    // A deal of a later weekend does not run on once the clock is back; that weekend has had its deal.
    if (IsOpen && (TimeUtil::Now() >= EndTime || IsOfALaterWeekend())) {
        IsOpen = false;
        return true;
    }
    return false;
}

void WeekendGiftData::BuyWeekendGift() {
    // What was bought is never refused: the ledger only keeps it.
    Ledger.Pay(WeekendOf(BeginTime), kPack);
    if (WeekendGiftType == WeekendGiftType::Normal) {
        IsBuyNormalGift = true;
        Log::Info("BuyWeekendGift");
    }
    EndTime = TimeUtil::Now();
    CheckClose();
}

void WeekendGiftData::SetNextPopTime() {
    NextPopTime = TimeUtil::Tomorrow();
}

int64_t WeekendGiftData::CurPeriodsEndTime() {
    return CurPeriodsEndTime(TimeUtil::Now());
}

int64_t WeekendGiftData::CurPeriodsEndTime(int64_t at) {
    const DateTime local = ZDDate::DateLocalFromTimestamp(static_cast<double>(at));
    const int64_t today = ZDDate::TimestampFromLocal(local.Date());
    switch (local.GetDayOfWeek()) {
        case DayOfWeek::Saturday: return today + 2 * kDay - 1;
        case DayOfWeek::Sunday: return at - today < kLastHourOfSunday ? today + kDay - 1 : at + kHour;
        default: return today + 3 * kDay - 1;
    }
}

int WeekendGiftData::GetLowPriceGiftLevel() {
    const int level = DataManager::CurrentUser().CurrentLevelID();
    constexpr int kSecondTier = 600;
    constexpr int kThirdTier = 1000;
    return level < kLowPriceLevel ? 0 : level < kSecondTier ? 1 : level < kThirdTier ? 2 : 3;
}

int WeekendGiftData::GetNormalWeekGiftId() const {
    Log::Info("GetNormalWeekGiftId!!!!");
    return NormalWeekGiftId == 1 ? 2 : 1;
}

int WeekendGiftData::GetNormalGiftLevel() {
    if (NormalGiftLevel == 0) {
        return TierByPurchaseHistory(kFirstTierTable, kTopTier);
    }
    if (IsBuyNormalGift) {
        EcoValue = 0;
        return std::min(NormalGiftLevel + 1, kTopTier);
    }
    ++EcoValue;
    return EcoValue >= kStepDownAfter && NormalGiftLevel >= kStepDownFrom ? NormalGiftLevel - 1 : NormalGiftLevel;
}

IAPProductID WeekendGiftData::GetWeekendGiftProductID() const {
    const auto inSet = [](const ProductRange& set, int tier) {
        return tier >= 2 && tier <= kTopTier ? set[tier - 1] : set[0];
    };
    if (WeekendGiftType == WeekendGiftType::LowPrice) {
        return LowPriceGiftLevel == 2 || LowPriceGiftLevel == 3 ? kWeekendLowPrice[LowPriceGiftLevel - 1]
                                                                : kWeekendLowPrice[0];
    }
    if (WeekendGiftType == WeekendGiftType::Normal && NormalWeekGiftId == 2) {
        return inSet(kWeekendNormalSet2, NormalGiftLevel);
    }
    if (WeekendGiftType == WeekendGiftType::Normal && NormalWeekGiftId == 1) {
        return inSet(kWeekendNormalSet1, NormalGiftLevel);
    }
    return kWeekendNormalSet1[0];
}

std::vector<IAPProductID> WeekendGiftData::CurrentTier() const {
    // Bound open or not: the set or level saved last, and nothing for one that the deal does not have.
    if (WeekendGiftType == WeekendGiftType::LowPrice) {
        return LowPriceGiftLevel >= 1 && LowPriceGiftLevel <= kWeekendLowPrice.Count
                   ? std::vector{kWeekendLowPrice[LowPriceGiftLevel - 1]}
                   : std::vector<IAPProductID>{};
    }
    if (WeekendGiftType != WeekendGiftType::Normal || (NormalWeekGiftId != 1 && NormalWeekGiftId != 2)) {
        return {};
    }
    const ProductRange& set = NormalWeekGiftId == 2 ? kWeekendNormalSet2 : kWeekendNormalSet1;
    std::vector<IAPProductID> ids;
    ids.reserve(set.Count);
    for (int at = 0; at < set.Count; ++at) {
        ids.push_back(set[at]);
    }
    return ids;
}

void WeekendGiftData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyWeekendGiftType, static_cast<int>(WeekendGiftType));
    coder.Encode(CoderKeyNormalWeekGiftId, NormalWeekGiftId);
    coder.Encode(CoderKeyBeginTime, BeginTime);
    coder.Encode(CoderKeyEndTime, EndTime);
    coder.Encode(CoderKeyLowPriceGiftLevel, LowPriceGiftLevel);
    coder.Encode(CoderkeyLowPriceGiftBeginTime, LowPriceGiftBeginTime);
    coder.Encode(CoderKeyNormalGiftLevel, NormalGiftLevel);
    coder.Encode(CoderKeyEcoValue, EcoValue);
    coder.Encode(CoderkeyIsBuyNormalGift, IsBuyNormalGift);
    coder.Encode(CoderKeyNextPopTime, NextPopTime);
    coder.Encode(CoderKeyIsOpen, IsOpen);
    coder.Encode(CoderKeyWeekendGiftUIType, static_cast<int>(WeekendGiftUIType));
    coder.Encode(CoderKeyLedger, Ledger);
}

void WeekendGiftData::InitWithCoder(const ZDDecoder& decoder) {
    DecodeEnum(decoder, CoderKeyWeekendGiftType, WeekendGiftType);
    decoder.Decode(CoderKeyNormalWeekGiftId, NormalWeekGiftId);
    decoder.Decode(CoderKeyBeginTime, BeginTime);
    decoder.Decode(CoderKeyEndTime, EndTime);
    decoder.Decode(CoderKeyLowPriceGiftLevel, LowPriceGiftLevel);
    decoder.Decode(CoderkeyLowPriceGiftBeginTime, LowPriceGiftBeginTime);
    decoder.Decode(CoderKeyNormalGiftLevel, NormalGiftLevel);
    decoder.Decode(CoderKeyEcoValue, EcoValue);
    decoder.Decode(CoderkeyIsBuyNormalGift, IsBuyNormalGift);
    decoder.Decode(CoderKeyNextPopTime, NextPopTime);
    decoder.Decode(CoderKeyIsOpen, IsOpen);
    DecodeEnum(decoder, CoderKeyWeekendGiftUIType, WeekendGiftUIType);
    decoder.Decode(CoderKeyLedger, Ledger);
    // A record of the builds before keeps no ledger: the weekend of its last deal is entered, so that the first start
    // of this build opens no second deal in it.
    if (BeginTime != 0) {
        Ledger.Run(WeekendOf(BeginTime));
    }
}

}  // namespace Game
