#pragma once

#include "merge/chess/ProduceItem.h"

namespace Game {

/// A producer that fills the free cells around it by itself, and refills them as they are cleared.
class AutoProduceItem final : public ProduceItem {
public:
    /// The cells watched for a product, in the order they are filled.
    std::vector<int> AroundSlotId;

    /// Whether cell `seekId` lies in the three by three block around cell `id`.
    static bool IsInRange(int seekId, int id);

    void ClickEvent() override;
    void UpdateChessItem() override;
    void AfterMoveDo() override { AutoProduce(); }
    void BeforeDestoryChess() override;
    void SplashCdClock() override;
    void ClearSlotEvent();

private:
    void OnEnable() override;
    void OnClolckUpdate() override;
    void AutoProduce();
    void CreateItemAround(int slotId);
    void SetEmptyAroundSlot(int slotId);
    void CreateItemBySlotId(int slotId);
    /// Whether the item leaves or changes, rather than recharging, once its uses are spent.
    bool HaveConsumeResule() const;
};

}  // namespace Game
