/*
 * Draws a ticket's reward in two weighted steps, first a tier and then a prize within it. The
 * tables are constant and the draw uses no state of the ticket.
 */
#include "merge/items/PrizeTicketChessData.h"

#include <vector>

#include "app/util/RandomHelper.h"

namespace Game {
namespace {

using Prize = PrizeTicketChessData::Prize;
using Tier = PrizeTicketChessData::Tier;

constexpr Prize kCommon[] = {{15, 100205}, {50, 100301}, {15, 100302}, {5, 100303}, {10, 100701}, {5, 101401}};
constexpr Prize kAdvanced[] = {{10, 100802}, {5, 102101}, {20, 100303}, {15, 100304}, {10, 100305}, {5, 101402},
                               {5, 100905},  {5, 101005}, {5, 101205},  {5, 101105},  {15, 101701}};
constexpr Prize kRare[] = {{10, 101403}, {30, 100401}, {20, 101501}, {5, 101601},
                           {10, 101801}, {10, 101901}, {10, 100501}, {10, 102101}};
constexpr Prize kLegendary[] = {{50, 101601}, {20, 100601}, {30, 101901}};
// The tier weights add up to 1000, so by weight the common tier has 70% and the legendary one
// 0.1%. Item 100301 has 50 of the 100 in its tier, thus 35% overall.
constexpr Tier kTiers[] = {{700, kCommon}, {249, kAdvanced}, {50, kRare}, {1, kLegendary}};

template <class Entry>
const Entry& DrawByWeight(std::span<const Entry> entries) {
    std::vector<int> weights;
    for (const Entry& entry : entries) {
        weights.push_back(entry.Weight);
    }
    return entries[RandomHelper::RandomByArray(weights)];
}

}  // namespace

std::span<const Tier> PrizeTicketChessData::Tiers() {
    return kTiers;
}

int PrizeTicketChessData::ReturnRandomPrizeTicketRewards() {
    // Goes through Tiers() because Entry can be deduced from a span but not from the plain array
    // kTiers.
    return DrawByWeight(DrawByWeight(Tiers()).Prizes).ChessId;
}

}  // namespace Game
