/*
 * Reads a producer's requirements from the config tables by its `Id`. The single kind takes its
 * requirement type at construction and again in `ConfInit`, and calls `InitRequirement` on
 * reaching its top level. The multi kind stores nothing and looks its lists up at each call.
 */
#include "merge/items/RequirementProduceData.h"

#include "merge/config/ChessConf.h"

namespace Game {
namespace {

std::vector<int> WithoutFirst(const std::vector<int>& entries) {
    return entries.empty() ? entries : std::vector(entries.begin() + 1, entries.end());
}

}  // namespace

RequirementProduceData::RequirementProduceData(int chessId) : ProduceItemData(chessId) {
    SetRequirementType(ChessConf::Get().GetRequireMent(Id));
}

void RequirementProduceData::ConfInit() {
    ProduceItemData::ConfInit();
    SetRequirementType(ChessConf::Get().GetRequireMent(Id));
}

void RequirementProduceData::LevelUpUpdate() {
    ProduceItemData::LevelUpUpdate();
    if (IsMaxLevel()) {
        InitRequirement();
    }
}

std::vector<int> MultiRequirementProduceData::AllRequirementIds() const {
    return WithoutFirst(ChessConf::Get().GetRequireMent(Id));
}

std::vector<int> MultiRequirementProduceData::AllResultIds() const {
    return WithoutFirst(ChessConf::Get().GetChessResult(Id));
}

int MultiRequirementProduceData::FinishRequirement(int requirementId) const {
    const std::vector<int> requirements = AllRequirementIds();
    const std::vector<int> results = AllResultIds();
    // Requirements and results pair up by place, and the shorter list ends the search. With
    // requirements 21, 22 and results 31, 32, feeding 22 gives 32.
    for (size_t i = 0; i < requirements.size() && i < results.size(); ++i) {
        if (requirements[i] == requirementId) {
            return results[i];
        }
    }
    return 0;
}

}  // namespace Game
