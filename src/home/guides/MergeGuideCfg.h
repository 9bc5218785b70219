#pragma once

#include <deque>

#include "framework/Prelude.h"
#include "home/guides/GuideID.h"

namespace Game {

/// What a step asks of the player. The "Any" kinds end with any touch; the others when their feature says so.
enum class GuideOpType { AnyClick, ClickButton, AreaClick, DragToTarget, CellClick, CellAnyClick, MaskAnyClick };

/// The controls that a step can lift above the shadow. Whoever starts a guide says which object each one is.
enum class GuideButtonID {
    None,
    HomeMerge,
    HomeMergeMap,
    BuildUnlock,
    TownMergeBegin,
    OrderFinish,
    MergeBackBtn,
    MergeClaimReward,
    MergeWareHouse,
    MergeShop,
    MergeMaterial,
    MergeBubble,
    MergeChessInfo,
    EnergyAssist,
    MergeSailing,
    MergeSailing_1,
    MergeSailing_2,
    MergeSailing_3,
    MergeWareHouse_Close,
    MergeWareHouse_Product,
    MergeGallery,
    MergeDessert_1,
    MergeDessert_2,
    MergeDessert_3,
    MergeDessert_4,
    MergeHamburger_Start_1,
    MergeHamburger_Start_2,
    MergeHamburger_Main_1,
    MergeHamburger_Main_2,
    MergeHamburger_Main_3,
    MergeMushroom,
    MergeMushroom_1,
    MergeMushroom_2,
    MergeMushroom_3,
    WeeklyMission_Step1,
    WeeklyMission_Step2,
    WeeklyMission_Step3,
    MergeAirDrop
};

struct GuideCell {
    static constexpr int kBoardColumns = 7;

    int Row = 0;
    int Col = 0;

    static GuideCell OfSlot(int slot) { return {slot / kBoardColumns, slot % kBoardColumns}; }
    int Slot(int columns = kBoardColumns) const { return Row * columns + Col; }
    bool operator==(const GuideCell&) const = default;
};

/// One step of a guide. Places are in the guide layer's own space.
struct GuideStepConfig {
    GuideOpType OpType = GuideOpType::AnyClick;
    GuideButtonID ButtonID = GuideButtonID::None;
    /// The key of the explanation.
    std::string GuideContent;
    Vec2 ContentPositon{};
    /// The pause before the step shows, unless it is the first.
    float DelayTime = 0;
    GuideCell BeginCell;
    GuideCell TargetCell;

    /// Saves the guide as done as soon as this step shows.
    bool CanEnterNextGuide = false;
    bool IsButtonBreath = true;
    bool IsShowHand = false;
    bool CanSkip = false;
    bool IsShowArrow = false;
    Vec2 ArrowOffset{};
    /// In degrees; 180 points down.
    int ArrowRotation = 0;
    /// The hole in the shadow, and where touches pass through it.
    Rect MaskArea;
    Rect MaskClickArea;

    /// When set, the drag begins at the first cell that holds this item.
    int BeginDragID = 0;
    /// The starting feature is not told when the control is lifted or released.
    bool IsSkipButtonCallBack = false;
    /// Whether the shadow catches touches.
    bool IsRaycast = true;
};

/// A running guide.
struct MergeGuideCfg {
    GuideID ID = GuideID::None;
    /// What is left of it, the current step first.
    std::deque<GuideStepConfig> Steps;
};

using MergeGuideCfgPtr = std::shared_ptr<MergeGuideCfg>;

}  // namespace Game
