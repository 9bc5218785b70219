/*
 * Answers the dig event's rules from the config tables and fixed values by shape id, and pays its
 * rewards. Nothing is kept here: callers pass an id, a level or a reward list, and
 * `GetLevelRewards` builds the list that `ClaimRewards` takes.
 */
#include "events/dig/DessertHelper.h"

#include "app/config/ConfigManager.h"
#include "app/config/GlobalConfig.h"
#include "app/data/DataManager.h"
#include "economy/wallet/BagData.h"
#include "economy/wallet/EventRewards.h"
#include "events/dig/MergeDessertConf.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeHelper.h"

namespace Game {

// The opening level itself already counts as open.
bool DessertHelper::IsConfigOpen() {
    return MergeData::Current().MergeLevel >= ConfigManager::GetGlobalConfigInt(GlobalConfig::MergeDessertOpenLevel);
}

// Any id not listed is 1 column by 2 rows. The size decides how many cells a placement covers.
std::pair<int, int> DessertHelper::GetTargetSize(int targetID) {
    switch (targetID) {
        case 3: return {1, 3};
        case 4: return {1, 4};
        case 5: return {2, 2};
        case 6: return {2, 3};
        case 7: return {2, 6};
        case 8: return {3, 3};
        case 9: return {4, 4};
        default: return {1, 2};
    }
}

// Larger shapes shrink further: the 2×6 lands at a quarter of its size.
float DessertHelper::GetTargetFlyEndScale(int targetID) {
    switch (targetID) {
        case 3: return 0.5F;
        case 4: return 0.4F;
        case 5: return 0.55F;
        case 6:
        case 8: return 0.45F;
        case 7: return 0.25F;
        case 9: return 0.3F;
        default: return 0.6F;
    }
}

std::string DessertHelper::GetTargetName(int targetID) {
    return "MergeDessert/Target/DessertTarget" + std::to_string(targetID);
}

std::string DessertHelper::GetTargetItemName(int targetID) {
    return "MergeDessert/TargetItem/DessertTargetItem" + std::to_string(targetID);
}

// The card packs are appended to the same flat list, so both tables must hold whole id and count
// pairs.
std::vector<int> DessertHelper::GetLevelRewards(int level) {
    const MergeDessertConf& table = MergeDessertConf::Get();
    std::vector<int> rewards = table.GetRewards(level);
    if (EventRewards::IsCardCollectionOpen()) {
        const std::vector<int> cards = table.GetCardReward(level);
        rewards.insert(rewards.end(), cards.begin(), cards.end());
    }
    return rewards;
}

void DessertHelper::ClaimRewards(const std::vector<int>& rewards) {
    // Card packs open here, once for each pack of the count, while the collection is open.
    DataManager::GetBagData().Add(MergeHelper::QueueMergeItems(rewards), 1, false);
    DataManager::SaveUserData();
    DataManager::SaveMergeData();
}

}  // namespace Game
