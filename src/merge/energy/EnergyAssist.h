#pragma once

/// The player's switch between the modes of the energy assist, in which a producer takes more energy for a tap and
/// makes better things.
namespace Game::EnergyAssist {

/// Goes on to the next of the modes that are open, saves (also when none is), and tells the producers.
void ChangeAssistType();
/// x1, x2, x4 and round again; saves.
void ChangeAssistTypeBetween124();
/// x1 and x2 in turn, leaving x4 as it is; saves.
void ChangeAssistTypeBetween12();
/// The key of the text that announces the current mode.
const char* GetAssistTypeStr();
void AnnounceAssistType();

}  // namespace Game::EnergyAssist
