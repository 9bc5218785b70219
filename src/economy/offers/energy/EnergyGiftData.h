#pragma once

#include "app/time/WindowLedger.h"
#include "framework/Prelude.h"
#include "framework/coding/IZDCoding.h"

namespace Game {

/// When the energy gift runs: for an hour from the moment that energy runs out, and then not for an hour.
/// Callers save the user record.
class EnergyGiftData final : public IZDCoding {
public:
    /// How long an offer runs.
    static constexpr int64_t kOfferSeconds = 3600;
    /// The ledger's number for a pack bought in an offer.
    static constexpr int kPack = 1;

    int64_t EndDate = 0;
    int64_t NextPopTime = 0;
    /// The window of the running or last offer.
    int64_t Window = 0;
    /// The offers, each named by the hour of the world's time that it opened in, and the packs bought in each: no
    /// clock opens a second offer in an hour (the rule's own offers open more than an hour apart). A purchase is
    /// entered, never refused.
    WindowLedger Ledger;

    /// The window of an offer opened at `at`: the start of its hour.
    static int64_t HourOf(int64_t at);
    /// The window that an offer opened now would have.
    static int64_t PresentWindow();

    static EnergyGiftData& Current();

    bool IsInEnergyGift() const;
    /// What the countdowns show: the time to its end, but never more than the hour it runs, however far the device's
    /// clock was set back. The offer keeps the end that it opened with.
    int64_t GetShownLeft() const;
    bool IsCanPopEnergyGiftView() const;
    /// The popup is about to show, which opens an offer if none runs.
    void PopEnergyGiftView();
    /// Opens an offer for an hour, unless one has opened in this hour already.
    void OpenEnergyGift();
    /// A pack of the running offer was bought: entered in its window, and the offer ends.
    void OnPurchased();
    void FinishEnergyGift();
    void SetNextPopTime();

    // Developer hooks of the developer panels: the gift may open at once; its popup may show again now.
    void GmSetCanOpen() { EndDate = NextPopTime = 0; }
    void GmSubNextPopTime();

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

}  // namespace Game
