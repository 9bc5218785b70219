#pragma once

namespace Game {

/// What a producer's tap does for the air drop, in the order the tap runs.
struct AirDropFlow {
    /// Energy has just been spent on a tap. Whether the tap may earn gasoline is settled here, before the spend can
    /// open a run; then a run opens if the day's spending has reached its trigger.
    static void EnergySpent();
    /// The tap's product is on its way to `slotId`, with `energySpent` energy (or taps) behind it.
    static void TryProcessAirDropOnProduce(int productId, int slotId, int energySpent);
    /// Opens a run in the merge scene when it is due, with its main view.
    static bool TryOpen();
};

}  // namespace Game
