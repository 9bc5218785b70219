/*
 * Supplies the air drop's rules and effects: whether a player may have a run, how large its
 * targets and rewards are, what a tap earns, and which items drop. The player's average energy
 * cost drives both the daily trigger and the activity level, and the level picks the thresholds
 * and quantities that AirDropData copies when a run opens. GetDropRewardChessList turns a quantity
 * into items for the open orders, with the merge simulation below it as a brake against dropping
 * too many. The flight effect ends by updating the progress and asking for sparks, which a shared
 * record of recent times limits.
 */
#include "events/airdrop/AirDropHelper.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/data/ABTestData.h"
#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "app/data/GameStats.h"
#include "app/data/UserData.h"
#include "economy/presentation/effects/EffectMgr.h"
#include "economy/presentation/layer/RewardsEffect.h"
#include "engine/core/Time.h"
#include "events/airdrop/AirDropData.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/util/ZDRandom.h"
#include "merge/config/ChessConf.h"
#include "merge/orderbar/OrderLayer.h"
#include "merge/orders/OrderData.h"
#include "merge/scene/MergeScene.h"
#include "merge/state/MergeChessManager.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeHelper.h"

namespace Game {
namespace {

/// Power from which an item is too dear to drop as it is.
constexpr int kDearPower = 21;

/// When the last sparks showed, and every showing within the current window, in unscaled seconds.
struct Sparks {
    // Far enough in the past that the first spark is not held back by the minimum interval.
    float _lastGasolineSparksTime = -999;
    // Oldest first, because new times are added at the back and old ones leave from the front.
    std::vector<float> _gasolineSparksTimes;
};

Sparks& SparkState() {
    return Global<Sparks>();
}

int Owned(const MergeData& merge, int chessId) {
    return merge.GetChessNumInMap(chessId) + merge.GetChessNumInStore(chessId);
}

void EraseOne(std::vector<int>& list, int id) {
    // Removes a single copy: an item that several orders need stays a candidate through its other
    // copies.
    if (const auto found = std::ranges::find(list, id); found != list.end()) {
        list.erase(found);
    }
}

}  // namespace

bool AirDropHelper::IsOpenAirDrop() {
    return DataManager::CurrentUser().GetABTestData().GetTag() == ABTestTag::AirDrop_B;
}

bool AirDropHelper::IsConfigOpen() {
    return MergeData::Current().MergeLevel >= AirDropOpenLevel;
}

bool AirDropHelper::CouldTriggerAirDrop() {
    GameStats& stats = DataManager::Instance().GetGameStats();
    // Must run before today's cost is read, so that the comparison uses checked stats.
    stats.CheckTATodayStats();
    return stats.GetCurMergeEnergyCost() >= GetCurDailyTriggerPower();
}

int AirDropHelper::GetAirDropActivityLevel() {
    const int average = DataManager::Instance().GetGameStats().GetAverageMergeEnergyCostExcludingMinMax();
    // An average equal to a threshold already belongs to the higher level.
    return average < Last7AveragePowerThreshold ? 1 : average < Last7AveragePowerThreshold3 ? 2 : 3;
}

int AirDropHelper::GetCurDailyTriggerPower() {
    const int average = DataManager::Instance().GetGameStats().GetAverageMergeEnergyCostExcludingMinMax();
    if (average < Last7AveragePowerThreshold) {
        return Last7AveragePowerThresholdLevel1;
    }
    const float share = average < Last7AveragePowerThreshold3 ? 0.6f : 0.7f;
    // The cast drops the fraction: at a share of 0.6, an average of 501 gives 300, not 301.
    return static_cast<int>(static_cast<float>(average) * share);
}

// Levels above 2 share the top set, and anything below 2, zero included, gets the first. Three
// ascending values are needed, as AirDropData looks for rewards in three tiers.
std::vector<int> AirDropHelper::GetGasolineTierThresholds(int activityLevel) {
    if (activityLevel > 2) {
        return {GasolineTier3_0, GasolineTier3_1, GasolineTier3_2};
    }
    if (activityLevel == 2) {
        return {GasolineTier2_0, GasolineTier2_1, GasolineTier2_2};
    }
    return {GasolineTier1_0, GasolineTier1_1, GasolineTier1_2};
}

// Entries pair by index with those of GetGasolineTierThresholds, so both must choose their set by
// the same level limits.
std::vector<int> AirDropHelper::GetRewardTierQuantities(int activityLevel) {
    if (activityLevel > 2) {
        return {RewardQuantityTier3_0, RewardQuantityTier3_1, RewardQuantityTier3_2};
    }
    if (activityLevel == 2) {
        return {RewardQuantityTier2_0, RewardQuantityTier2_1, RewardQuantityTier2_2};
    }
    return {RewardQuantityTier1_0, RewardQuantityTier1_1, RewardQuantityTier1_2};
}

bool AirDropHelper::CouldProductGasoline() {
    const AirDropData& drop = AirDropData::Current();
    // IsOpen stays true after the end until someone closes the run, so the time has to be checked
    // too.
    return drop.AirDropIsOpen() && !drop.IsExpiredTime();
}

int AirDropHelper::GetGasolineNumByPowerCost(int powerCost, int orginChessId) {
    return powerCost * ChessConf::Get().GetChessLevel(orginChessId);
}

int AirDropHelper::GetGasolineNumByClickNum(int clickNum, int orginChessId) {
    // Higher products earn more for the same tap: 2 taps for a level 5 product give 10 gasoline.
    return clickNum * ChessConf::Get().GetChessLevel(orginChessId);
}

void AirDropHelper::PlayGasolineFlyEffect(int gasolineNum, Vec3 worldStartPos, bool maxProgress) {
    if (gasolineNum < 1) {
        return;
    }
    RewardsEffect& effect = RewardsEffect::Instance();
    effect.SetRoot(EffectMgr::GetOverUITransform());
    // The target is fixed at the start, and the callback keeps its own copy, so the sparks show
    // where the flight was aimed even if the icon has moved since.
    const Vec3 end = effect.GetRewardPanelLocalPos(GetAirDropItemIconPos());
    effect.FlyGasolineReward(
        effect.GetRewardPanelLocalPos(worldStartPos), end, gasolineNum, SelfContained([end, maxProgress] {
            // Posted when the flight arrives, so the shown progress does not run ahead of the
            // gasoline in the air.
            ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_AirDropTopItemUpdateProgress, maxProgress, 0);
            TryPlayGasolineSparks(end);
        }));
}

Vec3 AirDropHelper::GetAirDropItemIconPos() {
    // Each step may come up empty, for example outside the merge scene; the position is then a
    // default Vec3 instead of a failure.
    const Ref<MergeScene>& scene = MergeScene::Current();
    const Ref<OrderLayer> bar = scene ? scene->GetOrderLayer() : nullptr;
    const Ref<GameObject> item = bar ? bar->TopItem(kBarPlace) : nullptr;
    const Ref<GameObject> icon = item ? item->Find("AirDropIcon1") : nullptr;
    return icon ? icon->Position() : Vec3();
}

// Asking also books the spark, so a caller that gets true should show it.
bool AirDropHelper::TakeSparkAt(float time) {
    Sparks& sparks = SparkState();
    // Old times must go before the count below, or they would use up places in the window. A time
    // exactly as old as the window still counts.
    while (!sparks._gasolineSparksTimes.empty() &&
           time - sparks._gasolineSparksTimes.front() > GasolineSparksTimeWindow) {
        sparks._gasolineSparksTimes.erase(sparks._gasolineSparksTimes.begin());
    }
    if (time - sparks._lastGasolineSparksTime < GasolineSparksMinInterval ||
        static_cast<int>(sparks._gasolineSparksTimes.size()) >= GasolineSparksMaxCountInWindow) {
        // A refused request leaves no trace, so repeated asking does not lengthen the wait.
        return false;
    }
    sparks._lastGasolineSparksTime = time;
    sparks._gasolineSparksTimes.push_back(time);
    return true;
}

void AirDropHelper::ResetSparks() {
    SparkState() = {};
}

void AirDropHelper::TryPlayGasolineSparks(Vec3 endPos) {
    if (TakeSparkAt(static_cast<float>(Engine::Time::RealNow()))) {
        RewardsEffect::Instance().CreateMediumSparks(endPos);
    }
}

// Prefers items that the orders still lack and falls back to everything they require. Each pass
// either adds at least one unit or removes a candidate, so the loop comes to an end. The result
// may be empty, when no suitable order is open.
std::vector<int> AirDropHelper::GetDropRewardChessList(int dropValue) {
    const MergeData& merge = MergeData::Current();
    const ChessConf& table = ChessConf::Get();
    std::vector<int> all;
    std::vector<int> missing;
    std::map<int, int> owned;
    for (int index = 0; index < merge.GetCurOrderNum(); ++index) {
        const OrderPtr order = merge.GetOrderData(index);
        if (!order || order->Requirements.empty() || !MergeHelper::IsShopChessOrderType(order->Type)) {
            continue;
        }
        for (const int id : order->Requirements) {
            all.push_back(id);
            // Stock is looked up once per item and then used up across the orders: with 2 owned
            // and 3 required in total, the third goes to the missing list.
            auto [entry, isNew] = owned.try_emplace(id, 0);
            if (isNew) {
                entry->second = Owned(merge, id);
            }
            if (entry->second < 1) {
                missing.push_back(id);
            } else {
                --entry->second;
            }
        }
    }

    std::vector<int> candidates = missing;
    bool fallback = missing.empty();
    if (fallback && !all.empty()) {
        candidates = all;
    }
    std::vector<int> result;
    int count = 0;
    while (count < dropValue) {
        if (candidates.empty()) {
            // Running out of missing items switches once to the full list; running out of that
            // ends the search, even below dropValue.
            if (fallback || all.empty()) {
                break;
            }
            candidates = all;
            fallback = true;
        }
        // A pick that is dropped stays in the list and can be drawn again, until the level check
        // below turns it away.
        const int pick = candidates[ZDRandom::RandomIntBetween(0, static_cast<int>(candidates.size()) - 1)];
        const EChessType type = table.GetChessType(pick);
        const int requireLevel = table.GetChessLevel(pick);
        int dropId = pick;
        int units = 1;
        if (PowerOf(pick) >= kDearPower) {
            // A dear item is replaced by the first dear one of its type, which the player can
            // merge further.
            dropId = GetFirstChessIdWithStaminaAbove20(table, type);
            if (dropId < 1) {
                EraseOne(candidates, pick);
                continue;
            }
            const int power = PowerOf(dropId);
            // Costly drops use up more of the quantity: power 60 counts as 3 units, power 40 as 1.
            // The total can therefore end above dropValue.
            units = power > 40 ? std::max(power / 20, 1) : 1;
        }
        // Turns down a drop that, merged with what is owned and already chosen, would go past the
        // required level. The fallback skips this check, so stock in hand cannot block it.
        if (!fallback && GetTotalMergedLevelForType(merge, table, type, requireLevel, dropId, result) > requireLevel) {
            EraseOne(candidates, pick);
            continue;
        }
        result.push_back(dropId);
        count += units;
    }
    return result;
}

int AirDropHelper::GetFirstChessIdWithStaminaAbove20(const ChessConf& chessConf, EChessType type) {
    // Goes by the order of the type's list, so the answer is the first match and not necessarily
    // the cheapest.
    for (const ChessBaseItem* row : chessConf.GetChessBaseItemList(type)) {
        if (PowerOf(row->ChessId) >= kDearPower) {
            return row->ChessId;
        }
    }
    return -1;
}

int AirDropHelper::GetTotalMergedLevelForType(const MergeData& mergeData, const ChessConf& chessConf, EChessType type,
                                              int requireLevel, int dropChessId,
                                              const std::vector<int>& alreadyDropped) {
    std::map<int, int> counts;
    for (const ChessBaseItem* row : chessConf.GetChessBaseItemList(type)) {
        // Items above the required level are left out, so owning a higher one does not block a
        // drop by itself.
        if (row->Level <= requireLevel) {
            if (const int held = Owned(mergeData, row->ChessId); held >= 1) {
                counts[row->Level] += held;
            }
        }
    }
    for (const int id : alreadyDropped) {
        if (chessConf.GetChessType(id) == type && chessConf.GetChessLevel(id) <= requireLevel) {
            ++counts[chessConf.GetChessLevel(id)];
        }
    }
    if (const int level = chessConf.GetChessLevel(dropChessId); level <= requireLevel) {
        ++counts[level];
    }
    // Merges pairs upwards like a binary carry. With a required level of 2, three items of level 1
    // and one of level 2: one pair moves up, making two of level 2, which become one of level 3.
    // The answer 3 exceeds 2, and the drop is refused.
    for (int level = 1; level <= requireLevel; ++level) {
        if (counts[level] > 0) {
            counts[level + 1] += counts[level] / 2;
            counts[level] %= 2;
        }
    }
    // Starts one level above the required one, the highest that the carry can reach; 0 means that
    // nothing was counted.
    for (int level = requireLevel + 1; level >= 1; --level) {
        if (counts[level] > 0) {
            return level;
        }
    }
    return 0;
}

}  // namespace Game
