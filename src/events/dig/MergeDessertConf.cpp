/*
 * Turns the text columns of the dig's level table into integer lists, checks that table's content,
 * and reads fixed shape placements from a second table. Targets go through the lenient IntList,
 * while the two reward columns go through the strict ReadPayList when they are paid out. A level
 * with no row gives an empty list, so callers test for empty rather than for null. Init only
 * reports bad rows: they stay in the table and the getters still read them.
 */
#include "events/dig/MergeDessertConf.h"

#include <optional>
#include <set>

#include "engine/core/Strings.h"
#include "events/dig/DessertHelper.h"
#include "framework/util/ZDString.h"

namespace Game {

std::vector<int> MergeDessertConf::IntList(std::string_view text) {
    std::vector<int> values;
    if (text.empty()) {
        return values;
    }
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // On the last piece comma is npos, and substr cuts the oversized count at the end of the
        // text. A trailing comma leaves start equal to the size, which substr still accepts, so
        // "4,2," gives three values.
        values.push_back(ZDString::IntValue(text.substr(start, comma - start), 0));
        if (comma == std::string_view::npos) {
            return values;
        }
        start = comma + 1;
    }
}

std::vector<int> MergeDessertConf::GetTarget(int level) const {
    const MergeDessertItem* row = Find(level);
    if (!row || row->Target.empty()) {
        Log::Error("MergeDessertConf Level:{} Target No Int Array", level);
        return {};
    }
    return IntList(row->Target);
}

// A text that is there but holds something other than numbers pays nothing, and says so.
std::vector<int> MergeDessertConf::ReadPayList(int level, std::string_view text, std::string_view column) {
    std::vector<int> values;
    if (text.empty()) {
        return values;
    }
    for (const std::string& part : Engine::Strings::Split(text, ',')) {
        const std::optional<int> value = Engine::Strings::ParseInt(Engine::Strings::Trim(part));
        if (!value) {
            Log::Error("MergeDessertConf Level:{} {} No Int Array", level, column);
            // One bad piece drops the whole list, values already read included: skipping it alone
            // would shift the later ids and counts out of their pairs.
            return {};
        }
        values.push_back(*value);
    }
    return values;
}

std::vector<int> MergeDessertConf::GetRewards(int level) const {
    const MergeDessertItem* row = Find(level);
    return row ? ReadPayList(level, row->Rewards, "Rewards") : std::vector<int>{};
}

std::vector<int> MergeDessertConf::GetCardReward(int level) const {
    const MergeDessertItem* row = Find(level);
    return row ? ReadPayList(level, row->CardReward, "CardReward") : std::vector<int>{};
}

// Every level must deal a board that can be finished and pay something when it is.
void MergeDessertConf::Init() {
    for (int level = 1; level <= DessertHelper::MaxDessertLevel; ++level) {
        const MergeDessertItem* row = Find(level);
        if (!row) {
            Log::ContentError("MergeDessertConf: level {} has no row", level);
            continue;
        }
        const std::vector<int> target = IntList(row->Target);
        const std::vector<int> rewards = IntList(row->Rewards);
        // CardReward may be empty, since a size of 0 is even; Target and Rewards may not.
        if (row->Size < 2 || target.empty() || target.size() % 2 != 0 || rewards.empty() || rewards.size() % 2 != 0 ||
            IntList(row->CardReward).size() % 2 != 0) {
            Log::ContentError("MergeDessertConf: level {} needs a side of 2 or more, shapes and rewards in pairs",
                              level);
            continue;
        }
        int area = 0;
        bool fits = true;
        for (size_t index = 0; index + 1 < target.size(); index += 2) {
            const auto [width, height] = DessertHelper::GetTargetSize(target[index]);
            // The longer side is held against the board, so a shape that passes fits either way
            // round.
            fits = fits && std::max(width, height) <= row->Size && target[index + 1] > 0;
            // A count below zero adds nothing here, so it can't hide the area of the other shapes.
            area += width * height * std::max(target[index + 1], 0);
        }
        if (!fits) {
            Log::ContentError("MergeDessertConf: level {} has a shape that does not fit its board", level);
        } else if (area > row->Size * row->Size) {
            Log::ContentError("MergeDessertConf: the shapes of level {} cover more than the board", level);
        }
    }
}

std::vector<int> MergeDessertBoardConf::GetTargetList(int level, int index) const {
    const MergeDessertBoardItem* row = GetMergeDessertBoardItem(level);
    if (!row) {
        return {};
    }
    switch (index) {
        case 1: return row->Target1;
        case 2: return row->Target2;
        case 3: return row->Target3;
        case 4: return row->Target4;
        case 5: return row->Target5;
        case 6: return row->Target6;
        default: return {};
    }
}

bool MergeDessertBoardConf::GetTargetIsHorizontal(int level, int index) const {
    const std::vector<int> list = GetTargetList(level, index);
    // A list needs the leading direction value and at least one cell: {2,5,6} is horizontal,
    // {1,5,8} is not, and neither is {2}.
    return list.size() >= 2 && list[0] != 1;
}

std::vector<int> MergeDessertBoardConf::GetTargetCellIdList(int level, int index) const {
    const std::vector<int> list = GetTargetList(level, index);
    // Skips the direction value, so {1,4,7} gives cells 4 and 7.
    return list.size() < 2 ? std::vector<int>{} : std::vector<int>(list.begin() + 1, list.end());
}

}  // namespace Game
