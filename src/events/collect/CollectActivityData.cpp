/*
 * Holds the rules of one collect activity: drawing its targets and rewards, counting, working out
 * steps and progress, claiming, and saving. Two counts run through it, the real one that
 * AddLevelCollect raises and the shown one that follows when SynDisplayCollectNum is called; many
 * queries come in a version for each. Steps are numbered from 1 to 3, and a target of 0 stands for
 * no target. Rewards are flat lists of prop and amount in turn. Reaching a step and claiming it
 * are separate, so a reached step waits until its flag is set.
 */
#include "events/collect/CollectActivityData.h"

#include <stdexcept>

#include "app/config/ConfigManager.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/util/RandomHelper.h"
#include "events/collect/CollectData.h"
#include "events/collect/CollectHelper.h"
#include "events/collect/CollectRewardConf.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "services/analytics/TAManager.h"

namespace Game {

namespace {

// Levels up to 99 use the first targets, 100 to 299 the second, and 300 and above the third.
constexpr int kSecondBand = 100;
constexpr int kThirdBand = 300;

// Without a target the ratio is 0, which avoids a division by zero. 30 of 120 gives 0.25.
float Ratio(int num, int target) {
    return target == 0 ? 0.f : static_cast<float>(num) / static_cast<float>(target);
}

}  // namespace

// Both draws read the kind and type set just above. The targets depend on the player's level at
// this moment and do not move when the player levels up later.
CollectActivityData::CollectActivityData(CollectType collectType, CollectTargetType collectTargetType)
    : collectType(collectType), collectTargetType(collectTargetType) {
    InitCollectTarget();
    InitReward();
}

void CollectActivityData::InitCollectTarget() {
    const int index = CollectHelper::GetCollectNameIndex(collectType, collectTargetType);
    // Index 0 means that the table has no entry for this pair, so the target list stays empty and
    // the getters answer 0.
    if (index == 0) {
        return;
    }
    const CollectRewardConf& table = ConfigManager::GetConfig<CollectRewardConf>();
    const int level = DataManager::CurrentUser().CurrentLevelID();
    const auto targets = level < kSecondBand  ? table.GetStep1Target(index)
                         : level < kThirdBand ? table.GetStep2Target(index)
                                              : table.GetStep3Target(index);
    collectTarget = targets.value_or(std::vector<int>{});
}

void CollectActivityData::InitReward() {
    const int index = CollectHelper::GetCollectNameIndex(collectType, collectTargetType);
    if (index == 0) {
        return;
    }
    const CollectRewardConf& table = ConfigManager::GetConfig<CollectRewardConf>();
    // The third step may have two reward lists in the table, and one of them is picked here for
    // good; the choice is saved with the activity.
    if (IsMore()) {
        MoreReward_1 = table.GetReward1(index).value_or(std::vector<int>{});
        MoreReward_2 = table.GetReward2(index).value_or(std::vector<int>{});
        const auto second = table.GetReward3_2(index);
        // The coin is tossed only when the second list exists and is not empty. Then each list has
        // its chance; otherwise the first one is taken.
        const bool takeSecond = second && !second->empty() && !RandomHelper::RandomBoolean();
        MoreReward_3 = takeSecond ? *second : table.GetReward3_1(index).value_or(std::vector<int>{});
    } else if (IsSingle()) {
        SingleReward = table.GetReward(index).value_or(std::vector<int>{});
    }
}

int CollectActivityData::GetCollectTarget_Single() const {
    // The list must hold exactly one target; any other length reads as no target.
    return IsSingle() && collectTarget.size() == 1 ? collectTarget.front() : 0;
}

int CollectActivityData::GetCollectTarget_More(int targetIndex) const {
    // This check comes before the range check, so a bad step throws only when there are three
    // targets to choose from.
    if (!IsMore() || collectTarget.size() != 3) {
        return 0;
    }
    if (targetIndex < 1 || targetIndex > 3) {
        throw std::invalid_argument("no such step of a collect activity");
    }
    return collectTarget[targetIndex - 1];
}

int CollectActivityData::GetCollectTarget() const {
    return IsMore() ? GetCollectTarget_More_3() : GetCollectTarget_Single();
}

// Gives the highest step that the count has reached. With targets 10, 20 and 50, a count of 25
// fails step 3 and passes step 2, so the level is 2. The plain comparison lets a target of 0 pass,
// unlike IsReached.
int CollectActivityData::LevelAt(int num) const {
    if (IsMore()) {
        for (int step = 3; step >= 1; --step) {
            if (num >= GetCollectTarget_More(step)) {
                return step;
            }
        }
        return 0;
    }
    return IsSingle() && num >= GetCollectTarget_Single() ? 1 : 0;
}

int CollectActivityData::GetCurrentCollectLv() const {
    return LevelAt(CurrentCollectNum);
}

// IsReached refuses a target of 0, so an activity without a target never counts as finished.
bool CollectActivityData::IsFinishCollect_Single() const {
    return IsSingle() && IsReached(GetCollectTarget_Single(), CurrentCollectNum);
}

bool CollectActivityData::IsFinishCollect_More(int targetIndex) const {
    // The range is tested before the target is fetched, because GetCollectTarget_More can throw
    // for a step outside 1 to 3.
    return IsMore() && targetIndex >= 1 && targetIndex <= 3 &&
           IsReached(GetCollectTarget_More(targetIndex), CurrentCollectNum);
}

bool CollectActivityData::IsDisplayFinishCollect_Single() const {
    return IsSingle() && IsReached(GetCollectTarget_Single(), DisplayCollectNum);
}

bool CollectActivityData::IsDisplayFinishCollect_More(int targetIndex) const {
    return IsMore() && targetIndex >= 1 && targetIndex <= 3 &&
           IsReached(GetCollectTarget_More(targetIndex), DisplayCollectNum);
}

bool CollectActivityData::IsDisplayFinishCollect() const {
    return IsReached(GetCollectTarget(), DisplayCollectNum);
}

// Measures the shown count from 0 against the next target, not from the step before. With targets
// 10, 20 and 50, a count of 15 gives 15/20 = 0.75, and 20 gives 20/50 = 0.4, so the bar drops back
// when a step is reached.
float CollectActivityData::GetDisplayCollectProgress() const {
    if (IsSingle()) {
        return Ratio(DisplayCollectNum, GetCollectTarget_Single());
    }
    if (!IsMore()) {
        return 0;
    }
    if (IsReached(GetCollectTarget_More_2(), DisplayCollectNum)) {
        return Ratio(DisplayCollectNum, GetCollectTarget_More_3());
    }
    if (IsReached(GetCollectTarget_More_1(), DisplayCollectNum)) {
        return Ratio(DisplayCollectNum, GetCollectTarget_More_2());
    }
    return Ratio(DisplayCollectNum, GetCollectTarget_More_1());
}

float CollectActivityData::GetRealCollectProgress() const {
    if (IsSingle()) {
        return Ratio(CurrentCollectNum, GetCollectTarget_Single());
    }
    if (!IsMore()) {
        return 0;
    }
    // The shown count picks the step and the real count fills it, so a fill can run to the end of
    // the step on display. With targets 10, 20 and 50, shown 8 and real 15, the ratio 15/10 is
    // capped at 1.
    int next = GetCollectTarget_More_3();
    if (DisplayCollectNum < GetCollectTarget_More_1()) {
        next = GetCollectTarget_More_1();
    } else if (DisplayCollectNum < GetCollectTarget_More_2()) {
        next = GetCollectTarget_More_2();
    }
    return std::min(1.f, Ratio(CurrentCollectNum, next));
}

bool CollectActivityData::IsNeedPopViewCliamReward() const {
    // Once the counts agree the answer is no, even with a reward still unclaimed.
    return DisplayCollectNumNoSyn() && GetRealCollectProgress() >= 1;
}

bool CollectActivityData::IsProgressMoreThan50() const {
    // Halving is done in float, so a target of 5 needs a count of 3, not 2.
    return static_cast<float>(GetCollectTarget()) / 2 <= static_cast<float>(CurrentCollectNum);
}

// Null means the wrong kind of activity, an empty list means no reward. The pointer leads into
// this object and must not outlive it.
const std::vector<int>* CollectActivityData::GetReward_Single() const {
    return IsSingle() ? &SingleReward : nullptr;
}

const std::vector<int>* CollectActivityData::GetReward_More(int targetIndex) const {
    if (!IsMore()) {
        return nullptr;
    }
    switch (targetIndex) {
        case 1: return &MoreReward_1;
        case 2: return &MoreReward_2;
        case 3: return &MoreReward_3;
        default: return nullptr;
    }
}

bool* CollectActivityData::ClaimFlag(int targetIndex) {
    switch (targetIndex) {
        case 1: return &IsGetMoreReward_1;
        case 2: return &IsGetMoreReward_2;
        case 3: return &IsGetMoreReward_3;
        default: return nullptr;
    }
}

// Does not check that the step was reached; a caller must do so first, as ClaimAllReward_More
// does. Steps outside 1 to 3 are ignored.
void CollectActivityData::ClaimReward_More(int targetIndex) {
    if (bool* flag = ClaimFlag(targetIndex)) {
        *flag = true;
    }
}

bool CollectActivityData::IsGetReward_More(int targetIndex) const {
    if (!IsMore()) {
        return false;
    }
    switch (targetIndex) {
        case 1: return IsGetMoreReward_1;
        case 2: return IsGetMoreReward_2;
        case 3: return IsGetMoreReward_3;
        default: return false;
    }
}

void CollectActivityData::ClaimAllReward_More() {
    if (!IsMore()) {
        return;
    }
    for (int step = 1; step <= 3; ++step) {
        if (IsFinishCollect_More(step)) {
            ClaimReward_More(step);
        }
    }
}

// Call it before ClaimAllReward_More, since claimed steps are left out. If step 1 gives {1, 100,
// 2, 1} and step 2 gives {1, 50}, the result is {1, 150, 2, 1}.
std::vector<int> CollectActivityData::GetAllRemainReward_More() const {
    std::vector<int> merged;
    if (!IsMore()) {
        return merged;
    }
    for (int step = 1; step <= 3; ++step) {
        if (IsGetReward_More(step) || !IsFinishCollect_More(step)) {
            continue;
        }
        const std::vector<int>& pairs = *GetReward_More(step);
        // Testing `at + 1` skips a last prop without an amount and copes with an empty list.
        for (size_t at = 0; at + 1 < pairs.size(); at += 2) {
            auto found = merged.begin();
            // The merged list grows by whole pairs, so steps of two compare props with props and
            // land exactly on the end.
            while (found != merged.end() && *found != pairs[at]) {
                found += 2;
            }
            if (found == merged.end()) {
                merged.insert(merged.end(), {pairs[at], pairs[at + 1]});
            } else {
                *(found + 1) += pairs[at + 1];
            }
        }
    }
    return merged;
}

// Counts the steps that `num` has reached and nobody has claimed. The caller passes the real or
// the shown count, so the tip on the button can trail the real state.
int CollectActivityData::WaitingRewards(int num) const {
    if (IsMore()) {
        int waiting = 0;
        for (int step = 1; step <= 3; ++step) {
            waiting += IsReached(GetCollectTarget_More(step), num) && !IsGetReward_More(step) ? 1 : 0;
        }
        return waiting;
    }
    return IsSingle() && IsReached(GetCollectTarget_Single(), num) && !IsGetSingleReward ? 1 : 0;
}

void CollectActivityData::AddLevelCollect(int count) {
    const int finalTarget = GetCollectTarget();
    // A full activity takes no more, and one without a target has a final target of 0 and stays at
    // its count.
    if (CurrentCollectNum >= finalTarget) {
        return;
    }
    const int before = GetCurrentCollectLv();
    // The sum is made in 64 bits so that it cannot overflow before the cap. 45 plus 10 toward 50
    // gives 50.
    CurrentCollectNum = static_cast<int>(std::min<int64_t>(int64_t{CurrentCollectNum} + count, finalTarget));
    const int after = GetCurrentCollectLv();
    // One level may cross several steps but is reported once: with targets 10, 20 and 50, going
    // from 5 to 25 lifts the level from 0 to 2 in a single report.
    if (after > before && after != 0) {
        TAManager::CollectLevelUp(DataManager::CurrentUser().Get<CollectData>().TriggerNum, collectTargetType,
                                  collectType, DataManager::CurrentUser().CurrentLevelID());
    }
}

// Targets and rewards are saved along with the counts, so a running activity does not depend on
// the table or on the player's level. Each key must match the one in InitWithCoder.
void CollectActivityData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyCollectType, collectType);
    coder.Encode(CoderKeyCollectTargetType, collectTargetType);
    coder.Encode(CoderKeyCurrentCollectNum, CurrentCollectNum);
    coder.Encode(CoderKeyDisplayCollectNum, DisplayCollectNum);
    coder.Encode(CoderKeyCollectTarget, collectTarget);
    coder.Encode(CoderKeySingleReward, SingleReward);
    coder.Encode(CoderKeyMoreReward1, MoreReward_1);
    coder.Encode(CoderKeyMoreReward2, MoreReward_2);
    coder.Encode(CoderKeyMoreReward3, MoreReward_3);
    coder.Encode(CoderKeyIsGetSingleReward, IsGetSingleReward);
    coder.Encode(CoderKeyIsGetMoreReward1, IsGetMoreReward_1);
    coder.Encode(CoderKeyIsGetMoreReward2, IsGetMoreReward_2);
    coder.Encode(CoderKeyIsGetMoreReward3, IsGetMoreReward_3);
}

// Restores the fields without drawing anything, so the targets and the picked third reward stay as
// they were when the activity was made.
void CollectActivityData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyCollectType, collectType);
    decoder.Decode(CoderKeyCollectTargetType, collectTargetType);
    decoder.Decode(CoderKeyCurrentCollectNum, CurrentCollectNum);
    decoder.Decode(CoderKeyDisplayCollectNum, DisplayCollectNum);
    decoder.Decode(CoderKeyCollectTarget, collectTarget);
    decoder.Decode(CoderKeySingleReward, SingleReward);
    decoder.Decode(CoderKeyMoreReward1, MoreReward_1);
    decoder.Decode(CoderKeyMoreReward2, MoreReward_2);
    decoder.Decode(CoderKeyMoreReward3, MoreReward_3);
    decoder.Decode(CoderKeyIsGetSingleReward, IsGetSingleReward);
    decoder.Decode(CoderKeyIsGetMoreReward1, IsGetMoreReward_1);
    decoder.Decode(CoderKeyIsGetMoreReward2, IsGetMoreReward_2);
    decoder.Decode(CoderKeyIsGetMoreReward3, IsGetMoreReward_3);
}

}  // namespace Game
