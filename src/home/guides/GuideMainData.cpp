/*
 * Keeps a main guide id in the current user's data, and a running merge guide in memory as a queue
 * of steps. The board queries read the front step through CurrentStep and allow everything when
 * there is none.
 */
#include "home/guides/GuideMainData.h"

#include "app/data/DataManager.h"
#include "app/data/UserData.h"

namespace Game {

bool GuideMainData::HasGuide(GuideID id) {
    return DataManager::CurrentUser().MainGuideId == ToInt(id);
}

void GuideMainData::NextGuide() {
    // Level is the last id that advances, so the value stops one past it and further calls neither
    // change nor save it.
    if (const int id = DataManager::CurrentUser().MainGuideId; id <= ToInt(GuideID::Level)) {
        SetGuideId(static_cast<GuideID>(id + 1));
    }
}

void GuideMainData::SetGuideId(GuideID id) {
    DataManager::CurrentUser().MainGuideId = ToInt(id);
    DataManager::SaveUserData();
}

void GuideMainData::StartGuide() {
    DataManager::CurrentUser().MainGuideId = ToInt(GuideID::PlotOpen);
}

const GuideStepConfig* GuideMainData::CurrentStep() const {
    // The pointer reaches into the running guide's deque, so it is good only until that step is
    // popped or the guide is released.
    return _running && !_running->Steps.empty() ? &_running->Steps.front() : nullptr;
}

bool GuideMainData::IsGuideTargetButton(GuideButtonID id) const {
    return CurrentStep() && CurrentStep()->ButtonID == id;
}

bool GuideMainData::CanDragCell(int slot) const {
    const GuideStepConfig* step = CurrentStep();
    if (step && step->OpType == GuideOpType::DragToTarget) {
        return slot == step->BeginCell.Slot();
    }
    // A click step forbids dragging altogether; other kinds leave the cell free.
    return !step || step->OpType != GuideOpType::CellClick;
}

bool GuideMainData::CanClickCell(int slot) const {
    const GuideStepConfig* step = CurrentStep();
    return !step || (step->OpType == GuideOpType::CellClick && slot == step->TargetCell.Slot());
}

bool GuideMainData::IsDragTargetCell(int slot, int columns) const {
    const GuideStepConfig* step = CurrentStep();
    return !step || step->OpType != GuideOpType::DragToTarget || slot == step->TargetCell.Slot(columns);
}

void GuideMainData::StartDragCell(int slot) const {
    if (HasMergeGuide()) {
        OnBeginDrage.Run(slot);
    }
}

MergeGuideCfgPtr GuideMainData::Begin(GuideID id, std::deque<GuideStepConfig> steps) {
    return _running = std::make_shared<MergeGuideCfg>(MergeGuideCfg{id, std::move(steps)});
}

}  // namespace Game
