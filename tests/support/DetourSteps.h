#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "playtest/GuideAnswer.h"
#include "playtest/GuideDetours.h"

namespace Playtest {

/// The controls beside what a step asks for that are tried at each step, at the most.
constexpr size_t kMostBeside = 16;

/// Gives a guide each detour of one kind at each of its steps, each in a run of its own: `tryAt(step, which)` plays the
/// guide up to its step `step` (counted from 0), tries the control or point `which` there, and returns whether the
/// guide reached that step and whether there is another `which` to try. The first step that the guide ends before
/// ends the walk.
template <class TryAt>
void TryEachDetourStep(TryAt tryAt) {
    for (int step = 0; step < kMostGuideSteps; ++step) {
        auto [isReached, hasMore] = tryAt(step, 0);
        if (!isReached) {
            break;
        }
        for (size_t which = 1; hasMore && which < kMostBeside; ++which) {
            hasMore = tryAt(step, which).second;
        }
    }
}

/// For each guide that a sweep gives detours, by the name of its case, the inputs that some step of it lets through,
/// by their names: the sweep makes a case for each of those alone, since a step that lets an input through is found
/// only by playing up to it. The sweep's table test holds each guide to its line.
using DetourTable = std::map<std::string, std::string, std::less<>>;

/// The inputs that the table lists for a guide, in the order of `AllDetours`; none for a guide that it leaves out.
inline std::vector<Detour> ListedDetours(const DetourTable& table, std::string_view guide) {
    std::set<Detour> listed;
    if (const auto found = table.find(guide); found != table.end()) {
        std::istringstream names(found->second);
        for (std::string name; names >> name;) {
            if (const std::optional<Detour> detour = DetourNamed(name)) {
                listed.insert(*detour);
            } else {
                throw std::invalid_argument(fmt::format("{}'s line names no detour {}", guide, name));
            }
        }
    }
    return {listed.begin(), listed.end()};
}

/// Answers the guide on show step by step, as each run of `TryEachDetourStep` does up to its step, and gathers the
/// inputs that each step lets through.
inline std::vector<Detour> DetoursOfEachStep(Driver& driver) {
    std::set<Detour> found;
    for (int step = 0; step < kMostGuideSteps && AnswerUpToStep(driver, step == 0 ? 0 : 1); ++step) {
        for (const Detour detour : DetoursOfShownStep()) {
            found.insert(detour);
        }
    }
    return {found.begin(), found.end()};
}

/// A guide's line of the table, as it is written there.
inline std::string TableLine(std::string_view guide, const std::vector<Detour>& detours) {
    std::string names;
    for (const Detour detour : detours) {
        names += fmt::format("{}{}", names.empty() ? "" : " ", NameOf(detour));
    }
    return fmt::format(R"({{"{}", "{}"}})", guide, names);
}

}  // namespace Playtest
