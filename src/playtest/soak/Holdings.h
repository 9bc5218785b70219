#pragma once

#include <string>
#include <utility>
#include <vector>

#include "economy/wallet/LivesData.h"
#include "economy/wallet/RefillingStock.h"
#include "engine/core/Strings.h"

namespace Playtest {

/// What a kill must not take away, nor mix up: whatever a player would miss, as "name=value" facts in a fixed order.
/// Lives and energy are kept as they were taken, and counted as they stand at the moment the text is made, so that one
/// that grew back and was not saved yet, which the next start grows back again, is not taken for one lost; and so that
/// holdings taken earlier can be grown on to the moment a later start begins. Energy grows on the server's clock, which
/// a start has not heard yet: it takes the server to be as far ahead of the device as the killed run heard it was.
struct Holdings {
    std::vector<std::pair<std::string, std::string>> Facts;
    Game::LivesData Lives;
    Game::RefillingStock Energy;

    void Add(std::string name, std::string value) { Facts.emplace_back(std::move(name), std::move(value)); }
    template <class Map, class Describe>
    void AddList(std::string name, const Map& map, Describe describe) {
        std::vector<std::string> entries;
        for (const auto& [key, value] : map) {
            entries.push_back(describe(key, value));
        }
        Add(std::move(name), entries.empty() ? "-" : Engine::Strings::Join(entries, ","));
    }

    static Holdings Take();
    /// The facts, with lives and energy as they stand now.
    std::string ToText(double serverAhead) const;
};

/// The facts in which two texts of holdings differ, as "name: before -> after".
std::string Differences(const std::string& before, const std::string& after);

}  // namespace Playtest
