#pragma once

#include "economy/presentation/layer/RewardsEffect.h"
#include "merge/state/EnergyAssistType.h"

/// What the board says to the player, and what it asks of them.
namespace Game::BoardFeedback {

/// One of the board's own texts.
std::string Text(std::string_view key);
/// The reward layer, placed over the interface.
RewardsEffect& Flights();
/// The same, over the popups too.
RewardsEffect& TopFlights();
/// Floats one of the board's texts up from a point.
void Tip(std::string_view key, Vec3 position, MergeTextType colour = MergeTextType::Green);
void BoardFull(Vec3 position);
/// Whether a cell is free for the item on this control; if not, says so above it.
bool HasRoomFor(const GameObject& control);
/// Merges that follow each other quickly climb through four notes.
void PlayMergeSound();
/// Takes the energy for one tap, or offers to sell some and answers false.
bool SpendEnergy(EnergyAssistType assist = EnergyAssistType::Normal);

}  // namespace Game::BoardFeedback
