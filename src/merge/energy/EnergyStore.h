#pragma once

#include "framework/Prelude.h"
#include "services/analytics/TAEnums.h"

namespace Game {

class BuyEnergyView;
class EnergyBar;

/// A screen's way to the energy store. It opens the popup, charges for what is bought there, and flies the energy to
/// the screen's own counter.
struct EnergyStore {
    TAPayScene PayScene{};
    Ref<EnergyBar> Bar;
    /// The player would rather play a level.
    Action<> PlayLevel;

    void Open() const;

private:
    void Sell(BuyEnergyView& view, int energy, int price, std::string_view button) const;
    void Grant(BuyEnergyView& view, int energy, std::string_view button) const;
};

}  // namespace Game
