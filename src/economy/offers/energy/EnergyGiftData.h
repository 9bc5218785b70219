#pragma once

#include "framework/Prelude.h"
#include "framework/coding/IZDCoding.h"

namespace Game {

/// When the energy gift runs: for an hour from the moment that energy runs out, and then not for an hour.
/// Callers save the user record.
class EnergyGiftData final : public IZDCoding {
public:
    /// How long an offer runs.
    static constexpr int64_t kOfferSeconds = 3600;

    int64_t EndDate = 0;
    int64_t NextPopTime = 0;

    static EnergyGiftData& Current();

    bool IsInEnergyGift() const;
    /// What the countdowns show: the time to its end, but never more than the hour it runs, however far the device's
    /// clock was set back. The offer keeps the end that it opened with.
    int64_t GetShownLeft() const;
    bool IsCanPopEnergyGiftView() const;
    /// The popup is about to show, which opens an offer if none runs.
    void PopEnergyGiftView();
    void OpenEnergyGift();
    void FinishEnergyGift();
    void SetNextPopTime();

    // Developer hooks of the developer panels: the gift may open at once; its popup may show again now.
    void GmSetCanOpen() { EndDate = NextPopTime = 0; }
    void GmSubNextPopTime();

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

}  // namespace Game
