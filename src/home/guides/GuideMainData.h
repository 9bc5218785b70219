#pragma once

#include "framework/runtime/Singleton.h"
#include "home/guides/MergeGuideCfg.h"

namespace Game {

/// The state of the tutorials: the saved step of the main guide, and the merge guide that is running, if any.
class GuideMainData : public Singleton<GuideMainData> {
public:
    /// An overlay is pointing at a control.
    bool IsHaveGuide = false;

    // The guide layer listens to these.
    Event<GuideID> OnGuideFinished;
    Event<> OnGuideHide;
    Event<int> OnBeginDrage;

    // The main guide. Moving it saves, but for `StartGuide`.
    static bool HasGuide(GuideID id);
    static void NextGuide();
    static void SetGuideId(GuideID id);
    static void StartGuide();

    const MergeGuideCfgPtr& RunningGuide() const { return _running; }
    const GuideStepConfig* CurrentStep() const;
    bool HasMergeGuide() const { return _running != nullptr; }
    bool HasMergeGuide(GuideID id) const { return _running && _running->ID == id; }
    bool IsGuideTargetButton(GuideButtonID id) const;

    // What the current step allows on the board; without one, everything.
    bool CanDragCell(int slot) const;
    bool CanClickCell(int slot) const;
    bool IsDragTargetCell(int slot, int columns = GuideCell::kBoardColumns) const;

    void StartDragCell(int slot) const;
    /// The player has done what the current step asks.
    void GuideFinish(GuideID id) const { OnGuideFinished.Run(id); }
    void HideGuide() const { OnGuideHide.Run(); }
    void EndGuide() { _running = nullptr; }

    /// Makes these steps the running guide, in place of any other.
    MergeGuideCfgPtr Begin(GuideID id, std::deque<GuideStepConfig> steps);

    // Each of these begins one guide.
    MergeGuideCfgPtr GetMergeGuideCfg();
    MergeGuideCfgPtr MergeGuideFirstMerge();
    MergeGuideCfgPtr MergeGuideMergeOrder();
    MergeGuideCfgPtr MergeGuideFinishOrder();
    MergeGuideCfgPtr MergeGuideBackHome();
    MergeGuideCfgPtr GetMergeMapGuideCfg();
    MergeGuideCfgPtr MergeGuideUnlockView();
    MergeGuideCfgPtr MergeClaimReward();
    MergeGuideCfgPtr MergeGuideWareHouse();
    MergeGuideCfgPtr MergeGuideWareHouseInAlert();
    MergeGuideCfgPtr MergeGuideShop();
    MergeGuideCfgPtr MergeBuildMaterial();
    MergeGuideCfgPtr MergeGuideBuildMaterialInAlert();
    MergeGuideCfgPtr MergeGuideBubble();
    MergeGuideCfgPtr MergeGuideBuildCoin();
    MergeGuideCfgPtr MergeGuideChessInfo();
    MergeGuideCfgPtr MergeGuideEnergyAssist();
    MergeGuideCfgPtr MergeGuideEnergyAssistInAlert();
    MergeGuideCfgPtr MergeGuideHighEnergyAssist();
    MergeGuideCfgPtr MergeGuideWareHouseProduct();
    MergeGuideCfgPtr MergeGuideWareHouseProductInAlert();
    MergeGuideCfgPtr GetMergeGalleryGuideCfg();
    MergeGuideCfgPtr GetMergeGalleryGuideInAlertCfg();
    MergeGuideCfgPtr MergeGuideScissors();
    MergeGuideCfgPtr MergeGuideStone();
    MergeGuideCfgPtr MergeGuideSailing();
    MergeGuideCfgPtr MergeGuideSailingInAlert();
    MergeGuideCfgPtr MergeGuideMushroom();
    MergeGuideCfgPtr MergeGuideMushroomInAlert();
    MergeGuideCfgPtr MergeGuideDessert();
    MergeGuideCfgPtr MergeGuideHambuergerStart();
    MergeGuideCfgPtr MergeGuideHamburgerMain();
    MergeGuideCfgPtr WeeklyMission1GuideConfig();
    MergeGuideCfgPtr WeeklyMission2GuideConfig();
    MergeGuideCfgPtr MergeGuideAirDrop();

private:
    MergeGuideCfgPtr _running;
};

}  // namespace Game
