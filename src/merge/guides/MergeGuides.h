#pragma once

#include <initializer_list>
#include <optional>

#include "framework/Prelude.h"
#include "home/guides/GuideID.h"
#include "home/guides/MergeGuideCfg.h"

namespace Game {

class BoardSlot;
class MergeGuideLayer;

/// Decides when each of the board's guides runs, and fills in the cells that its steps are about.
/// The main guides run in a fixed chain; each of the others runs once, when the board first gives occasion for it.
class MergeGuides final : public Component {
public:
    static bool IsRunningAnyOf(std::initializer_list<GuideID> ids);
    /// Tells the running guide, if it is one of these, that the player has done as asked.
    static void FinishStepOf(std::initializer_list<GuideID> ids);
    /// The storehouse is opening: a guide that has led to it goes on inside, whichever of its steps on the board was
    /// on show.
    static void HandOverToStorehouse();
    static void OnMerged(const BoardSlot& cell);
    /// Whether the first building, which the town's part of the tutorial has the player repair, is open.
    static bool IsFirstBuildingOpen();
    /// Puts the merge chain where the first building stands: past its unlock once it is open, and back at its unlock
    /// while it is still to open with the gift's guide due (as saves from before the unlock was saved at its end may
    /// hold it) and the building's guide can still show. Saves the user record when it moves.
    static void SettleFirstBuilding();

    /// Starts a guide if it is due, and answers with its first step; else null.
    GuideStepConfig* CheckGuide(GuideID guideID);
    /// Once the scene's opening popups are over.
    void OnInitCheckMergeGuide();
    void OnChessToSlot(int slotId);
    void OnProduceNewChessToSlot(int slotId);
    void OnOrderDelivered();
    void CheckChessInfoGuide();
    void CheckMergeBuildCoinGuide();
    void EndMergeBubbleGuide();
    /// Where a step's drag begins on the board: at the first cell holding the step's item, which becomes its begin
    /// cell. None for a step that names no item, or whose item is not on the board.
    static std::optional<Vec2> GetStartDragPosition(GuideStepConfig& step);

private:
    void CreateLayer(GuideID guideID);
    Ref<GameObject> GetGuideButton(GuideButtonID id) const;
    /// The item on the step's cell, or its button, that the player is asked to act on is still there.
    bool HasStepTarget(const GuideStepConfig& step) const;
    /// The step's target is there, but it can no longer lead anywhere.
    static bool IsStepMoot(const GuideStepConfig& step);
    static Vec2 GetCellPosition(GuideCell cell);
    /// The height of a cell in the guide layer.
    float HeightOf(int slotId) const;
    static bool CouldShowWareHouseGuide();
    static bool CouldShowChessInfoGuide();
    static bool CouldShowEnergyAssistGuide();
    void OnCheckEnergyAssistGuide();
    static bool CouldShowHighEnergyAssistGuide();
    void OnCheckHighEnergyAssistGuide();
    static bool CouldShowMergeWareHouseProductGuide();
    void OnCheckMergeWareHouseProductGuide();
    /// The first cell whose top producer the storehouse can take; -1 when none.
    static int StorableTopProducer();
    void CheckMergeOrderGuide();
    void PointAt(GuideID guideID, int slotId);
    void DragToWareHouse(GuideID guideID, int slotId);

    Ref<MergeGuideLayer> _mergeGuideLayer;
    /// The running guide has stopped the order bar from scrolling.
    bool _orderBarHeld = false;
};

}  // namespace Game
