/*
 * Brings a player's A/B groups and merge data up to date after the app version has changed. The
 * Migrating hooks and the merge data go first, while the groups still hold their old values. The
 * table is then walked from top to bottom, and each release newer than the old version writes over
 * what earlier rows left.
 */
#include "app/data/DataManager.h"

#include <optional>

#include "app/data/ABTestData.h"
#include "app/data/AppInfo.h"
#include "app/data/DataHooks.h"
#include "app/data/UserData.h"
#include "merge/state/MergeData.h"

namespace Game {

namespace {

/// What a release did to the A/B groups of the players who came from before it.
struct Migration {
    /// The release is 1.Minor.0.
    int Minor{};
    std::optional<int> Tag;
    std::optional<int> Func;
    std::optional<int> Func3;
    /// Runs first, while the old groups are still known.
    void (*MarkOldPlayer)(ABTestData&) = nullptr;
};

constexpr std::nullopt_t kKeep = std::nullopt;
constexpr int kRedraw = -1;
constexpr int kEnd = 0;
constexpr int kTownRelease = 20;

// Keep the rows in ascending order: the last value written wins, and a mark reads the groups as
// the rows above left them.
constexpr Migration kMigrations[] = {
    {9, kRedraw, kKeep, kKeep, [](ABTestData& ab) { ab.OldOpenMerge = ab.OldOpenGuide = true; }},
    {10, kRedraw, kKeep, kKeep, [](ABTestData& ab) { ab.OldOpenGuide |= ab.GetTag() == ABTestTag::CloseHelp; }},
    {12, kEnd, kKeep, kKeep},
    {13, kRedraw, kKeep, kKeep, [](ABTestData& ab) { ab.OldMergePlayer = true; }},
    {14, kKeep, kRedraw, kKeep},
    {15, kRedraw, kKeep, kKeep},
    {16, kEnd, kEnd, kKeep, [](ABTestData& ab) { ab.OldPlayerBefore116 = true; }},
    {17, kKeep, kEnd, kKeep},
    {18, kKeep, kRedraw, kEnd},
    {19, kRedraw, kKeep, kRedraw},
    {20, kKeep, kRedraw, kRedraw},
    {21, kRedraw, kRedraw, kKeep},
    {22, kKeep, kEnd, kKeep},
    {23, kRedraw, kEnd, kKeep, [](ABTestData& ab) { ab.OldPlayerHelpRoom1 |= ab.Func != ABTestFunc::HelpRoom1_New; }},
    {24, kRedraw, kKeep, kEnd},
    {25, kRedraw, kKeep, kKeep},
    {26, kRedraw, kRedraw, kRedraw},
    {27, kEnd, kRedraw, kKeep},
    {28, kRedraw, kKeep, kRedraw},
    {29, kEnd, kKeep, kKeep},
    {30, kRedraw, kKeep, kEnd},
};

template <class Group>
void Assign(Group& group, std::optional<int> value) {
    // Presence decides, not the number, so kEnd's 0 is written while an empty value leaves the
    // group alone.
    group = value ? static_cast<Group>(*value) : group;
}

}  // namespace

void DataManager::Migrate(const std::string& oldVersion) {
    const ZDVersion from(oldVersion);
    DataHooks::Instance().Migrating.Run(*this, from);
    // Comes before the returning-user check, so the flag is set even when no user record was read.
    if (from.IsSmallerThan({1, kTownRelease, 0})) {
        SharedAppInfo().SetIsTownOldUser(true);
    }
    if (!_isReturningUser) {
        return;
    }
    _mergeData->Migrate(from, *_userData);
    ABTestData& groups = _userData->GetABTestData();
    for (const Migration& row : kMigrations) {
        // From 1.28.0, row 28 is skipped and rows 29 and 30 apply: Tag becomes kEnd, then kRedraw,
        // Func stays, and Func3 ends at kEnd.
        if (!from.IsSmallerThan({1, row.Minor, 0})) {
            continue;
        }
        if (row.MarkOldPlayer) {
            row.MarkOldPlayer(groups);
        }
        Assign(groups.Tag, row.Tag);
        Assign(groups.Func, row.Func);
        Assign(groups.Func3, row.Func3);
    }
}

}  // namespace Game
