/*
 * Steps the stored energy assist mode through the modes that are open and names the current one
 * for display. The mode lives in MergeData, so the functions here keep no state and read it
 * afresh.
 */
#include "merge/energy/EnergyAssist.h"

#include "framework/runtime/ZDEventCenter.h"
#include "merge/board/BoardFeedback.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeEvents.h"
#include "merge/state/MergeHelper.h"

namespace Game {
namespace {

using enum EnergyAssistType;

// Three calls from Normal give Double, Quadruple and Normal again.
EnergyAssistType Between124(EnergyAssistType mode) {
    return mode == Normal ? Double : mode == Double ? Quadruple : Normal;
}

/// A mode of x4 stays.
EnergyAssistType Between12(EnergyAssistType mode) {
    return mode == Quadruple ? mode : mode == Normal ? Double : Normal;
}

}  // namespace

void EnergyAssist::ChangeAssistType() {
    // The high assist is asked first because its cycle also covers x1 and x2; asked second, x4
    // could not be reached while both are open.
    if (MergeHelper::IsOpenMergeHighEnergyAssist()) {
        ChangeAssistTypeBetween124();
    } else if (MergeHelper::IsOpenMergeEnergyAssist()) {
        ChangeAssistTypeBetween12();
    } else {
        MergeData::Current().Save();
    }
    // Posted after the mode is stored, since listeners such as EnergyAssistButton read it back
    // from MergeData.
    ZDEventCenter::Instance().PostEvent(MergeEvents::kEnergyAssistChange);
}

void EnergyAssist::ChangeAssistTypeBetween124() {
    MergeData& merge = MergeData::Current();
    merge.SetEnergyAssistType(Between124(merge.EnergyAssistType));
    merge.Save();
}

void EnergyAssist::ChangeAssistTypeBetween12() {
    MergeData& merge = MergeData::Current();
    merge.SetEnergyAssistType(Between12(merge.EnergyAssistType));
    merge.Save();
}

const char* EnergyAssist::GetAssistTypeStr() {
    const EnergyAssistType mode = MergeData::Current().EnergyAssistType;
    if (MergeHelper::IsOpenMergeHighEnergyAssist() && mode != Normal) {
        return mode == Double ? "Checkerboard.Energyboostx2" : "Checkerboard.Energyboostx4";
    }
    // With the high assist closed only Double counts as on, so a stored x4 is announced as off.
    const bool isOn = MergeHelper::IsOpenMergeEnergyAssist() && mode == Double;
    return isOn ? "Checkerboard.Energybooston" : "Checkerboard.Energyboostoff";
}

void EnergyAssist::AnnounceAssistType() {
    BoardFeedback::Flights().CreateMergeEnergyAssistTxt(BoardFeedback::Text(GetAssistTypeStr()), {0, 0});
}

}  // namespace Game
