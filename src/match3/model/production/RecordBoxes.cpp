/*
 * Lets boxes launch records three at a time and charges them to one counter that the boxes share.
 * The charge is made at launch and not at landing, so the other boxes know at once when no more
 * are wanted. Init reads the counter's start from Play().Goals, which must hold the level's goal
 * by then.
 */
#include "match3/model/production/RecordBoxes.h"

#include "app/data/DataConstant.h"
#include "app/util/LogHelp.h"
#include "framework/runtime/ZDEventCenter.h"
#include "match3/model/production/Production.h"
#include "match3/view/board/TilePageLayer.h"
#include "match3/view/producers/ElementRecordBoxNode.h"

namespace Game {

void RecordBoxes::Init() {
    Handle(ElementType::RecordBox, &RecordBoxes::ClearRecordBox);
    _emitterManager.InitGoalTypeCount(Play().Goals);
}

void RecordBoxes::ClearRecordBox(const Ref<ElementRecordBoxNode>& box) {
    if (_emitterManager.IsFinish(GoalType::Record)) {
        Clearing().Release(box);
        return;
    }
    Clearing().ClearLayered(box, {.OnHit = Bind(this, [this, box] { CreateRecord3(*box); }),
                                  .OnFinish = Bind(this, [this, box] { Clearing().RepairElementAt(box->Cell()); })});
}

void RecordBoxes::CreateRecord3(const ElementRecordBoxNode& box) {
    constexpr int kRecords = 3;
    constexpr float kCloseDelay = 0.9f;
    // Another box may have met the goal since ClearRecordBox looked. This return also keeps the
    // announcements below from going out a second time.
    if (_emitterManager.IsFinish(GoalType::Record)) {
        return;
    }
    auto& production = Board().Family<Production>();
    const Production::Cells cells = production.GetIdleTilePos(kRecords);
    // Nothing is subtracted here, so the records remain due and a later hit can try again.
    if (cells.empty()) {
        LogHelp::Debug("CreateRecord3: 空喷!!!!!");
        return;
    }
    production.Produce(box, cells, MatchStatus::Borning);
    const int launched = static_cast<int>(cells.size());
    // The counter may fall below zero: a goal of 7 goes to 4, 1 and -2, and the third launch
    // finishes it.
    _emitterManager.CreateFinish(GoalType::Record, launched);
    if (_emitterManager.IsFinish(GoalType::Record)) {
        Announce(DataConstant::GameEvent_EmitterFinish, &ElementRecordBoxNode::OnEmitterFinish);
        After(kCloseDelay,
              [this] { Announce(DataConstant::GameEvent_EmitterClose, &ElementRecordBoxNode::OnEmitterClose); });
    }
    if (launched != kRecords) {
        LogHelp::Error(fmt::format("CreateRecord3: 完成数量不一致 {} {}", launched, kRecords));
    }
}

void RecordBoxes::Announce(const char* event, void (ElementRecordBoxNode::*reaction)()) const {
    for (const Ref<ElementNode>& node : Elements().ElementNodes()) {
        if (const Ref<ElementRecordBoxNode> box = node.As<ElementRecordBoxNode>()) {
            std::invoke(reaction, *box);
        }
    }
    ZDEventCenter::Instance().PostEvent(event, GoalType::Record, 0);
}

}  // namespace Game
