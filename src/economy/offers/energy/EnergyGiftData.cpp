#include "economy/offers/energy/EnergyGiftData.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/SeasonWindow.h"
#include "app/time/TimeUtil.h"
#include "app/time/WorldClock.h"
#include "economy/purchases/PayData.h"
#include "framework/coding/Coding.h"

namespace Game {
namespace {

constexpr int kPauseSeconds = 3600;
constexpr int kReminderSeconds = 300;

constexpr const char* CoderKeyEndDate = "1";
constexpr const char* CoderKeyNextPopTime = "2";
constexpr const char* CoderKeyLedger = "3";
constexpr const char* CoderKeyWindow = "4";

}  // namespace

EnergyGiftData& EnergyGiftData::Current() {
    return DataManager::CurrentUser().GetPayData().Get<EnergyGiftData>();
}

int64_t EnergyGiftData::HourOf(int64_t at) {
    return at - (at % kOfferSeconds + kOfferSeconds) % kOfferSeconds;
}

int64_t EnergyGiftData::PresentWindow() {
    return HourOf(WorldClock::Now());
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
        return now > EndDate + kPauseSeconds && !Ledger.HasRun(PresentWindow());
    }
    // The popup waits five minutes at most; a longer wait is one that the clock was set back across, and is over.
    return now > NextPopTime || NextPopTime - now > kReminderSeconds;
}

void EnergyGiftData::PopEnergyGiftView() {
    IsInEnergyGift() ? SetNextPopTime() : OpenEnergyGift();
}

void EnergyGiftData::OpenEnergyGift() {
    const int64_t window = PresentWindow();
    if (!Ledger.Run(window)) {
        Log::Info("OpenEnergyGift: this hour has had its offer");
        return;
    }
    Log::Info("OpenEnergyGift!!!");
    Window = window;
    EndDate = TimeUtil::Now() + kOfferSeconds;
    SetNextPopTime();
}

void EnergyGiftData::OnPurchased() {
    // What was bought is never refused: the ledger only keeps it, in the window of the offer that sold it.
    Ledger.Pay(Window, kPack);
    FinishEnergyGift();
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
    coder.Encode(CoderKeyLedger, Ledger);
    coder.EncodeIfPositive(CoderKeyWindow, Window);
}

void EnergyGiftData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyEndDate, EndDate);
    decoder.Decode(CoderKeyNextPopTime, NextPopTime);
    decoder.Decode(CoderKeyLedger, Ledger);
    decoder.Decode(CoderKeyWindow, Window);
    // A record of the builds before keeps no ledger: the hour of its last offer, by its own clock, is entered, so that
    // the first start of this build opens no second offer in it.
    if (Ledger.IsEmpty() && EndDate > kOfferSeconds) {
        Window = HourOf(EndDate - kOfferSeconds);
        Ledger.Run(Window);
    }
}

}  // namespace Game
