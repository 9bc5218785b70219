#pragma once

#include "framework/Prelude.h"

/// The parts that all swarms of coins and experience share.
namespace Game::Swarm {

inline constexpr std::string_view kCoinKey = "Common/UI/CoinUI";
/// The size that an icon grows to.
inline constexpr float kScale = 0.85f;

/// An icon with no size or opacity yet, whose spin is out of step with the others'.
Ref<GameObject> SpawnIcon(std::string_view key, const Ref<GameObject>& parent);
/// A floating "+amount", which removes itself.
Ref<GameObject> SpawnPlusText(std::string_view key, const Ref<GameObject>& parent, int amount);

}  // namespace Game::Swarm
