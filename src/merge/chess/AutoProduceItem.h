#pragma once

#include "merge/chess/ProduceItem.h"

namespace Game {

/// A producer that fills the free cells around it by itself, and refills them as they are cleared.
class AutoProduceItem final : public ProduceItem {
public:
    void ClickEvent() override;
    void AfterMoveDo() override { AutoProduce(); }
    void BeforeDestoryChess() override;

private:
    void OnEnable() override;
    void OnClolckUpdate() override;
    void AutoProduce();
    void CreateItemAround(int slotId);
    void SetEmptyAroundSlot(int slotId);
    void ClearSlotEvent();
    void CreateItemBySlotId(int slotId);

    std::vector<int> _aroundSlotId;
};

}  // namespace Game
