#pragma once

#include "economy/wallet/RefillingStock.h"
#include "framework/Prelude.h"
#include "framework/coding/IZDCoding.h"

namespace Game {

enum class EnergyAssistType;

/// The energy that the merge board's producers cost. It grows back on server time only; rewards may overfill it.
class MergeEnergyData final : public IZDCoding {
public:
    static constexpr int MaxEnergy = 100;

    int RealMergeEnergy() const { return _energy.Count; }
    int DispalyMergeEnergy() const { return RealMergeEnergy(); }
    int64_t CoolBegin() const { return _energy.CoolBegin; }
    bool IsFullReal() const { return RealMergeEnergy() >= MaxEnergy; }
    bool IsDisplayFull() const { return IsFullReal(); }
    bool IsEmptyReal();
    int64_t GetDisplayNextEnergyTime() const;

    /// Credits the energy that has grown back.
    void UpdateEnergyReal();
    void UpdateEnergy() { UpdateEnergyReal(); }
    /// Pays for one tap of a producer, counts it and saves. False when there is not enough.
    bool Use(EnergyAssistType assist = {});
    /// Spends one point, and nothing else.
    bool InitUse() { return Spend(1); }
    void Add(int count);
    static void NotifyUpdatedEnergy();
    // Energy is only ever spent a tap at a time.
    void ClearEnergy() {}

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    bool Spend(int cost);

    RefillingStock _energy{MaxEnergy};
};

}  // namespace Game
