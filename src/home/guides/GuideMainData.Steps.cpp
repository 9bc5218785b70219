/*
 * Builds the step lists of the merge and event guides. Each GuideMainData method writes its steps
 * as chained calls on Step and passes them, with the GuideID they belong to, to Begin. Step adds
 * functions but no fields to GuideStepConfig, so nothing is lost when a list stores it as its
 * base; a field added to Step itself would be cut off there. HuntTour and MissionTour hold the
 * steps that two events or two layouts share.
 */
#include "home/guides/GuideMainData.h"

#include "home/guides/GuideConstant.h"

namespace Game {

namespace {

using enum GuideOpType;
using Button = GuideButtonID;

/// A step, written as a sentence.
struct Step : GuideStepConfig {
    // The button may be left out, since drags, cell clicks and mask steps name none.
    Step(GuideOpType op, std::string text, Button button = Button::None)
        : GuideStepConfig{op, button, std::move(text)} {}

    // Like the functions below, it returns the step itself so that calls can be chained. Each call
    // overwrites its field, so the last one for a field wins.
    Step& At(float x, float y) { return Set(ContentPositon, {x, y}); }
    Step& After(float seconds) { return Set(DelayTime, seconds); }
    Step& Cells(GuideCell begin, GuideCell target) { return Set(BeginCell, begin).Set(TargetCell, target); }
    Step& From(int itemId) { return Set(BeginDragID, itemId); }
    // The opening in the mask and the area that takes the click are separate rectangles. The mask
    // steps of the tours pass {} for the second.
    Step& Hole(Rect hole, Rect clickArea) { return Set(MaskArea, hole).Set(MaskClickArea, clickArea); }
    Step& Advance() { return Set(CanEnterNextGuide, true); }
    // Still and LetThrough switch a flag off, while the other flag functions switch one on.
    Step& Still() { return Set(IsButtonBreath, false); }
    Step& Hand() { return Set(IsShowHand, true); }
    Step& Skippable() { return Set(CanSkip, true); }
    Step& Unannounced() { return Set(IsSkipButtonCallBack, true); }

    Step& LetThrough() { return Set(IsRaycast, false); }
    /// A stop on the tour of a live event, which is never shown twice.
    Step& Tour(float delay = 0) { return After(delay).Advance().Still(); }
    /// An arrow above or below the control, pointing at it.
    Step& Arrow(float y) { return Set(IsShowArrow, true).Set(ArrowOffset, {0, y}).Set(ArrowRotation, y > 0 ? 180 : 0); }

private:
    // Field is deduced from both arguments, so a plain value must have exactly the field's type:
    // an int for a float field would not compile. A braced list such as {x, y} takes no part in
    // the deduction and is converted to the field's type.
    template <class Field>
    Step& Set(Field& field, const Field& value) {
        field = value;
        return *this;
    }
};

// The first step of either hunt, which differs only in its button. The negative offset puts the
// arrow below the control with rotation 0; a positive one, such as 240, gets 180. The chain ends
// in a reference to a temporary, so the step is returned by value.
Step HuntEntry(Button event) {
    return Step(ClickButton, "TownGuide.HuntEvent_1_1", event).Tour(0.4f).Arrow(-300);
}

// The caller supplies the opening step, because the two hunts point out their prizes in different
// ways. It is taken by value and given its tour settings here, so callers need not add them. The
// text keys run on from HuntEvent_1_1 in HuntEntry and HuntEvent_1_2 in the caller. The closing
// drag waits longest, 1.5 seconds, and goes from cell {7, 2} to {7, 1}.
std::deque<GuideStepConfig> HuntTour(Step first, Button second, Button third) {
    return {
        first.Tour(0.4f),
        Step(AnyClick, "TownGuide.HuntEvent_1_3", second).At(0, 500).Tour(0.4f),
        Step(ClickButton, "TownGuide.HuntEvent_1_4", third).Tour(0.4f),
        Step(DragToTarget, "TownGuide.HuntEvent_1_5").After(1.5f).Cells({7, 2}, {7, 1}).Advance().LetThrough(),
    };
}

/// The tasks, then the stages and then what they pay. A hole is given by its centre, as the layer places it.
std::deque<GuideStepConfig> MissionTour(int form, Rect stages, Rect rewards) {
    // The form and the step stand side by side in the key: form 1, step 2 gives
    // "MissionText.Guide12".
    const auto text = [form](int step) { return fmt::format("MissionText.Guide{}{}", form, step); };
    return {
        Step(AnyClick, text(1), Button::WeeklyMission_Step1).At(0, 237).Tour(0.4f),
        Step(MaskAnyClick, text(2)).At(0, -150).Hole(stages, {}).Tour(0.4f),
        Step(MaskAnyClick, text(3)).At(0, -150).Hole(rewards, {}).Tour(0.4f),
    };
}

}  // namespace

MergeGuideCfgPtr GuideMainData::GetMergeGuideCfg() {
    return Begin(GuideID::OpenMerge, {Step(ClickButton, "TownGuide.Task_1_1", Button::HomeMerge).Arrow(240)});
}

// The drags form a chain in which each starts where the last one ended: {5, 3} to {6, 3}, {6, 3}
// to {4, 3}, {4, 3} to {6, 4}. Changing one target therefore means changing the next start, and
// the steps cannot be reordered. The click that follows names {6, 4}, the end of the last drag, as
// its target.
MergeGuideCfgPtr GuideMainData::MergeGuideFirstMerge() {
    return Begin(GuideID::FirstMerge,
                 {
                     Step(DragToTarget, "TownGuide.Task_1_2").At(0, -710).After(0.4f).Cells({5, 3}, {6, 3}).Advance(),
                     Step(DragToTarget, "TownGuide.Task_1_3").At(0, -710).After(0.4f).Cells({6, 3}, {4, 3}),
                     Step(DragToTarget, "TownGuide.Task_1_4").At(0, -710).After(0.4f).Cells({4, 3}, {6, 4}),
                     Step(CellClick, "TownGuide.Task_1_5").At(0, -710).After(0.4f).Cells({5, 3}, {6, 4}).Hand(),
                 });
}

// Carries on from the board that MergeGuideFirstMerge leaves: the drag starts at {5, 3}, the begin
// cell of that guide's last step, and the closing click names the same target, {6, 4}. Cells
// changed in one guide must be checked against the other.
MergeGuideCfgPtr GuideMainData::MergeGuideMergeOrder() {
    return Begin(GuideID::MergeOrder,
                 {
                     Step(DragToTarget, "TownGuide.Task_1_6").At(0, -710).After(0.4f).Cells({5, 3}, {6, 3}).Advance(),
                     Step(ClickButton, "TownGuide.Task_1_7", Button::OrderFinish).Advance().Still(),
                     Step(CellClick, "TownGuide.Task_1_8").At(0, 200).After(0.4f).Cells({4, 2}, {6, 4}).Hand(),
                 });
}

// Uses the same text key and button as the middle step of MergeGuideMergeOrder, so a new wording
// shows up in both. This one waits 0.4 seconds and leaves the button's breathing as it is.
MergeGuideCfgPtr GuideMainData::MergeGuideFinishOrder() {
    return Begin(GuideID::FinishOrder, {Step(ClickButton, "TownGuide.Task_1_7", Button::OrderFinish).After(0.4f)});
}

MergeGuideCfgPtr GuideMainData::MergeGuideBackHome() {
    return Begin(GuideID::MergeBackHome,
                 {Step(ClickButton, "TownGuide.Task_1_9", Button::MergeBackBtn).After(0.4f).Arrow(200)});
}

MergeGuideCfgPtr GuideMainData::GetMergeMapGuideCfg() {
    return Begin(GuideID::OpenMergeMap, {Step(ClickButton, "TownGuide.Task_1_10", Button::HomeMergeMap).Arrow(220)});
}

// The hole and its click area are both 205 by 235, but the second is placed 100 less on each axis:
// {0, 277} against {-100, 177}. If the hole moves, both rectangles have to move by the same
// amount.
MergeGuideCfgPtr GuideMainData::MergeGuideUnlockView() {
    return Begin(GuideID::UnlockBuild,
                 {
                     Step(AreaClick, "TownGuide.Task_1_11")
                         .At(0, -300)
                         .Hole(Rect::FromSize({0, 277}, {205, 235}), Rect::FromSize({-100, 177}, {205, 235})),
                     Step(ClickButton, "TownGuide.Task_1_12", Button::BuildUnlock)
                         .At(0, -500)
                         .After(0.4f)
                         .Advance()
                         .Hand()
                         .Arrow(160),
                     // Above the building, which has just been opened up.
                     Step(ClickButton, "TownGuide.Task_1_13", Button::TownMergeBegin).At(0, 480).After(1).Arrow(220),
                 });
}

// Its first step is the only one in these lists that sets CanSkip. The drag names the item,
// 200103, as well as its cells {4, 3} and {7, 4}, so a change of that item has to be made in
// GuideConstant.
MergeGuideCfgPtr GuideMainData::MergeClaimReward() {
    return Begin(GuideID::MergeClaimReward, {
                                                Step(ClickButton, "TownGuide.Task_1_14", Button::MergeClaimReward)
                                                    .After(0.4f)
                                                    .Advance()
                                                    .Still()
                                                    .Skippable(),
                                                Step(DragToTarget, "TownGuide.Task_1_15")
                                                    .At(0, 300)
                                                    .After(0.4f)
                                                    .Cells({4, 3}, {7, 4})
                                                    .From(GuideConstant::MergeClaimRewardChessID),
                                            });
}

// The drag names no cells, unlike those of the first merge guides, so this list alone does not say
// what is dragged where.
MergeGuideCfgPtr GuideMainData::MergeGuideWareHouse() {
    return Begin(GuideID::MergeWareHouse,
                 {
                     Step(DragToTarget, "TownGuide.Storehouse_1_1").After(0.4f).Advance(),
                     Step(ClickButton, "TownGuide.Storehouse_1_2", Button::MergeWareHouse).At(0, -500).Arrow(200),
                 });
}

// The second half of the warehouse guide, with the text that follows the two above. It shares
// their GuideID, so a finished mark in GuideData cannot tell the halves apart.
MergeGuideCfgPtr GuideMainData::MergeGuideWareHouseInAlert() {
    return Begin(GuideID::MergeWareHouse,
                 {Step(ClickButton, "TownGuide.Storehouse_1_3", Button::MergeWareHouse).Advance().Arrow(200)});
}

// The arrow sits below the button, at -200, while the text is placed at 500.
MergeGuideCfgPtr GuideMainData::MergeGuideShop() {
    return Begin(
        GuideID::MergeShop,
        {Step(ClickButton, "TownGuide.Store_1_1", Button::MergeShop).At(0, 500).After(0.4f).Advance().Arrow(-200)});
}

// As in the warehouse guide, the board step names no cell and the second step points at the
// MergeWareHouse button.
MergeGuideCfgPtr GuideMainData::MergeBuildMaterial() {
    return Begin(GuideID::MergeBuildMaterial,
                 {
                     Step(CellClick, "TownGuide.BuildMaterial_1_1").At(0, 700).After(0.4f).Advance().Hand(),
                     Step(ClickButton, "TownGuide.BuildMaterial_1_2", Button::MergeWareHouse).At(0, -500).Arrow(200),
                 });
}

// Continues MergeBuildMaterial under the same id. It takes any click, so its button marks what is
// shown and not what must be pressed.
MergeGuideCfgPtr GuideMainData::MergeGuideBuildMaterialInAlert() {
    return Begin(GuideID::MergeBuildMaterial,
                 {Step(AnyClick, "TownGuide.BuildMaterial_1_3", Button::MergeMaterial).At(0, -300).Advance().Still()});
}

MergeGuideCfgPtr GuideMainData::MergeGuideBubble() {
    return Begin(GuideID::MergeBubble, {
                                           Step(CellClick, "TownGuide.Bubble_1_1").After(0.4f).Advance().Hand(),
                                           Step(AnyClick, "TownGuide.Bubble_1_2", Button::MergeBubble).Still(),
                                       });
}

// The second step waits only 0.1 seconds, against 0.4 for the drag before it. Neither step names
// its cells.
MergeGuideCfgPtr GuideMainData::MergeGuideBuildCoin() {
    return Begin(GuideID::MergeBuildCoin,
                 {
                     Step(DragToTarget, "TownGuide.CashMerge_1_1").At(0, 700).After(0.4f).Advance(),
                     Step(CellClick, "TownGuide.CashMerge_1_2").At(0, 700).After(0.1f).Hand(),
                 });
}

MergeGuideCfgPtr GuideMainData::MergeGuideChessInfo() {
    return Begin(
        GuideID::MergeChessInfo,
        {Step(ClickButton, "TownGuide.Information_1_1", Button::MergeChessInfo).After(0.4f).Advance().Still()});
}

MergeGuideCfgPtr GuideMainData::MergeGuideEnergyAssist() {
    return Begin(GuideID::MergeEnergyAssist, {Step(ClickButton, "TownGuide.Energyboost_1_1", Button::EnergyAssist)
                                                  .At(0, 500)
                                                  .After(0.4f)
                                                  .Advance()
                                                  .Still()});
}

// Has the same id and button as MergeGuideEnergyAssist; the text key and its place, -850 instead
// of 500, are what set the two apart.
MergeGuideCfgPtr GuideMainData::MergeGuideEnergyAssistInAlert() {
    return Begin(GuideID::MergeEnergyAssist, {Step(ClickButton, "TownGuide.Energyboost_1_2", Button::EnergyAssist)
                                                  .At(0, -850)
                                                  .After(0.4f)
                                                  .Advance()
                                                  .Still()});
}

// Both steps concern one button: the first goes on at any click and sets IsSkipButtonCallBack, the
// second needs the button itself. No other step in these lists sets that flag.
MergeGuideCfgPtr GuideMainData::MergeGuideHighEnergyAssist() {
    return Begin(GuideID::MergeHighEnergyAssist,
                 {
                     Step(AnyClick, "TownGuide.Energyboost_2_1", Button::EnergyAssist)
                         .At(0, 500)
                         .After(0.4f)
                         .Advance()
                         .Unannounced(),
                     Step(ClickButton, "TownGuide.Energyboost_2_2", Button::EnergyAssist).At(0, 500),
                 });
}

MergeGuideCfgPtr GuideMainData::MergeGuideWareHouseProduct() {
    return Begin(GuideID::MergeWareHouse_Product,
                 {
                     Step(DragToTarget, "TownGuide.MotherPiece_1_1").After(0.4f).Advance(),
                     Step(ClickButton, "TownGuide.MotherPiece_1_2", Button::MergeWareHouse).At(0, -500).Arrow(200),
                 });
}

// Follows MergeGuideWareHouseProduct under the same id, with text keys 3 and 4 after its 1 and 2.
// The closing step has a button id of its own, MergeWareHouse_Close.
MergeGuideCfgPtr GuideMainData::MergeGuideWareHouseProductInAlert() {
    return Begin(
        GuideID::MergeWareHouse_Product,
        {
            Step(ClickButton, "TownGuide.MotherPiece_1_3", Button::MergeWareHouse_Product).Advance().Arrow(200),
            Step(ClickButton, "TownGuide.MotherPiece_1_4", Button::MergeWareHouse_Close).At(0, -500).Arrow(200),
        });
}

MergeGuideCfgPtr GuideMainData::GetMergeGalleryGuideCfg() {
    return Begin(
        GuideID::MergeGallery,
        {Step(ClickButton, "TownGuide.Illustrations_1", Button::MergeGallery).After(0.4f).Advance().Arrow(240)});
}

// Shares its id and button with GetMergeGalleryGuideCfg, but any click ends it and no arrow is
// drawn.
MergeGuideCfgPtr GuideMainData::GetMergeGalleryGuideInAlertCfg() {
    return Begin(GuideID::MergeGallery,
                 {Step(AnyClick, "TownGuide.Illustrations_2", Button::MergeGallery).At(0, -100).After(0.4f).Advance()});
}

// Takes a click on a cell without naming one, as MergeGuideStone does.
MergeGuideCfgPtr GuideMainData::MergeGuideScissors() {
    return Begin(GuideID::MergeScissors, {Step(CellAnyClick, "TownGuide.Scissors").At(0, 700).After(0.4f).Advance()});
}

MergeGuideCfgPtr GuideMainData::MergeGuideStone() {
    return Begin(GuideID::MergeStone, {Step(CellAnyClick, "TownGuide.FireOpal").At(0, 700).After(0.4f).Advance()});
}

MergeGuideCfgPtr GuideMainData::MergeGuideSailing() {
    return Begin(GuideID::MergeSailing, {HuntEntry(Button::MergeSailing)});
}

// Has an id of its own, unlike the second half of the warehouse guide, so the entry and the tour
// can be marked finished separately.
MergeGuideCfgPtr GuideMainData::MergeGuideSailingInAlert() {
    // Given by its centre: 990 by 150 around {0, 352} covers x from -495 to 495 and y from 277 to
    // 427.
    const Rect prizes = Rect::FromSize({0, 352}, {990, 150});
    return Begin(GuideID::MergeSailingInAlert, HuntTour(Step(MaskAnyClick, "TownGuide.HuntEvent_1_2").Hole(prizes, {}),
                                                        Button::MergeSailing_2, Button::MergeSailing_3));
}

MergeGuideCfgPtr GuideMainData::MergeGuideMushroom() {
    return Begin(GuideID::MergeMushroom, {HuntEntry(Button::MergeMushroom)});
}

// Opens on a control, MergeMushroom_1, where the sailing tour cuts a hole in the mask; the other
// three steps are the shared ones.
MergeGuideCfgPtr GuideMainData::MergeGuideMushroomInAlert() {
    return Begin(GuideID::MergeMushroomInAlert,
                 HuntTour(Step(AnyClick, "TownGuide.HuntEvent_1_2", Button::MergeMushroom_1).At(0, 100),
                          Button::MergeMushroom_2, Button::MergeMushroom_3));
}

MergeGuideCfgPtr GuideMainData::MergeGuideDessert() {
    return Begin(GuideID::MergeDessert,
                 {
                     Step(ClickButton, "TownGuide.MergeDessertGuide1", Button::MergeDessert_1).At(0, 300).Tour(),
                     Step(ClickButton, "TownGuide.MergeDessertGuide2", Button::MergeDessert_2).At(0, 300).Tour(),
                     Step(AnyClick, "TownGuide.MergeDessertGuide3", Button::MergeDessert_3).Tour(),
                     Step(ClickButton, "TownGuide.MergeDessertGuide4", Button::MergeDessert_4).At(0, 500).Tour(0.4f),
                 });
}

MergeGuideCfgPtr GuideMainData::MergeGuideHambuergerStart() {
    return Begin(GuideID::MergeHamburger_Start,
                 {
                     Step(AnyClick, "TownGuide.HamburgerGuide1", Button::MergeHamburger_Start_1).At(0, 300).Tour(),
                     Step(ClickButton, "TownGuide.HamburgerGuide2", Button::MergeHamburger_Start_2).At(0, 300).Tour(),
                 });
}

// Its text keys go on from 3, after the two of MergeGuideHambuergerStart, though each part has its
// own id and can be finished alone.
MergeGuideCfgPtr GuideMainData::MergeGuideHamburgerMain() {
    return Begin(GuideID::MergeHamburger_Main,
                 {
                     Step(AnyClick, "TownGuide.HamburgerGuide3", Button::MergeHamburger_Main_1).Tour(),
                     Step(AnyClick, "TownGuide.HamburgerGuide4", Button::MergeHamburger_Main_2).At(0, 300).Tour(),
                     Step(AnyClick, "TownGuide.HamburgerGuide5", Button::MergeHamburger_Main_3).Tour(),
                 });
}

// The first number selects the texts and must match the layout the rectangles were measured on.
// Here the stages are centred at y 580 and the rewards at 320.
MergeGuideCfgPtr GuideMainData::WeeklyMission1GuideConfig() {
    return Begin(GuideID::WeeklyMission,
                 MissionTour(1, Rect::FromSize({0, 580}, {900, 120}), Rect::FromSize({0, 320}, {940, 340})));
}

// In this layout the two areas change places, with the stages at y 250 and the rewards at 470. It
// shares the WeeklyMission id with the first form, so finishing either one marks both.
MergeGuideCfgPtr GuideMainData::WeeklyMission2GuideConfig() {
    return Begin(GuideID::WeeklyMission,
                 MissionTour(2, Rect::FromSize({0, 250}, {920, 120}), Rect::FromSize({0, 470}, {940, 350})));
}

// A tour of a single stop, which any click ends.
MergeGuideCfgPtr GuideMainData::MergeGuideAirDrop() {
    return Begin(GuideID::MergeAirDrop,
                 {Step(AnyClick, "TownGuide.AirDrop1", Button::MergeAirDrop).At(0, 500).Tour(0.4f)});
}

}  // namespace Game
