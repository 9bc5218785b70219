// The idle hints of the activity board, and the rescue of a full board without a move.

#include <map>

#include "app/data/DataConstant.h"
#include "app/data/DataManager.h"
#include "engine/core/Random.h"
#include "events/activity/ActivityMergeData.h"
#include "events/activity/board/ActivityBoardSlotPage.h"
#include "events/activity/board/ActivityChessBase.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/view/FingerTip.h"

namespace Game {
namespace {

// Items with a lower type number are left out of both pair searches, so they are neither hinted at
// nor unlocked by the rescue.
constexpr int kLowestHintType = 2000;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseStep = 10;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseRest = 0.1f;
constexpr float kPulsePause = 1.5f;
// One pulse takes 0.5 s out, 0.1 s rest and 0.5 s back, 1.1 s in all. Three of them and the 1.5 s
// pause make a loop of 4.8 s.
constexpr int kPulses = 3;

/// Draws the second of a pair from `slots` until it differs from the first.
int OtherThan(int first, const std::vector<int>& slots, Random& random) {
    // Starting equal forces at least one draw. The list must hold a slot other than the first, or
    // the loop would not end; both callers make sure of two slots.
    int second = first;
    while (second == first) {
        second = random.Pick(slots);
    }
    return second;
}

}  // namespace

void ActivityBoardSlotPage::StartShowTip() {
    if (!_isInit) {
        return;
    }
    // Each call takes down the hint on show and drops the countdown under way, so the idle time
    // counts from the latest call. The permission flag is read when the time is up, not here.
    HideTip();
    _tipCoroutine.Kill();
    _tipCoroutine = Tween::Sequence(this).AppendInterval(kIdleSeconds).AppendCallback(Bind(this, [this] {
        if (_isAllowShowTip) {
            ShowWhitchTip();
        }
    }));
}

void ActivityBoardSlotPage::StopPrompt() {
    HideTip();
    _tipCoroutine.Kill();
    // Unlike PausePrompt this also withdraws permission: a countdown started later runs out
    // without a hint until the flag is set again, as OnEndDrag does.
    _isAllowShowTip = false;
}

void ActivityBoardSlotPage::PausePrompt() {
    HideTip();
    _tipCoroutine.Kill();
}

void ActivityBoardSlotPage::ShowWhitchTip() {
    // The order is the priority: product, then merge pair, then waiting rewards. Each attempt
    // reports whether it showed something, and the stored type tells HideTip which one to undo.
    if (ShowProductTip()) {
        _mergeTipType = MergeTipType::Product;
    } else if (ShowChessMergeTip()) {
        _mergeTipType = MergeTipType::MergeTip;
    } else if (ShowCliamRewards()) {
        _mergeTipType = MergeTipType::Rewards;
    } else {
        _mergeTipType = MergeTipType::None;
    }
}

void ActivityBoardSlotPage::HideTip() {
    switch (_mergeTipType) {
        case MergeTipType::MergeTip: HideChessMergeTip(); break;
        case MergeTipType::Product: HideProductTip(); break;
        case MergeTipType::Rewards: HideCliamRewards(); break;
        default: break;
    }
    // Back to None, so that a second HideTip does nothing.
    _mergeTipType = MergeTipType::None;
}

bool ActivityBoardSlotPage::ShowProductTip() {
    // No product hint on a full board; the search then goes on to the merge pair.
    if (ReturnEmptySlotId() == -1) {
        return false;
    }
    ActivityBoardSlot* cell = GetBoardSlot(_activityMergeData->RandomProductSlotId());
    if (!cell || cell->IsEmpty()) {
        return false;
    }
    if (!_figerTipGo) {
        _figerTipGo = Instantiate("Merge/Effects/Finger_Tip_merge_UI", cell->Node());
    }
    _figerTipGo->SetParent(cell->Node(), Keep::Local);
    _figerTipGo->SetLocalPosition({70, -60, 0});
    _figerTipGo->SetActive(true);
    _figerTipGo->Child<FingerTip>(".")->ChangeSortLayer("OverGameAlert");
    return true;
}

void ActivityBoardSlotPage::HideProductTip() {
    // The member is emptied before the node is destroyed, so the next product hint builds a new
    // finger.
    if (const Ref<GameObject> finger = std::exchange(_figerTipGo, nullptr)) {
        finger->Destroy();
    }
}

// A pair that lies on the top left cell is a pair like any other.
bool ActivityBoardSlotPage::ShowChessMergeTip() {
    const Pair pair = RandomTwoSameChessSlotId();
    if (!pair) {
        return false;
    }
    _tipChessSlot1 = pair->first;
    _tipChessSlot2 = pair->second;
    ActivityBoardSlot* first = GetBoardSlot(_tipChessSlot1);
    ActivityBoardSlot* second = GetBoardSlot(_tipChessSlot2);
    if (!first || !second || !first->ChessObj || !second->ChessObj) {
        // With -1 in both, GetBoardSlot yields null and a later hide has no cells to touch.
        _tipChessSlot1 = _tipChessSlot2 = -1;
        return false;
    }
    // The resting places are taken before the pulses start. A hint can be broken off in mid-pulse,
    // and HideChessMergeTip needs them to put both items back exactly.
    _tipChessLocalPos1 = first->ChessObj->LocalPosition();
    _tipChessLocalPos2 = second->ChessObj->LocalPosition();
    // Both items lean towards the point halfway between them. With items at x 0 and x 200 the
    // middle is 100, so the first moves out by +10 and the second by -10.
    const Vec3 middle = (first->ChessObj->Position() + second->ChessObj->Position()) * 0.5f;
    _sequenceA.Kill();
    _sequenceB.Kill();
    const auto pulse = [&](const Ref<GameObject>& item, Vec3 home) {
        const Vec3 towards = glm::normalize(middle - item->Position());
        const Vec3 out = home + towards * kPulseStep;
        Tween sequence = Tween::Sequence(item);
        for (int count = 0; count < kPulses; ++count) {
            sequence = sequence.Append(Tween::LocalMove(item, out, kPulseSeconds))
                           .Join(Tween::Scale(item, kPulseScale, kPulseSeconds))
                           .AppendInterval(kPulseRest)
                           .Append(Tween::LocalMove(item, home, kPulseSeconds))
                           .Join(Tween::Scale(item, 1.f, kPulseSeconds));
        }
        // Loops without end; HideChessMergeTip kills the sequence.
        return sequence.AppendInterval(kPulsePause).Loops(-1);
    };
    _sequenceA = pulse(first->ChessObj, _tipChessLocalPos1);
    _sequenceB = pulse(second->ChessObj, _tipChessLocalPos2);
    return true;
}

void ActivityBoardSlotPage::HideChessMergeTip() {
    ActivityBoardSlot* first = GetBoardSlot(_tipChessSlot1);
    ActivityBoardSlot* second = GetBoardSlot(_tipChessSlot2);
    if (!first || !second || !first->ChessObj || !second->ChessObj) {
        return;
    }
    _sequenceA.Kill();
    _sequenceB.Kill();
    for (const auto& [cell, home] : {std::pair(first, _tipChessLocalPos1), std::pair(second, _tipChessLocalPos2)}) {
        // Tweens on the item go first, or a running one would overwrite the position and scale set
        // next.
        Tween::KillOf(cell->ChessObj);
        cell->ChessObj->SetLocalPosition(home);
        cell->ChessObj->SetLocalScale(1.f);
    }
    _tipChessSlot1 = _tipChessSlot2 = -1;
}

bool ActivityBoardSlotPage::ShowCliamRewards() const {
    // Rewards need a free cell to land on, so a full board gets no hint for them. The hint itself
    // is drawn by whoever listens to the event, which is why this method changes no state here.
    if (ReturnEmptySlotId() == -1 || _activityMergeData->RewardsChessList.empty()) {
        return false;
    }
    ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_ActivityMergeShowCliamRewardTip);
    return true;
}

void ActivityBoardSlotPage::HideCliamRewards() const {
    ZDEventCenter::Instance().PostEvent(DataConstant::MergeEvent_ActivityMergeHideCliamRewardTip);
}

ActivityBoardSlotPage::Pair ActivityBoardSlotPage::RandomTwoSameChessSlotId() const {
    // Slots are grouped by item id, normal and locked apart, because a pair needs at least one
    // normal item to be dragged. With one normal item in slot 5 and locked twins in 9 and 12, the
    // count is 3, the first is 5 and the second is 9 or 12. Two locked items alone give no pair.
    std::map<int, std::vector<int>> normal;
    std::map<int, std::vector<int>> locked;
    for (int slot = 0; slot < std::ssize(BoardSlotLists); ++slot) {
        const ActivityBoardSlot& cell = *BoardSlotLists[slot];
        const ActivityChessPtr item = _activityMergeData->GetActivityChessData(slot);
        // Hidden items and those at their top level cannot take part in a merge, so they are not
        // counted.
        if (cell.IsEmpty() || cell.IsHideStatusChess() || !item || item->Type < kLowestHintType || item->IsMaxLevel() ||
            !cell.Chess) {
            continue;
        }
        (item->IsNormal() ? normal : locked)[item->Id].push_back(slot);
    }
    std::vector<int> candidates;
    for (const auto& [id, slots] : normal) {
        if (slots.size() + (locked.contains(id) ? locked.at(id).size() : 0) > 1) {
            candidates.push_back(id);
        }
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    Random& random = Random::Rules();
    const int id = random.Pick(candidates);
    const int first = random.Pick(normal.at(id));
    // The second may be normal or locked, so both groups go into one list; it has at least two
    // slots by the candidate test above.
    std::vector<int> all = normal.at(id);
    if (locked.contains(id)) {
        all.insert(all.end(), locked.at(id).begin(), locked.at(id).end());
    }
    return std::pair(first, OtherThan(first, all, random));
}

ActivityBoardSlotPage::Pair ActivityBoardSlotPage::RandomTwoSameChessSlotIdLock() const {
    std::map<int, std::vector<int>> locked;
    for (int slot = 0; slot < std::ssize(BoardSlotLists); ++slot) {
        const ActivityBoardSlot& cell = *BoardSlotLists[slot];
        const ActivityChessPtr item = _activityMergeData->GetActivityChessData(slot);
        if (cell.IsEmpty() || !cell.IsLockStatusChess() || !item || item->Type < kLowestHintType ||
            item->IsMaxLevel() || !cell.Chess) {
            continue;
        }
        locked[item->Id].push_back(slot);
    }
    const std::vector<int>* lowest = nullptr;
    int lowestLevel = 0;
    for (const auto& [id, slots] : locked) {
        // Items with the same id share a level, so the first slot speaks for the group. A group is
        // created by its first entry and is never empty.
        const int level = _activityMergeData->GetActivityChessData(slots.front())->Level;
        // Takes the lowest level that has two locked items. The comparison is strict and the map
        // is sorted, so on a tie the smaller id stays.
        if (slots.size() >= 2 && (!lowest || level < lowestLevel)) {
            lowest = &slots;
            lowestLevel = level;
        }
    }
    if (!lowest) {
        return std::nullopt;
    }
    Random& random = Random::Rules();
    const int first = random.Pick(*lowest);
    return std::pair(first, OtherThan(first, *lowest, random));
}

// A pair that lies on the top left cell rescues the board like any other.
void ActivityBoardSlotPage::CheckBoardDead() {
    // A free cell means the player can still move something, so only a full board is looked at.
    if (!_isInit || ReturnEmptySlotId() != -1) {
        return;
    }
    Log::Info("CheckBoardDead");
    // Any pair with a normal item in it is a move the player can make, and nothing is unlocked.
    if (RandomTwoSameChessSlotId()) {
        return;
    }
    const Pair pair = RandomTwoSameChessSlotIdLock();
    if (!pair) {
        return;
    }
    ActivityBoardSlot* first = GetBoardSlot(pair->first);
    ActivityBoardSlot* second = GetBoardSlot(pair->second);
    if (first && second && !first->IsEmpty() && !second->IsEmpty()) {
        // One of the two is enough: the unlocked item can be dragged onto its locked twin, and
        // MergeChess accepts a locked target.
        first->UnlcokChess();
        DataManager::SaveMergeData();
    }
}

}  // namespace Game
