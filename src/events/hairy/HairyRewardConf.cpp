/*
 * Parses the comma-separated reward texts of the level rows into flat lists of id, count, id,
 * count. Init empties the cache and then reads levels 1 to Levels, which reports bad rows and
 * fills _cacheArrays for later GetRewards calls. Card rewards use the same parser but are parsed
 * anew on each call.
 */
#include "events/hairy/HairyRewardConf.h"

#include "engine/core/Strings.h"
#include "framework/util/ZDString.h"

namespace Game {

void HairyRewardConf::Init() {
    _cacheArrays.clear();
    for (int level = 1; level <= Levels; ++level) {
        const HairyRewardConfBase* row = Find(level);
        const std::optional<std::vector<int>> rewards = row ? GetRewards(level) : std::nullopt;
        // An empty CardReward is allowed, so it is tested first: GetCardReward answers none for an
        // empty text and for a malformed one alike.
        if (!rewards || rewards->empty() || (row && !row->CardReward.empty() && !GetCardReward(level))) {
            Log::ContentError("HairyRewardConf: level {} needs its rewards as pairs of prop id and count", level);
        }
    }
}

std::optional<std::vector<int>> HairyRewardConf::ReadList(int level, const std::string& text, const char* column) {
    std::vector<int> list;
    for (const std::string& part : Engine::Strings::Split(text, ',')) {
        list.push_back(ZDString::IntValue(Engine::Strings::Trim(part)));
    }
    // An odd count leaves an id without its count: "5,2,7" is refused whole, while "5,2,7,1"
    // passes.
    if (list.size() % 2 != 0) {
        Log::Error("HairyRewardConf Key:{} {} No Int Array", level, column);
        return std::nullopt;
    }
    return list;
}

std::optional<std::vector<int>> HairyRewardConf::GetRewards(int level) const {
    if (const auto cached = _cacheArrays.find(level); cached != _cacheArrays.end()) {
        return cached->second;
    }
    const HairyRewardConfBase* row = Find(level);
    if (!row) {
        return std::nullopt;
    }
    std::optional<std::vector<int>> list = ReadList(level, row->Rewards, "Rewards");
    // A refused list is not cached, so its row is parsed and logged again on the next call.
    if (list) {
        _cacheArrays[level] = *list;
    }
    return list;
}

std::optional<std::vector<int>> HairyRewardConf::GetCardReward(int level) const {
    const HairyRewardConfBase* row = Find(level);
    if (!row || row->CardReward.empty()) {
        return std::nullopt;
    }
    return ReadList(level, row->CardReward, "CardReward");
}

}  // namespace Game
