#pragma once

#include <cstdint>
#include <vector>

#include "app/time/WindowLedger.h"
#include "economy/wallet/PropID.h"
#include "framework/coding/IZDCoding.h"
#include "merge/config/RowTable.h"

namespace Game {

/// The spins of the lucky wheel, in the user record under "24": how many today, how many toward the next gift box, and
/// when the next may be. None of its operations saves but the gift box's first look; the caller saves.
class LuckySpinData final : public IZDCoding {
public:
    static constexpr const char* CoderKey = "24";
    static constexpr const char* CoderKeyTurnTableNum = "1";
    static constexpr const char* CoderKeyTurnProgress = "2";
    static constexpr const char* CoderKeyNextTurnTime = "3";
    static constexpr const char* CoderKeyGiftRewards = "4";
    static constexpr const char* CoderKeyLedger = "5";
    /// Spins to a gift box.
    static constexpr int GiftSpins = 5;
    /// The most that a rest's countdown shows: a day, to the next midnight.
    static constexpr int64_t LongestShownRest = 86400;

    /// Spins since the last daily reset.
    int TurnTableNum = 0;
    /// Spins since the last gift box was claimed; the lights show it modulo 5.
    int TurnProgress = 0;
    /// The earliest time of the next spin, device seconds.
    int64_t NextTurnTime = 0;
    /// The gift box due has been claimed in this run; not saved.
    bool IsGetTurnGift = false;
    /// The booster of the next gift box: a rocket, bomb or rainbow.
    int RandLastReward = 0;
    /// The spins that each of the world's days has paid, by their number in the day: no clock pays a day's spin twice.
    WindowLedger Ledger;

    static LuckySpinData& Current();
    /// "video_ad_spin": the day's spins, the level that shows the button, the rest between spins.
    static int GetMaxTurnTableNum();
    static int UnlockLevel();
    /// The player's current level has reached the one that shows the wheel's button.
    static bool IsLevelMoreThanAdsLevel();
    static int CoolDownSeconds();

    void AddTurnNum();
    /// The day that the spins count for: the world's day, whatever the device's clock says.
    static int64_t SpinDay();
    /// Records a spin as `AddTurnNum` does, as the next of the spins that the world's day has paid, and answers whether
    /// its prize is due: false when the day has paid a spin of this number already, and then the caller pays nothing.
    bool Spin();
    /// Enters the day's spins that a record of the builds before (one without a ledger) counted, so that none of them
    /// is paid again; answers whether it entered any.
    bool EnterCountedSpins();
    /// Sets the day's count to the spins that the world's day has paid: a daily reset that a clock ahead of the world
    /// made gives none of them again, and the world's next day starts at none though the reset time that such a clock
    /// wrote is still ahead. Answers whether the count changed.
    bool TakeDayCount();
    void SetTurnTime();
    /// Cuts a rest that a clock ahead wrote to its own length from the present: the cooldown while the day has spins
    /// left, the next midnight once they are used up. Under a clock set back, a rest that the world's clock wrote
    /// lasts what is left of it by the world's clock, from the device's present; one that the world's clock has passed
    /// lasts its own length from the device's present, online and offline. Answers whether it changed it.
    bool EndOverlongRest();
    /// What the rest's countdowns show: never more than a day, however far the clock was set back.
    int64_t ShownRest() const;
    bool HasTurnNum() const { return TurnTableNum < GetMaxTurnTableNum(); }
    void ResetLuckySpin() { TurnTableNum = 0; }
    /// Five spins were made without a claim since the last gift box.
    bool IsGiftDue() const { return TurnProgress > 0 && TurnProgress % GiftSpins == 0; }
    void ClaimTurntableGift();
    /// The gift box: global key 23's pairs and one booster.
    std::vector<int> ReturnGiftRewards();
    // For the test scene's panel: they do nothing.
    void TestSubCd() {}
    void TestResetNum() {}

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    static int RandomBooster();
};

/// One slot of the wheel. Its `Id` is its place, 1 for the first row; prop 501 is the super slot, which draws its
/// prize from `Params1` by the weights of `Params2`.
struct TurnTableCfgItem {
    int Id = 0;
    int PropId = 0;
    int Num = 0;
    int Rand = 0;
    std::vector<int> Params1;
    std::vector<int> Params2;

    void Read(const RowReader& read) {
        read("Id", Id);
        read("PropId", PropId);
        read("Num", Num);
        read("Rand", Rand);
        read("Params1", Params1);
        read("Params2", Params2);
    }
};

/// What a spin lands on: the slot, 1 to the number of rows, and its prize.
struct TurnTableDraw {
    int Slot = 0;
    PropID Prop = PropID::None;
    int Num = 0;
};

/// The wheel's slots, in the order of the file.
class TurnTableConfig final : public RowTable<TurnTableConfig, &TurnTableCfgItem::Id> {
public:
    /// The wheel has eight slots, the eighth the super prize.
    static constexpr int Slots = 8;
    static constexpr int SuperSlot = 8;

    std::string GetFilePath() const override { return "Configs/Game/TurnTableConf.json"; }

    const OrderedMap<int, const TurnTableCfgItem*>& PropItems() const { return DicItems(); }
    const TurnTableCfgItem* GetItemConfig(int id) const { return Find(id); }
    int GetTurnTableCfgNum() const { return static_cast<int>(ListItems().size()); }
    /// One weight a slot; a life weighs nothing while lives are full or endless (`isFilterLife`).
    std::vector<int> GetRandomArray(bool isFilterLife) const;
    /// A spin: a slot by weight, found by its place in the list. When the lives leave no weight, the draw is made
    /// over the whole wheel instead.
    TurnTableDraw Draw(bool isFilterLife) const;

private:
    /// Slots 1 to 8 in order, each drawable, and a super slot whose pairs and weights match.
    void Init() override;
};

}  // namespace Game
