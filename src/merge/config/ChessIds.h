/*
 * Names single items by their full id, so that rules can compare against them directly. The ids
 * are written out as numbers and are not computed from EChessType, so renumbering a chain there
 * leaves these values behind. The two headers have to change together.
 */
#pragma once

/// The merge items that rules refer to by id.
namespace Game::ChessIds {

// Dividing an id by this gives the chain, and the remainder is the level: 100305 is chain 1003,
// level 5.
inline constexpr int kLevelsPerType = 100;
/// Ids above this belong to the event boards and are not in the main item table.
inline constexpr int kFirstActivityItem = 1000000;

inline constexpr int kCoin = 100101;
inline constexpr int kBuildCoin = 100201;
inline constexpr int kBuildCoin2 = 100202;
inline constexpr int kEnergy = 100301;
inline constexpr int kTopEnergy = 100305;
inline constexpr int kEnergyBox = 100401;
inline constexpr int kScissors = 100501;
inline constexpr int kStone = 100601;
inline constexpr int kBuildBox = 100701;
inline constexpr int kBigBuildBox = 100802;
inline constexpr int kTopWood = 100905;
inline constexpr int kTopSaw = 101005;
inline constexpr int kTopColor = 101105;
inline constexpr int kTopHammer = 101205;
inline constexpr int kEveryDayGift = 101301;
inline constexpr int kTreasurePot = 101401;
inline constexpr int kSmallItemBox = 101501;
inline constexpr int kBigItemBox = 101601;
inline constexpr int kNormalThreeChoiceBox = 101701;
inline constexpr int kHighThreeChoiceBox = 101801;
inline constexpr int kLuxuryThreeChoiceBox = 101901;
// This and the next id are the two ends of one run, levels 1 and 5 of chain 1020.
inline constexpr int kFirstCardPack = 102001;
inline constexpr int kLastCardPack = 102005;
inline constexpr int kBattery = 102101;
inline constexpr int kPrizeTicket = 102201;
inline constexpr int kFirstHairy = 102301;
inline constexpr int kTopHairy = 102304;
inline constexpr int kFirstProducer = 200104;
inline constexpr int kTopTravelBox = 200109;
inline constexpr int kPizzaKit = 311506;
inline constexpr int kBurgerKit = 311605;

}  // namespace Game::ChessIds
