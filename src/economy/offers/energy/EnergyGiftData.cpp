#include "economy/offers/energy/EnergyGiftData.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/SeasonWindow.h"
#include "app/time/TimeUtil.h"
#include "economy/purchases/PayData.h"
#include "framework/coding/Coding.h"

namespace Game {
namespace {

constexpr int kOfferSeconds = 3600;
constexpr int kPauseSeconds = 3600;
constexpr int kReminderSeconds = 300;

constexpr const char* CoderKeyEndDate = "1";
constexpr const char* CoderKeyNextPopTime = "2";

}  // namespace

EnergyGiftData& EnergyGiftData::Current() {
    return DataManager::CurrentUser().GetPayData().Get<EnergyGiftData>();
}

bool EnergyGiftData::IsInEnergyGift() const {
    return TimeUtil::Now() < EndDate;
}

bool EnergyGiftData::KeepInItsHour() {
    // The record keeps no opening: the one that its end implies stands for it, so an offer that the clock was set
    // back across runs an hour from the present, and is over once the clock is put right.
    const int64_t now = TimeUtil::Now();
    const SeasonWindow window{EndDate - kOfferSeconds, EndDate, now + kOfferSeconds, kOfferSeconds};
    const int64_t end = window.EndAt(EndDate, now);
    if (end == EndDate) {
        return false;
    }
    Log::Info("EnergyGiftData offer: its end {0} moves to {1}", EndDate, end);
    EndDate = end;
    return true;
}

bool EnergyGiftData::IsCanPopEnergyGiftView() const {
    return TimeUtil::Now() > (IsInEnergyGift() ? NextPopTime : EndDate + kPauseSeconds);
}

void EnergyGiftData::PopEnergyGiftView() {
    IsInEnergyGift() ? SetNextPopTime() : OpenEnergyGift();
}

void EnergyGiftData::OpenEnergyGift() {
    Log::Info("OpenEnergyGift!!!");
    EndDate = TimeUtil::Now() + kOfferSeconds;
    SetNextPopTime();
}

void EnergyGiftData::FinishEnergyGift() {
    EndDate = NextPopTime = TimeUtil::Now();
}

void EnergyGiftData::SetNextPopTime() {
    NextPopTime = TimeUtil::Now() + kReminderSeconds;
}

void EnergyGiftData::GmSubNextPopTime() {
    NextPopTime = TimeUtil::Now();
}

void EnergyGiftData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyEndDate, EndDate);
    coder.Encode(CoderKeyNextPopTime, NextPopTime);
}

void EnergyGiftData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyEndDate, EndDate);
    decoder.Decode(CoderKeyNextPopTime, NextPopTime);
}

}  // namespace Game
