#pragma once

#include "economy/festival/GiftPackData.h"

namespace Game {

/// The player's record of a festival, inside the pay record.
FestivalGiftData& FestivalRecord(const Festival& festival);
/// Null for a name that no festival has.
FestivalGiftData* FestivalRecord(std::string_view name);

/// Nests each festival's record in the pay record under its key, and starts afresh, after an update, the records
/// that the table says to.
void RegisterFestivalRecords();

/// What the content lacks for a festival to be sold and its free packs paid: a product without a row of the product
/// table, or a paid pack of the buy-one-claim-three kind without its free packs. Empty when nothing is missing.
std::vector<std::string> FestivalContentFaults(const Festival& festival);
/// Closes a bought pack whose free packs the content cannot pay, which would stay open for good and keep every later
/// festival away. Runs as the saves are loaded.
void CloseUnpayableFestivals();
/// Gives the avatars and frames that the bought packs leave the player, which a start sees to again each time.
void GrantKeepsakes();

}  // namespace Game
