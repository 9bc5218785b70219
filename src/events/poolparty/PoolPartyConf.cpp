/*
 * Serves the ladder's rewards by row id and reports missing or malformed rows as content errors
 * when the table initialises, leaving the rows themselves as they are.
 */
#include "events/poolparty/PoolPartyConf.h"

#include "events/poolparty/PoolPartyData.h"

namespace Game {

std::optional<std::vector<int>> PoolPartyConf::GetRewards(int id) const {
    if (const PoolPartyConfBase* row = Find(id)) {
        return row->Rewards;
    }
    return std::nullopt;
}

void PoolPartyConf::Init() {
    const auto check = [this](int id) {
        const PoolPartyConfBase* row = Find(id);
        if (!row) {
            Log::ContentError("{}: no row {}", GetFilePath(), id);
            return;
        }
        const std::vector<int>& pairs = row->Rewards;
        bool whole = !pairs.empty() && pairs.size() % 2 == 0;
        // An odd index holds a count and the one before it its prop id: {5, 2, 7, 0} passes at
        // index 1 and fails at index 3.
        for (size_t index = 1; whole && index < pairs.size(); index += 2) {
            whole = pairs[index - 1] > 0 && pairs[index] > 0;
        }
        if (!whole) {
            Log::ContentError("{}: row {} pays no whole (prop, count) pairs", GetFilePath(), id);
        }
    };
    for (int level = 1; level <= PoolPartyHelper::PoolPartyMaxLv; ++level) {
        check(level);
    }
    check(BeginnerFinalRow);
}

}  // namespace Game
