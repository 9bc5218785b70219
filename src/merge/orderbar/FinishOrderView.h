#pragma once

#include "app/views/BaseView.h"

namespace Game {

/// Asks before an order is served with items from the storehouse.
class FinishOrderView final : public BaseView {
public:
    Event<> OnFinishOrder;

    /// Runs `deliver` at once if no stored item is needed, and else when the player has agreed.
    static void Confirm(const std::vector<int>& chessList, Action<> deliver);

    void Init(const std::vector<int>& chessList);
    void OnClickFinishOrder();

private:
    bool IsOutSideClose() const override { return true; }
};

}  // namespace Game
