#pragma once

#include "engine/ports/AdPorts.h"

namespace Game {

/// Reports what each advertisement earned, and the total whenever it reaches a cent.
class AdPaidEvent {
public:
    static constexpr bool Enabled = true;

    static void OnPaidEventAdmob(Engine::AdmobPort::AdValue adValue);
    static void OnPaidEventIronSource(const Engine::IronSourcePort::AdPaidValue& paidValue);
};

}  // namespace Game
