/*
 * Answers what the home buttons and reward tips ask about the weekly mission: time left, claimable
 * rewards, red points, and where a tip and its arrow sit. Both buttons read the one mission the
 * controller holds, so the button of the other type answers 0 or false. The tips work out their
 * positions from the number of reward rows, shifting tip and arrow in opposite directions to keep
 * the arrow on its box.
 */
#include "events/missions/MissionButtons.h"

#include "events/missions/WeeklyMissionController.h"
#include "events/missions/WeeklyMissionHelper.h"

namespace Game::WeeklyMission {
namespace {

// Each reward row after the first moves the tip up by this much.
constexpr float kRowHeight = 67.2f;

// Null covers both no mission and a mission of the other type, so callers need a single check.
WeeklyMissionData* LiveOf(WeeklyMissionType type) {
    WeeklyMissionData* data = WeeklyMissionController::Instance().Data();
    return data && data->MissionType == type ? data : nullptr;
}

// Arrow heights exist for one and two rows only; any other count gets a default Vec3.
Vec3 ArrowAt(int rows, float oneRow, float twoRows) {
    return rows == 1 ? Vec3(0, oneRow, 0) : rows == 2 ? Vec3(0, twoRows, 0) : Vec3();
}

}  // namespace

int64_t WeeklyMission1Button::GetRemainTime() const {
    const WeeklyMissionData* data = LiveOf(WeeklyMissionType::Type1);
    return data ? data->ShownRemain(data->GetRemainTime()) : 0;
}

// Makes the same type check as LiveOf, but step by step, so that a wrong type and missing gem data
// each leave their own warning. No mission at all is an ordinary state and is not logged.
bool WeeklyMission1Button::IsCanReward() const {
    const WeeklyMissionData* data = WeeklyMissionController::Instance().Data();
    if (!data) {
        return false;
    }
    if (data->MissionType != WeeklyMissionType::Type1) {
        Log::Warning("WeeklyMission1Button MissionType != Type1");
        return false;
    }
    if (!data->GemData) {
        Log::Warning("WeeklyMission1Button GemData is null");
        return false;
    }
    return data->GemData->HasUnclaimedRewards();
}

bool WeeklyMission1Button::IsShowRedTip() const {
    const WeeklyMissionData* data = LiveOf(WeeklyMissionType::Type1);
    // The type and GemData are checked first, so IsCanReward is not reached in the states it warns
    // about. The red point also covers task rewards, which IsCanReward leaves out.
    return data && data->GemData && (data->GemData->HasTaskRewardCanClaim() || IsCanReward());
}

int64_t WeeklyMission2Button::GetRemainTime() const {
    const WeeklyMissionData* data = LiveOf(WeeklyMissionType::Type2);
    return data ? data->ShownRemain(data->GetRemainTime()) : 0;
}

bool WeeklyMission2Button::IsCanReward() const {
    const WeeklyMissionData* data = LiveOf(WeeklyMissionType::Type2);
    // A finished puzzle reports no reward, even if a box still counts as claimable.
    return data && data->PuzzleData && !data->PuzzleData->IsFinish() && data->PuzzleData->HasCanClaimBox();
}

bool WeeklyMission2Button::IsShowRedTip() const {
    const WeeklyMissionData* data = LiveOf(WeeklyMissionType::Type2);
    return data && data->PuzzleData && !data->PuzzleData->IsFinish() &&
           (data->PuzzleData->HasCanClaimTaskReward() || data->PuzzleData->HasCanClaimBox());
}

void UIMission1TipView::Expose(Fields& fields) {
    UIPropTipView::Expose(fields);
    fields("rewardKey", _rewardKey);
}

std::vector<int> UIMission1TipView::GetRewards() const {
    if (_rewardKey.empty()) {
        return {};
    }
    // IsFinal looks for a 5 anywhere in the key, and the final rewards are then fetched without
    // the key. An unknown key yields an empty list.
    const auto rewards =
        IsFinal() ? WeeklyMissionHelper::GetGemFinalRewards() : WeeklyMissionHelper::GetGemRewards(_rewardKey);
    return rewards.value_or(std::vector<int>());
}

UIPropTipType UIMission1TipView::GetTipType() const {
    return IsFinal() ? UIPropTipType::Down : UIPropTipType::Up;
}

Vec3 UIMission1TipView::GetRewardTipPos() const {
    constexpr float kUpY = 83;
    constexpr float kDownY = -200;
    constexpr float kLastCupX = -150;
    const auto rows = static_cast<float>(RowCount() - 1);
    if (IsFinal()) {
        // With two rows the final box's tip sits at -200 + 67.2 = -132.8, and a cup's at 83 + 67.2
        // = 150.2.
        return {0, kDownY + rows * kRowHeight, 0};
    }
    return {_rewardKey == "4" ? kLastCupX : 0, kUpY + rows * kRowHeight, 0};
}

Vec3 UIMission1TipView::GetRewardTipImgPos() const {
    constexpr float kLastCupX = 150;
    if (IsFinal()) {
        return ArrowAt(RowCount(), 93.2f, 159.7f);
    }
    Vec3 arrow = ArrowAt(RowCount(), -92.1f, -159.4f);
    // The tip of cup 4 is moved 150 to the left, so its arrow moves 150 to the right and still
    // points at the cup. Other row counts keep the default arrow.
    if (_rewardKey == "4" && (RowCount() == 1 || RowCount() == 2)) {
        arrow.x = kLastCupX;
    }
    return arrow;
}

void UIMission2TipView::Expose(Fields& fields) {
    UIPropTipView::Expose(fields);
    fields("rewardBoxIndex", _rewardBoxIndex);
}

void UIMission2TipView::OnGiftBtnClick() {
    WeeklyMissionController& controller = WeeklyMissionController::Instance();
    const WeeklyMissionData* data = controller.Data();
    // A claimed box ignores the tap altogether and does not even show its contents.
    if (!data || !data->PuzzleData || data->PuzzleData->IsBoxClaimed(_rewardBoxIndex)) {
        return;
    }
    if (!data->PuzzleData->IsBoxCanClaim(_rewardBoxIndex)) {
        UIPropTipView::OnGiftBtnClick();
        return;
    }
    controller.ClaimPuzzleBoxReward(_rewardBoxIndex);
}

std::vector<int> UIMission2TipView::GetRewards() const {
    return WeeklyMissionHelper::GetPuzzleBoxRewards(_rewardBoxIndex).value_or(std::vector<int>());
}

Vec3 UIMission2TipView::GetRewardTipPos() const {
    constexpr float kY = 115;
    // The outer boxes pull their tip inwards: box 0 by 115, box 2 by -280. GetRewardTipImgPos
    // moves the arrow by the opposite amounts, so change both together.
    const float x = _rewardBoxIndex == 0 ? 115.f : _rewardBoxIndex == 2 ? -280.f : 0.f;
    return {x, kY + static_cast<float>(RowCount() - 1) * kRowHeight, 0};
}

Vec3 UIMission2TipView::GetRewardTipImgPos() const {
    Vec3 arrow = ArrowAt(RowCount(), -92.1f, -159.4f);
    if (RowCount() == 1 || RowCount() == 2) {
        arrow.x = _rewardBoxIndex == 0 ? -115.f : _rewardBoxIndex == 2 ? 280.f : 0.f;
    }
    return arrow;
}

}  // namespace Game::WeeklyMission
