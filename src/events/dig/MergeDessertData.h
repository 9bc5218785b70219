#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/data/DataBase.h"
#include "app/time/WindowLedger.h"
#include "events/dig/DessertBoard.h"
#include "events/dig/gift/DessertGiftData.h"

namespace Game {

/// Bus event: the shovels that the orders pay have changed: the order cards show them again.
inline constexpr const char* kMergeDessertSplashOrder = "MergeDessert_Splash_Order";

/// The player's dig event, in a file of its own: whether a week runs, its board, level, shovels and paid levels. A
/// week opens from Sunday 21:00 to Wednesday 21:00 in the player's zone, while no duel runs, and ends at the next
/// Thursday 00:00 or when its eighth level is done. It also keeps the week's gift pack, whose rules it forwards. Every
/// change saves.
class MergeDessertData final : public DataBase {
public:
    bool IsOpen = false;
    std::optional<::Game::DessertBoard> DessertBoard;
    bool IsFinishGuide = false;
    int TriggerNum = 0;
    /// 1 to 8; 9 once the eighth level is done.
    int DessertLevel = 1;
    std::optional<std::vector<int>> FinishLevelList;
    int ShovelNum = 0;
    int64_t BeginDate = 0;
    int64_t EndDate = 0;
    /// The week's gift pack: a new one each week.
    ::Game::DessertGiftData DessertGiftData;
    /// The longest a week runs: from Sunday 21:00 to Thursday 00:00.
    static constexpr int64_t WeekLength = int64_t{75} * 3600;
    /// The weeks that have had a dig, and the levels paid in each.
    WindowLedger Ledger;
    /// The Thursday that begins the week of the current or last dig, on the world's clock in the player's zone.
    int64_t Window = 0;

    static MergeDessertData& Current();
    /// A fresh record, replaced by the saved one (or its backup) when there is one.
    static void InitMergeDessertData();
    static void Unload();
    /// Writes the record if this run has read it.
    static void SaveIfLoaded();
    /// Whether the duel is running, which keeps the dig's Sunday evening closed. Set by the duel when it registers.
    static inline std::function<bool()> IsDuelOpen = [] { return false; };

    /// The player's saved zone, or the device's while none is saved.
    static int Zone();

    std::string DataFileName() const override;
    std::string BackupFileName() const override;

    bool IsInOpenTime_BTest() const;
    bool IsInOpenTime() const;
    /// Whether the week of the world's clock has had its dig.
    bool ThisWeekJoined() const;
    /// The week, on the world's clock, that a dig opened now would belong to.
    static int64_t PresentWindow();
    /// Records the payment of the current level; false when its week has paid it already, and then nothing is paid.
    bool PayLevel();
    bool IsActivityTime() const;
    bool CouldDessertOpen() const;
    void DessertOpen();
    bool CouldDessertEnd() const;
    bool IsFinishAllLevel() const;
    void DessertEnd();
    bool DessertIsOpen() const { return IsOpen; }
    int64_t GetEndDate() const { return EndDate; }
    bool ShowRemainView() const;
    void FinishDessertGuide();

    void AddShovelNum(int num);
    bool UseShovel();
    void ClearShovelNum();
    void InitDessertBoard();
    void NextLevel();
    bool IsLevelMax() const { return DessertLevel > 8; }
    std::vector<int> GetCurLevelRewards() const;
    bool IsLevelRewardsClaimed() const;
    void CliamLevelRewards();

    int GetBoardSize() const { return DessertBoard ? DessertBoard->BoardSize : 3; }
    const DessertBoardCell* GetBoardCell(int index) const {
        return DessertBoard ? DessertBoard->GetBoardCell(index) : nullptr;
    }
    bool IsCellRevealed(int row, int col) const { return DessertBoard && DessertBoard->IsCellRevealed(row, col); }
    bool IsCellRevealed(int cellId) const { return DessertBoard && DessertBoard->IsCellRevealed(cellId); }
    const DessertTargetShape* GetTargetShape(int index) const {
        return DessertBoard ? DessertBoard->GetTargetShape(index) : nullptr;
    }
    const std::vector<DessertTargetShape>* GetTargetShapeList() const {
        return DessertBoard ? &DessertBoard->Targets : nullptr;
    }
    /// Digs a cell: the index of the shape it completed, else -1.
    int RevealCell(int cellId);
    bool IsAllTargetsCollected() const { return DessertBoard && DessertBoard->AllTargetsCollected(); }
    int GetCurCollectTargetNum() const { return DessertBoard ? DessertBoard->GetCurCollectTargetNum() : 0; }
    int GetMaxCollectTargetNum() const { return DessertBoard ? DessertBoard->GetMaxCollectTargetNum() : 0; }

    bool DessertGiftIsOpen() const { return DessertGiftData.IsInGiftTime; }
    bool CouldPopDessertGift() const { return DessertGiftData.CouldPopGift(); }
    bool GiftIsOverTime() const { return DessertGiftData.IsOverTime(); }
    int64_t GetGiftEndDate() const { return DessertGiftData.EndDate; }
    void CloseDessertGift();
    void OpenDessertGift();
    std::vector<int> GetDessertGiftPayRewards() const { return DessertGiftData.GetPayRewards(); }
    std::vector<int> GetDessertGiftFreeRewards() const { return DessertGiftData.GetRemainFreeRewards(); }
    void BuyDessertGift();
    void GetDessertFreeGift();
    bool HaveRemainFreeRewards() const { return DessertGiftData.HaveRemainFreeRewards(); }

    void GMResetAllData() {}
    void GMResetGuide() {}
    void GMSetLevel(int /*level*/) {}
    void GMOpen() {}
    void GMSetActivityTimeFinish(int64_t /*time*/) {}
    void GMOpenDessertGift() {}
    void GMResetDessertGiftNextPopTime() {}
    void GMCloseDessertGiftIn15s(int /*time*/) {}
    void GMClearDessertGiftAllData() {}
    void GmSetDessertGiftLevel(int /*level*/) {}

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

}  // namespace Game
