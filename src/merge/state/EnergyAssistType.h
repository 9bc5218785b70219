#pragma once

namespace Game {

/// How much energy one tap on a producer spends, for a product one or two levels higher.
enum class EnergyAssistType { Normal = 0, Double = 1, Quadruple = 2 };

}  // namespace Game
