#pragma once

#include "app/views/BaseView.h"

namespace Game {

/// Celebrates a new merge level, and flies its rewards, which the player holds already, to their counters.
class MergeLevelUpView final : public BaseView {
public:
    /// Raised once, when the view has gone and the rewards have landed.
    Event<> OnCheckPlayLevelUp;

    void Init(int nextLevel, std::vector<int> rewards, int energyNum, int goldNum);
    void PlayPopupAnimation() override;
    void PlayDismissAnimaton() override;

private:
    bool IsOutSideClose() const override { return true; }
    bool IsAnyClick() const override { return true; }
    Ref<GameObject> List() const { return Child("ChessLevelList/List"); }
    void AddItem(std::string name, int chessId, int num) const;
    void ShowItems();
    void HideItems();
    /// Calls back once for each flight, and answers with their number.
    int FlyRewards(const Action<>& onLanded) const;

    std::vector<int> _rewards;
    int _energyNum = 0;
    int _goldNum = 0;
};

}  // namespace Game
