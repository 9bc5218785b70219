#pragma once

#include "framework/Prelude.h"
#include "framework/coding/IZDCoding.h"

namespace Game {

/// When the energy gift runs: for an hour from the moment that energy runs out, and then not for an hour.
/// Callers save the user record.
class EnergyGiftData final : public IZDCoding {
public:
    int64_t EndDate = 0;
    int64_t NextPopTime = 0;

    static EnergyGiftData& Current();

    bool IsInEnergyGift() const;
    /// Keeps a running offer within its hour after the clock was set back across it; answers whether it changed.
    bool KeepInItsHour();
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
