/*
 * Converts between medals and pass levels using the cumulative XP column up to LastRewardLevel and
 * a fixed price per level above it. A missing row reads as 0 XP, so IsAvailable must hold before
 * the sums mean anything.
 */
#include "events/homepass/HomePassConf.h"

namespace Game {

bool HomePassConf::IsAvailable() const {
    for (int level = 0; level <= CapLevel; ++level) {
        if (!Find(level)) {
            return false;
        }
    }
    return true;
}

int HomePassConf::GetNeedMedalNum(int level) const {
    if (level <= 0) {
        return 0;
    }
    if (level > LastRewardLevel) {
        return MedalsAfterLastRewardLevel;
    }
    return XP(level) - XP(level - 1);
}

int HomePassConf::GetAllNeedMedalNum(int level) const {
    if (level > LastRewardLevel) {
        return XP(LastRewardLevel) + MedalsAfterLastRewardLevel * (level - LastRewardLevel);
    }
    return XP(level);
}

int HomePassConf::GetLevelByMedalNum(int medals) const {
    if (medals < 1) {
        return 0;
    }
    if (medals >= XP(LastRewardLevel)) {
        // Whole division drops an unfinished level: if level 30 took 300 medals in all, 325 would
        // give 30 + 25 / 10 = 32.
        return LastRewardLevel + (medals - XP(LastRewardLevel)) / MedalsAfterLastRewardLevel;
    }
    int level = 0;
    // Stops at the first row out of reach, which relies on the rows coming in rising XP order.
    for (const HomePassItem& row : ListItems()) {
        if (row.XP > medals) {
            break;
        }
        level = row.Level;
    }
    return level;
}

std::string HomePassConf::GetPayBoxSprite(int level) const {
    const HomePassItem* row = Find(level);
    return row && row->box > 0 ? "Pass_box" + std::to_string(row->box) : "Pass_box201";
}

std::vector<int> HomePassConf::Copy(int level, std::vector<int> HomePassItem::* list) const {
    // A negative level or one without a row gives an empty list, not an error.
    const HomePassItem* row = level < 0 ? nullptr : Find(level);
    return row ? (*row).*list : std::vector<int>{};
}

}  // namespace Game
