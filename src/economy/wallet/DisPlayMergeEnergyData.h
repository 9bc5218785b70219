#pragma once

#include <any>

#include "framework/Prelude.h"

namespace Game {

/// The energy that the bars show. It follows the record, except while a reward is in flight.
class DisPlayMergeEnergyData : public Trackable {
public:
    int DisPlayMergeEnergy = 0;
    int64_t CoolBegin = 0;
    bool IsStopSplashDisplay = false;

    DisPlayMergeEnergyData();

    /// Catches up with the record, even while held.
    void OnUpdateEnergy();
    void UpdateDisplayEnergy();
    void SetStopSplashDisplay(bool hold) { IsStopSplashDisplay = hold; }

    bool IsDisplayFull() const;
    bool IsFullReal() const { return IsDisplayFull(); }
    /// 0 until the server's time has arrived.
    int64_t GetDisplayNextEnergyTime() const;

private:
    void OnUpdatedProps(const std::any& prop);
};

}  // namespace Game
