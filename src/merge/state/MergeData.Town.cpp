/*
 * Follows the building tasks and the build materials lying about as items. BuildTaskDic records
 * the finished tasks of each building; GetBuildProgress weighs the next open task against the bag,
 * and ReadyBuildings collects the buildings that reach 100 for the queries after it. BuildObjDic
 * keeps a total per material type, counted in level 1 pieces. The Save and Delete methods move
 * those totals as items come and go, and GetRandomBuildObjId reads them to choose what a box
 * yields.
 */
#include "merge/state/MergeData.h"

#include "app/data/DataManager.h"
#include "economy/wallet/BagData.h"
#include "framework/runtime/ZDEventCenter.h"
#include "merge/config/ChessConf.h"
#include "merge/config/Lists.h"
#include "merge/config/MergeBuildingTaskConf.h"
#include "merge/config/MergeConstant.h"
#include "merge/state/MergeEvents.h"
#include "merge/state/MergeHelper.h"

namespace Game {
namespace {

constexpr int kComplete = 100;

// Each level is worth two of the one below: level 1 counts 1, level 4 counts 8. The clamp holds
// the shift to 29 at most, which fits an int.
int UnitsOf(int level) {
    return 1 << (std::clamp(level, 1, 30) - 1);
}

bool IsMaterial(const ChessBaseData& item) {
    return MergeHelper::IsBuildMaterial(item.Type) && item.Level > 0;
}

// Never more than 1. Testing held against needed first also covers a need of 0, which would
// otherwise be a division by zero.
float Share(int held, int needed) {
    return held >= needed ? 1 : static_cast<float>(held) / static_cast<float>(needed);
}

}  // namespace

void MergeData::InitBuildTaskData() {
    if (BuildTaskDic.empty()) {
        BuildTaskDic.emplace(1, {});
        Save();
    }
    InitRolePool();
}

void MergeData::FinishBuildTask(int buildingId, int taskId) {
    BuildTaskDic[buildingId].FinishBuildTask(taskId);
    ZDEventCenter::Instance().PostEvent(MergeEvents::kTaskCompleted);
}

// Tasks are tried in the table's order for the building's present level. -1 means that none is
// open at this level, which does not yet mean that the building is finished.
int MergeData::GetCurLastBuildTask(int buildId) const {
    const BuildingTaskData building = BuildTaskDic.Get(buildId);
    for (const int task : MergeBuildingTaskConf::Get().GetTaskLists(buildId, building.BuildLevel)) {
        if (!building.IsFinishThisTask(task)) {
            return task;
        }
    }
    return -1;
}

int MergeData::GetBuildProgress(int buildId) const {
    const int task = GetCurLastBuildTask(buildId);
    if (task == -1) {
        if (IsFinishAllBuildTask(buildId)) {
            return kComplete;
        }
        Log::Info("Error Progress!!");
        return -1;
    }
    int goldNeeded = 0;
    int materialsNeeded = 0;
    int materialsHeld = 0;
    const Ids& price = MergeBuildingTaskConf::Get().GetRequirement(task);
    // The price is a flat list of pairs, a prop followed by its amount. The i + 1 test leaves out
    // a last entry without a partner.
    for (size_t i = 0; i + 1 < price.size(); i += 2) {
        const auto prop = static_cast<PropID>(price[i]);
        if (prop == PropID::BuildGold) {
            goldNeeded += price[i + 1];
        } else {
            materialsNeeded += price[i + 1];
            // Capped for each material, so a surplus of one cannot stand in for another: needing 2
            // and 2 while holding 5 and 0 counts as 2 of 4.
            materialsHeld += std::min(price[i + 1], DataManager::GetBagData().GetPropCount(prop));
        }
    }
    // The materials together weigh one point, just enough to hold back the last.
    const float gold = Share(DataManager::GetBagData().GetPropCount(PropID::BuildGold), goldNeeded);
    // The cast cuts off the fraction. All the gold with half the materials gives 0.5 + 99, shown
    // as 99; half the gold with all the materials gives 1 + 49.5, shown as 50.
    return static_cast<int>(materialsNeeded == 0 ? gold * kComplete
                                                 : Share(materialsHeld, materialsNeeded) + gold * (kComplete - 1));
}

// Finished buildings also report 100, so they are ruled out first. The ids go in ascending order,
// which is why the queries below can take the front as the smallest and the back as the largest.
MergeData::Ids MergeData::ReadyBuildings() const {
    Ids ready;
    for (int id = 1; id <= std::min(MaxBuildID, MergeConstant::MaxBuildID); ++id) {
        if (!IsFinishAllBuildTask(id) && GetBuildProgress(id) == kComplete) {
            ready.push_back(id);
        }
    }
    return ready;
}

int MergeData::HaveBuildTask100ProNum() const {
    return BuildTaskDic.empty() ? 0 : Lists::Count(ReadyBuildings());
}

int MergeData::GetMaxAllowBuildId() const {
    const Ids ready = ReadyBuildings();
    return ready.empty() ? -1 : ready.back();
}

int MergeData::GetMinAllowBuildId() const {
    const Ids ready = ReadyBuildings();
    return ready.empty() ? -1 : ready.front();
}

int MergeData::GetUnlockMaxBuildId() const {
    int last = 0;
    for (const auto& [id, building] : BuildTaskDic) {
        // A building with no finished task counts as 1 rather than as its own id. If building 2
        // has finished tasks and building 3 has none, the answer is 2; with no buildings at all it
        // is 0.
        last = std::max(last, building.FinishTaskLists.empty() ? 1 : id);
    }
    return last;
}

// A level 3 material adds 4 units to its type. Items that are not materials are passed over
// without a log line.
void MergeData::SaveBuildObjByChessData(const ChessPtr& data) {
    if (!data) {
        Log::Info("SaveBuildObjByChessData Error!!");
    } else if (IsMaterial(*data)) {
        SaveBuildObj(data->Type, UnitsOf(data->Level));
    }
}

void MergeData::SaveBuildObj(EChessType buildType, int num) {
    Log::Info("SaveBuildObj buildType:{0} num:{1}", static_cast<int>(buildType), num);
    if (BuildObjData* count = BuildObjDic.Find(buildType)) {
        count->SaveBuildObj(num);
    } else {
        BuildObjDic.emplace(buildType, {buildType, num});
    }
}

// The counterpart of SaveBuildObjByChessData: it takes off the same units for the same level, so
// an item added and later removed leaves the total as it was.
void MergeData::DeleteBuildObjByChessId(const ChessPtr& data) {
    if (!data) {
        Log::Info("DeleteBuildObjByChessId Error!!");
    } else if (IsMaterial(*data)) {
        DeleteBuildObj(data->Type, UnitsOf(data->Level));
    }
}

void MergeData::DeleteBuildObj(EChessType buildType, int num) {
    if (BuildObjData* count = BuildObjDic.Find(buildType)) {
        count->DeleteBuildObj(num);
    }
}

MergeData::Types MergeData::GetCurBuildObjTypes() const {
    return Lists::Where(BuildObjDic.Keys(), [this](EChessType type) { return GetBuildObjNum(type) > 0; });
}

int MergeData::GetRandomBuildObjId(int chessId) const {
    // With two sets under way a box continues one of them; otherwise it starts on what the bag lacks.
    const Types all{EChessType::Wood, EChessType::Saw, EChessType::Color, EChessType::Hammer};
    Types types = GetCurBuildObjTypes();
    if (types.size() < 2) {
        types = Lists::Where(all, [](EChessType type) {
            return DataManager::GetBagData().GetPropCount(MergeHelper::GetBuildPropType(type)) == 0;
        });
    }
    // If the bag lacks none of the four types, the choice is made among all of them.
    const EChessType type = Lists::PickOr(types.empty() ? all : types, EChessType::None);

    const ChessConf& table = ChessConf::Get();
    const Ids pieces = Lists::Where(table.GetChessProduct(chessId), [&](int id) {
        // A piece may not be worth more than GetBuilObjDiffNum allows. With 5 units allowed, level
        // 3 (4 units) passes and level 4 (8 units) does not.
        return table.GetChessType(id) == type && UnitsOf(table.GetChessLevel(id)) <= GetBuilObjDiffNum(type);
    });
    if (pieces.empty()) {
        Log::Info("GetRandomBuildObjId Error!!");
    }
    return Lists::PickOr(pieces, -1);
}

// Rebuilds the totals from the items on the board and in the ordinary store. The flag lets this
// run once; clearing first keeps units already counted from being added twice.
void MergeData::UpdateBuildObj() {
    Log::Info("UpdateBuildObj!!!!");
    if (IsUpdateBuildObj) {
        return;
    }
    BuildObjDic.clear();
    for (const ItemMap* items : {&ChessMap, &StoreChessDic}) {
        for (const ChessPtr& item : items->Values()) {
            SaveBuildObjByChessData(item);
        }
    }
    FinishUpdateBuildObj();
}

// Also called on its own by Migrate, to mark totals that need no recount.
void MergeData::FinishUpdateBuildObj() {
    Log::Info("FinishUpdateBuildObj!!!!");
    IsUpdateBuildObj = true;
}

}  // namespace Game
