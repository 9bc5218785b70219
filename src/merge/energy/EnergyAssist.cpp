#include "merge/energy/EnergyAssist.h"

#include "framework/runtime/ZDEventCenter.h"
#include "merge/board/BoardFeedback.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeEvents.h"
#include "merge/state/MergeHelper.h"

namespace Game {
namespace {

using enum EnergyAssistType;

EnergyAssistType After(EnergyAssistType mode) {
    if (MergeHelper::IsOpenMergeHighEnergyAssist()) {
        return mode == Normal ? Double : mode == Double ? Quadruple : Normal;
    }
    if (!MergeHelper::IsOpenMergeEnergyAssist() || mode == Quadruple) {
        return mode;
    }
    return mode == Normal ? Double : Normal;
}

}  // namespace

void EnergyAssist::ChangeAssistType() {
    MergeData& merge = MergeData::Current();
    merge.SetEnergyAssistType(After(merge.EnergyAssistType));
    merge.Save();
    ZDEventCenter::Instance().PostEvent(MergeEvents::kEnergyAssistChange);
}

const char* EnergyAssist::GetAssistTypeStr() {
    const EnergyAssistType mode = MergeData::Current().EnergyAssistType;
    if (MergeHelper::IsOpenMergeHighEnergyAssist() && mode != Normal) {
        return mode == Double ? "Checkerboard.Energyboostx2" : "Checkerboard.Energyboostx4";
    }
    const bool isOn = MergeHelper::IsOpenMergeEnergyAssist() && mode == Double;
    return isOn ? "Checkerboard.Energybooston" : "Checkerboard.Energyboostoff";
}

void EnergyAssist::AnnounceAssistType() {
    BoardFeedback::Flights().CreateMergeEnergyAssistTxt(BoardFeedback::Text(GetAssistTypeStr()), {0, 0});
}

}  // namespace Game
