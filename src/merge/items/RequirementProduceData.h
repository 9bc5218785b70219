#pragma once

#include "merge/items/ProduceItemData.h"

namespace Game {

/// A producer that works only once it has been fed the item that it asks for.
class RequirementProduceData : public ProduceItemData {
public:
    explicit RequirementProduceData(int chessId);

    /// The first entry of the row's requirements.
    int RequirementType() const { return _requirementType; }
    bool IsWaitingFor(int chessId) const { return !IsGetRequirement && CurNeedRequirement == chessId; }

    bool AllowToProduce() const override { return IsGetRequirement && ProduceItemData::AllowToProduce(); }
    void AddUseNum() override { SpendUse(); }
    void ConfInit() override;
    void LevelUpUpdate() override;
};

/// Makes one product for each feeding.
class RequirementAutoProduceData final : public RequirementProduceData {
public:
    using RequirementProduceData::RequirementProduceData;
};

/// Is tapped up its chain before it asks for anything.
class TapRequirementProduceData final : public RequirementProduceData {
public:
    using RequirementProduceData::RequirementProduceData;

    bool IsNeedCostPower() const override { return true; }
};

/// Takes any one of several items, and turns into the result that goes with it.
class MultiRequirementProduceData final : public ProduceItemData {
public:
    using ProduceItemData::ProduceItemData;

    std::vector<int> AllRequirementIds() const;
    std::vector<int> AllResultIds() const;
    /// What the producer turns into when fed this item; 0 for nothing.
    int FinishRequirement(int requirementId) const;

    bool AllowToProduce() const override { return false; }
};

}  // namespace Game
