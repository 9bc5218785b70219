#pragma once

/// The player's switch between the modes of the energy assist, in which a producer takes more energy for a tap and
/// makes better things.
namespace Game::EnergyAssist {

/// Goes on to the next of the modes that are open, saves, and tells the producers.
void ChangeAssistType();
/// The key of the text that announces the current mode.
const char* GetAssistTypeStr();
void AnnounceAssistType();

}  // namespace Game::EnergyAssist
