#pragma once

#include <any>

#include "framework/Prelude.h"

namespace Game {

/// The numbers that the top bars show. They trail the bag while a reward is in flight.
class RuntimeData : public Trackable {
public:
    int DisplayCoins = 0;
    int DisplayBuildCoins = 0;
    int DisPlayMagicStick = 0;

    RuntimeData();

    // One flying reward has arrived; the counter goes no further than the bag.
    void DisplayAddCoins(int value);
    void DisPlayAddMagic(int value);

    // Catch up with the bag.
    void UpdateDisplayCoins();
    void UpdateDisPlayBuildCoins();
    void UpdateDisplayMagicStick();

private:
    void OnUpdatedProps(const std::any& prop);
    void OnUpdatedPropsAni(const std::any& prop);
};

}  // namespace Game
