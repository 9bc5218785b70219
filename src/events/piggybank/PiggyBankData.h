#pragma once

#include "app/time/WindowLedger.h"
#include "economy/purchases/IAPProductID.h"
#include "framework/Prelude.h"
#include "framework/coding/IZDCoding.h"

namespace Game {

class PiggyBankConfig;

/// The bank of each level sells as its own product, 401 to 404.
constexpr ProductRange kPiggyProducts{IAPProductID::PiggyBank_1, 4};

/// The piggy bank, inside the pay record under "c": won levels save coins into it, and a purchase pays them out and
/// moves it up a level. None of its operations saves; the caller saves the user record.
class PiggyBankData final : public IZDCoding {
public:
    static constexpr const char* CoderKey = "c";
    static constexpr const char* CoderKeyPiggyLevel = "a";
    static constexpr const char* CoderKeyCurBankCoin = "b";
    static constexpr const char* CoderKeyIsPiggy = "c";
    static constexpr const char* CoderKeyIsFirstPurchase = "d";
    static constexpr const char* CoderKeyIsFirstMax = "e";
    static constexpr const char* CoderKeyPopPiggyTime = "f";
    static constexpr const char* CoderKeyIsMax = "g";
    /// Reserved: neither written nor read.
    static constexpr const char* CoderKeyIsBuyPiggySuceess = "h";
    static constexpr const char* CoderKeyPiggyGoldTime = "i";
    static constexpr const char* CoderKeyOrderCoin = "j";
    static constexpr const char* CoderKeyFill = "k";
    static constexpr const char* CoderKeyLedger = "l";
    /// The ledger's number for a fill's break.
    static constexpr int kBreak = 1;

    /// 1 plain, 2 silver, 3 gold, 4 diamond.
    int PiggyLevel = 1;
    int CurBankCoin = 0;
    /// Unlocked: the piggy page has been opened once.
    bool IsPiggy = false;
    /// Pending notice: the bank has just become buyable.
    bool IsFirstPurchase = false;
    /// Pending notice: the bank has just become full.
    bool IsFirstMax = false;
    /// The earliest time of the next daily popup of a full bank.
    int64_t PopPiggyTime = 0;
    bool IsMax = false;
    /// The earliest time at which the coin view shows again after a won level; 0 is at once.
    int64_t PiggyGoldTime = 0;
    /// What the purchase in progress pays: the bank as it stood when the player pressed buy, so that the order pays
    /// that however late, or however often, the store delivers it. 0 while no purchase is in progress.
    int OrderCoin = 0;
    /// Which fill the bank is in: the number of breaks so far.
    int Fill = 0;
    /// The fills of the bank, each named by its number, and the break that paid each out. A break is bought, so it is
    /// entered and never refused: the ledger keeps what each fill paid, and a delivery that comes again for a fill
    /// already broken pays what the next fill holds.
    WindowLedger Ledger;

    static PiggyBankData& Current();
    static const PiggyBankConfig& PiggyBankConfig();
    /// 401 for level 1 and any level but 2 to 4.
    static IAPProductID ProductOfLevel(int level);
    static int ReturnLevelByProductId(IAPProductID id);
    /// The title key of a level, on the page, the help view, the shop row and the continue offer.
    static std::string LevelTitleKey(int level);

    bool CanBuyPiggyBank() const;
    bool IsOpenPiggy() const { return IsPiggy; }
    IAPProductID CurrentProduct() const { return ProductOfLevel(PiggyLevel); }

    void InitPiggyBankValue();
    /// Called twice for one won level, first with its coins and moves and then with its settled coins: the second
    /// call adds only what the first did not.
    void SaveCoinInBank(int coinNum, int curLevel);
    /// After a purchase: the next level (4 at most), empty, both times cleared.
    void PiggyBankUpLevel();
    /// A purchase broke the bank: the fill's break is entered, and the next fill begins at the next level.
    void Break();
    void ClearCoinInBank();
    void SplashIsMax();
    /// Whether the daily popup of a full bank may show again: its wait until tomorrow is over.
    bool IsPopDue() const;
    /// Whether the coin view may show after a won level: its wait until tomorrow is over.
    bool IsGoldViewDue() const;
    void SetNextPiggyPopTime();
    /// Cuts the two waits to the next midnight from the present, as a start does: one past it, an hour ahead across
    /// midnight, is one that a clock ahead wrote, and is over at this midnight once the clock is back. Answers whether
    /// it cut either.
    bool CutWaitsToTheNextMidnight();
    void SetNextPiggyGoldTime();
    void FirstPurchaseCallBack() { IsFirstPurchase = false; }
    void FirstMaxCallBack();
    void FirstOpenPigCallBack();
    void SetPiggyLevelAndCoins(int level, int conis) {
        PiggyLevel = level;
        CurBankCoin = conis;
    }
    void SetCoinsInPiggyBank(int coins) { CurBankCoin = coins; }
    // Kept for the test scene's panel, which sets the bank directly.
    void SetPigLevel(int) {}
    void SetCoinToPurcharse() {}
    void SetCointoMax() {}

    /// The coins that a delivered order pays: those kept with the order, else what the bank holds now.
    int OrderCoins() const { return OrderCoin > 0 ? OrderCoin : CurBankCoin; }
    /// Keeps the bank's coins with the purchase that is starting.
    void StartOrder() { OrderCoin = CurBankCoin; }

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    int _curSaveLevel = 0;
    int _oldSaveCoin = 0;
};

}  // namespace Game
