/*
 * Keeps what a simulated round owns and spends it on build tasks. Rewards enter through
 * GetChessReward, which opens boxes, counts build items towards props, or keeps producers for
 * later orders. IsCanFinishRequire tells whether the stock covers the current task, and
 * FinishBuildTask then pays it; the task's own reward and the levels gained bring further rewards
 * along the same path. The check must come before the payment, since SubProp does not stop at
 * zero.
 */
#include "tools/simulator/MergeSimulator.h"
#include "app/util/RandomHelper.h"
#include "merge/config/ChessConf.h"
#include "merge/config/MergeBuildingTaskConf.h"
#include "merge/config/MergeExpConf.h"
#include "merge/config/WarehouseStorageConf.h"

namespace Game::Tests {
namespace {

/// Units of one kind that make one building prop.
constexpr int kUnitsPerProp = 16;
constexpr int kMostProducers = 5;
constexpr std::array kBuildObjKinds{EChessType::Wood, EChessType::Saw, EChessType::Color, EChessType::Hammer};

bool IsBuildObjKind(EChessType type) {
    return std::ranges::find(kBuildObjKinds, type) != kBuildObjKinds.end();
}

bool IsBuildBox(int chessId) {
    constexpr int kSmallBuildBox = 100701;
    constexpr int kBigBuildBox = 100802;
    return chessId == kSmallBuildBox || chessId == kBigBuildBox;
}

/// What an item of a level is worth towards its kind's next prop.
int UnitsOf(int level) {
    // Each level is worth twice the one below: level 1 is 1 unit, level 3 is 4, and level 5 is 16,
    // a whole prop. The level must be at least 1, or the shift count turns negative.
    return 1 << (level - 1);
}

}  // namespace

float MergeSimulator::GetPropCount(PropID propId) const {
    return static_cast<float>(_propDic.Get(propId));
}

void MergeSimulator::AddProp(PropID propId, int num) {
    _propDic[propId] += num;
}

// A prop with no entry in the stock is left alone, and then the cost counters do not grow either.
// These counters are what the reports show as spent.
void MergeSimulator::SubProp(PropID propId, int num) {
    int* stock = _propDic.Find(propId);
    if (!stock) {
        return;
    }
    *stock -= num;
    switch (propId) {
        case PropID::BuildGold: _buildGoldCost += num; break;
        case PropID::Build_Wood: _buildObjWoodCost += num; break;
        case PropID::Build_Saw: _buildObjSawCost += num; break;
        case PropID::Build_Color: _buildObjColorCost += num; break;
        case PropID::Build_Hammer: _buildObjHammerCost += num; break;
        default: break;
    }
}

void MergeSimulator::SubProp(const std::vector<int>& props) {
    for (size_t i = 0; i + 1 < props.size(); i += 2) {
        SubProp(static_cast<PropID>(props[i]), props[i + 1]);
    }
}

void MergeSimulator::SaveBuildObj(EChessType buildType, int num) {
    int& count = _buildObjDic[buildType];
    count += num;
    // With 14 units stored, an item worth 4 makes 18: one prop is added and 2 units stay.
    if (count >= kUnitsPerProp) {
        // One prop, also for 32 or more: what lies beyond the next 16 is folded away.
        count %= kUnitsPerProp;
        AddProp(GetBuildPropType(buildType), 1);
    }
}

void MergeSimulator::SaveBuildObjByChessId(int chessId) {
    const int level = ChessConf::Get().GetChessLevel(chessId);
    const EChessType type = ChessConf::Get().GetChessType(chessId);
    if (level > 0 && IsBuildObjKind(type)) {
        SaveBuildObj(type, UnitsOf(level));
    }
}

// The optional is empty while no kind has an entry, and the list is empty when the stored counts
// have all returned to 0. GetRandomBuildObjId treats both alike.
std::optional<std::vector<EChessType>> MergeSimulator::GetCurBuildObjTypes() const {
    if (_buildObjDic.empty()) {
        return std::nullopt;
    }
    std::vector<EChessType> types;
    for (const auto& [type, count] : _buildObjDic) {
        if (count > 0) {
            types.push_back(type);
        }
    }
    return types;
}

int MergeSimulator::GetBuilObjDiffNum(EChessType type) const {
    return kUnitsPerProp - _buildObjDic.Get(type);
}

// With two or more kinds started, one of those is continued; otherwise any of the four may come.
// Products worth more than the kind still lacks are left out, so that no units spill over: with 13
// of 16 stored, items of 1 or 2 units qualify and one of 4 does not. Returns -1 when nothing fits.
int MergeSimulator::GetRandomBuildObjId(int chessId) {
    const auto counted = GetCurBuildObjTypes();
    const EChessType kind =
        counted && counted->size() >= 2 ? Random::Rules().Pick(*counted) : Random::Rules().Pick(kBuildObjKinds);
    std::vector<int> candidates;
    for (const int product : ChessConf::Get().GetChessProduct(chessId)) {
        if (ChessConf::Get().GetChessType(product) == kind &&
            UnitsOf(ChessConf::Get().GetChessLevel(product)) <= GetBuilObjDiffNum(kind)) {
            candidates.push_back(product);
        }
    }
    if (candidates.empty()) {
        Log::Info("GetRandomBuildObjId Error!!");
        return -1;
    }
    return Random::Rules().Pick(candidates);
}

PropID MergeSimulator::GetBuildPropType(EChessType type) {
    switch (type) {
        case EChessType::Saw: return PropID::Build_Saw;
        case EChessType::Color: return PropID::Build_Color;
        case EChessType::Hammer: return PropID::Build_Hammer;
        default: return PropID::Build_Wood;
    }
}

void MergeSimulator::GetChessReward(int chessId) {
    if (IsBuildBox(chessId)) {
        const std::vector<int>& products = ChessConf::Get().GetChessProduct(chessId);
        const std::vector<int>& weights = ChessConf::Get().GetChessWeights(chessId);
        for (int i = 0; i < ChessConf::Get().GetChessMaxProduce(chessId); ++i) {
            int dropped = GetRandomBuildObjId(chessId);
            // Without a fitting product the box's weights decide. The index is held to the last
            // product in case the weights outnumber the products.
            if (dropped == -1 && !products.empty()) {
                dropped = products[std::min<size_t>(RandomHelper::RandomByArray(weights), products.size() - 1)];
            }
            SaveBuildObjByChessId(dropped);
        }
    } else if (IsBuildObjKind(ChessConf::Get().GetChessType(chessId))) {
        SaveBuildObjByChessId(chessId);
    } else {
        SaveLastProduct(chessId);
    }
}

// Holds one producer per type. A higher level replaces the held one without moving it, and an
// equal or lower one is ignored. A new type goes to the front, and when that makes six the last in
// the list drops out.
void MergeSimulator::SaveLastProduct(int chessId) {
    const ChessConf& chess = ChessConf::Get();
    const EChessType type = chess.GetChessType(chessId);
    if (chess.GetChessCategories(chessId) == ECategories::ChessBase || chess.GetChessProduct(chessId).empty() ||
        !WarehouseStorageConf::Get().IsMainProduct(type)) {
        return;
    }
    const auto owned =
        std::ranges::find_if(_lastProductList, [&](int producer) { return chess.GetChessType(producer) == type; });
    if (owned != _lastProductList.end()) {
        if (chess.GetChessLevel(*owned) < chess.GetChessLevel(chessId)) {
            *owned = chessId;
        }
        return;
    }
    _lastProductList.insert(_lastProductList.begin(), chessId);
    if (_lastProductList.size() > kMostProducers) {
        _lastProductList.pop_back();
    }
}

// A prop that falls short also sets _needRewardType, by which the next random order is chosen; the
// first such prop decides. A success leaves that field as it was. An empty requirement counts as
// not payable.
bool MergeSimulator::IsCanFinishRequire(int taskId) {
    const std::vector<int>& requirement = MergeBuildingTaskConf::Get().GetRequirement(taskId);
    if (requirement.empty()) {
        Log::Info("Require is Null");
        return false;
    }
    for (size_t i = 0; i + 1 < requirement.size(); i += 2) {
        const auto prop = static_cast<PropID>(requirement[i]);
        if (GetPropCount(prop) < static_cast<float>(requirement[i + 1])) {
            _needRewardType = prop == PropID::BuildGold ? OrderRewardType::BuildGold : OrderRewardType::BuildBox;
            return false;
        }
    }
    return true;
}

void MergeSimulator::CheckFinishBuildTask(int targTaskId) {
    // Task ids are compared by size, so they have to rise along the configured list. The loop
    // stops at the target without paying for it.
    while (IsCanFinishRequire(_curBuildTaskId) && _curBuildTaskId < targTaskId) {
        FinishBuildTask();
    }
}

void MergeSimulator::FinishBuildTask() {
    const MergeBuildingTaskConf& tasks = MergeBuildingTaskConf::Get();
    SubProp(tasks.GetRequirement(_curBuildTaskId));
    if (const int reward = tasks.GetRewards(_curBuildTaskId); reward > 0) {
        GetChessReward(reward);
    }
    AddMergeExp(tasks.GetTaskXp(_curBuildTaskId));
    // Comes last, because the requirement, the reward and the experience above are looked up by
    // the current id.
    UpdateCurBuildTaskId();
}

// At the end of the list, or when the id is not in it, the current task stays the same.
void MergeSimulator::UpdateCurBuildTaskId() {
    if (_confBuildTaskList.empty()) {
        Log::Error("confBuildTaskList is null");
        return;
    }
    const auto current = std::ranges::find(_confBuildTaskList, _curBuildTaskId);
    if (current == _confBuildTaskList.end()) {
        Log::Error("curBuildTaskId:{} not in confBuildTaskList", _curBuildTaskId);
        return;
    }
    if (std::next(current) != _confBuildTaskList.end()) {
        _curBuildTaskId = *std::next(current);
    }
}

// Excess experience carries over, and one gain can pass several levels: if level 1 needs 10 and
// level 2 needs 20, a gain of 35 from zero ends at level 3 with 5 left. The rewards claimed are
// those of the level being left, hence the claim before the increment.
bool MergeSimulator::AddMergeExp(int num) {
    _curExp += num;
    bool gained = false;
    for (int need = MergeExpConf::Get().GetNeedExp(_townLevel); _curExp >= need;
         need = MergeExpConf::Get().GetNeedExp(_townLevel)) {
        if (need <= 0) {
            // A level that asks for nothing would level up for ever: the simulation stays there.
            if (!_zeroExpReported) {
                Log::Error("merge level {} needs no experience; the simulation stays at it", _townLevel);
                _zeroExpReported = true;
            }
            break;
        }
        ClaimRewards(_townLevel);
        ++_townLevel;
        _curExp -= need;
        gained = true;
    }
    return gained;
}

void MergeSimulator::ClaimRewards(int level) {
    for (const int item : MergeExpConf::Get().GetRewards(level)) {
        if (item > 0) {
            GetChessReward(item);
        }
    }
}

}  // namespace Game::Tests
