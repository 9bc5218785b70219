#pragma once

#include <string>
#include <vector>

namespace Playtest {

/// What is wrong with the popups on show: labels that overflow their boxes or show a raw key, and buttons that lie
/// off screen.
std::vector<std::string> LayoutProblems();

}  // namespace Playtest
