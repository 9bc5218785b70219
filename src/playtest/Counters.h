#pragma once

#include <string>
#include <vector>

/// Whether what the counters show is what the bag holds.
namespace Playtest::Counters {

/// Once what a grant flew has landed, every counter on show stands at what the bag holds, and so do the numbers that
/// the counters of each currency follow, which the next screen's counters show. One line for each that does not.
std::vector<std::string> OffTheBag();

}  // namespace Playtest::Counters
