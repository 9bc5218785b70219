#include "events/duel/HamburgerConf.h"

#include "app/config/ConfigManager.h"
#include "framework/util/ZDString.h"

namespace Game {
namespace {

bool Pairs(const std::optional<std::vector<int>>& list) {
    return !list || list->size() % 2 == 0;
}

}  // namespace

const HamburgerConf& HamburgerConf::Get() {
    return ConfigManager::GetConfig<HamburgerConf>();
}

// Every list that the opponent's rules index by class holds five entries, the amounts of a level and their weights
// line up, each round has a goal, and every reward comes in pairs.
void HamburgerConf::Check() {
    for (int key = 1; key <= kRows; ++key) {
        if (!_rows.Has(std::to_string(key))) {
            Log::ContentError("HamburgerConf has no row {}", key);
        }
    }
    for (int key = 3; key <= 9; ++key) {
        _rows.RequireLength("HamburgerConf", std::to_string(key), kAbilities);
    }
    for (int key = 17; key <= 25; ++key) {
        _rows.RequireLength("HamburgerConf", std::to_string(key), kAbilities);
    }
    const std::vector<int>* amounts = _rows.GetArray(HamburgerConfig::GetHamburgerNum);
    for (int key = 12; key <= 16 && amounts; ++key) {
        _rows.RequireLength("HamburgerConf", std::to_string(key), amounts->size());
    }
    for (int key = 26; key <= 34; ++key) {
        const std::string row = std::to_string(key);
        if (ZDString::IntValue(_rows.GetNum(row), 0) < 1) {
            Log::ContentError("HamburgerConf Key:{} has no goal", row);
        }
        if (!Pairs(NumberedRows::ParseInts(_rows.GetString(row)))) {
            Log::ContentError("HamburgerConf Key:{} needs its rewards in pairs", row);
        }
    }
    for (int key = 35; key <= kRows; ++key) {
        const std::string row = std::to_string(key);
        if (!Pairs(NumberedRows::ParseInts(_rows.GetString(row))) || !Pairs(_rows.GetCardReward(row))) {
            Log::ContentError("HamburgerConf Key:{} needs its rewards in pairs", row);
        }
    }
}

}  // namespace Game
