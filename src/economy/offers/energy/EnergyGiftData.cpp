#include "economy/offers/energy/EnergyGiftData.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/SeasonWindow.h"
#include "app/time/TimeUtil.h"
#include "economy/purchases/PayData.h"
#include "framework/coding/Coding.h"

namespace Game {
namespace {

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

int64_t EnergyGiftData::GetShownLeft() const {
    return SeasonWindow::Left(EndDate, kOfferSeconds, TimeUtil::Now());
}

bool EnergyGiftData::IsCanPopEnergyGiftView() const {
    const int64_t now = TimeUtil::Now();
    if (!IsInEnergyGift()) {
        return now > EndDate + kPauseSeconds;
    }
    // The popup waits five minutes at most; a longer wait is one that the clock was set back across, and is over.
    return now > NextPopTime || NextPopTime - now > kReminderSeconds;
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
