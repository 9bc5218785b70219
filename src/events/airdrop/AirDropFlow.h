#pragma once

namespace Game {

/// What a producer's tap does for the air drop, in the order the tap runs.
struct AirDropFlow {
    /// Energy has just been spent on a tap. Whether the tap may earn gasoline is settled here, before the spend can
    /// open a run; then a run opens if the day's spending has reached its trigger.
    static void EnergySpent();
    /// The tap's product is on its way to `slotId`, with `energySpent` energy (or taps) behind it. The gasoline flies
    /// from it once it has landed, unless `fliesGasoline` is false: it is counted all the same.
    static void TryProcessAirDropOnProduce(int productId, int slotId, int energySpent, bool fliesGasoline);
    /// Opens a run in the merge scene when it is due, with its main view.
    static bool TryOpen();
};

}  // namespace Game
