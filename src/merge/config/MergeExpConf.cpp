#include "merge/config/MergeExpConf.h"

#include <algorithm>

namespace Game {
namespace {

// The levels beyond the table take turns on these two rows.
constexpr int kOddRow = 63;
constexpr int kEvenRow = 64;

}  // namespace

void MergeExpConf::Init() {
    for (int level = 1; level <= std::max(static_cast<int>(DicItems().size()), kEvenRow); ++level) {
        if (RowOrBlank(level).XP <= 0) {
            Log::ContentError("MergeExpConf: level {0} needs no experience, so it cannot be left", level);
            return;
        }
    }
}

int MergeExpConf::RowLevel(int level) const {
    if (level <= static_cast<int>(DicItems().size())) {
        return level;
    }
    return level % 2 == 1 ? kOddRow : kEvenRow;
}

}  // namespace Game
