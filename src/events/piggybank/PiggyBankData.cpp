#include "events/piggybank/PiggyBankData.h"

#include <algorithm>

#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/SeasonWindow.h"
#include "app/time/TimeUtil.h"
#include "app/time/WorldClock.h"
#include "economy/purchases/PayData.h"
#include "events/piggybank/PiggyBankConf.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"

namespace Game {

PiggyBankData& PiggyBankData::Current() {
    return DataManager::CurrentUser().GetPayData().Get<PiggyBankData>();
}

const PiggyBankConfig& PiggyBankData::PiggyBankConfig() {
    return PiggyBankConfig::Get();
}

IAPProductID PiggyBankData::ProductOfLevel(int level) {
    return level >= 2 && level <= PiggyBankConfig::MaxLevel
               ? static_cast<IAPProductID>(ToInt(IAPProductID::PiggyBank_1) + level - 1)
               : IAPProductID::PiggyBank_1;
}

int PiggyBankData::ReturnLevelByProductId(IAPProductID id) {
    const int level = ToInt(id) - ToInt(IAPProductID::PiggyBank_1) + 1;
    return level >= 2 && level <= PiggyBankConfig::MaxLevel ? level : 1;
}

std::string PiggyBankData::LevelTitleKey(int level) {
    switch (level) {
        case 2: return "piggybank_silver";
        case 3: return "piggybank_gold";
        case 4: return "piggybank_diamond";
        default: return "piggybank_title";
    }
}

bool PiggyBankData::CanBuyPiggyBank() const {
    return CurBankCoin >= PiggyBankConfig().GetPurchaseCoin(PiggyLevel);
}

void PiggyBankData::InitPiggyBankValue() {
    PiggyLevel = 1;
    CurBankCoin = 0;
}

void PiggyBankData::SaveCoinInBank(int coinNum, int curLevel) {
    if (curLevel != 0 && curLevel == _curSaveLevel) {
        coinNum -= _oldSaveCoin;
        _curSaveLevel = 0;
        _oldSaveCoin = 0;
    } else {
        _curSaveLevel = curLevel;
        _oldSaveCoin = coinNum;
    }
    if (coinNum < 0) {
        return;
    }
    const PiggyBankBase* row = PiggyBankConfig().GetPiggyBase(PiggyLevel);
    // Without a row the bank cannot tell where it is full; it keeps what it has.
    if (!row || IsMax) {
        return;
    }
    const int64_t sum = static_cast<int64_t>(CurBankCoin) + coinNum;
    if (CurBankCoin < row->PurchaseCoin && sum >= row->PurchaseCoin) {
        IsFirstPurchase = true;
    }
    if (sum < row->MaxRewards) {
        CurBankCoin = static_cast<int>(sum);
    } else {
        CurBankCoin = row->MaxRewards;
        IsMax = true;
        IsFirstMax = true;
    }
    Log::Info("SaveCoins: {}, CurCoins: {}", coinNum, CurBankCoin);
}

void PiggyBankData::PiggyBankUpLevel() {
    ClearCoinInBank();
    PiggyLevel = std::min(PiggyLevel + 1, PiggyBankConfig::MaxLevel);
}

void PiggyBankData::Break() {
    Ledger.Pay(Fill, kBreak);
    ++Fill;
    Ledger.Run(Fill);
    PiggyBankUpLevel();
}

void PiggyBankData::ClearCoinInBank() {
    PopPiggyTime = 0;
    PiggyGoldTime = 0;
    IsMax = false;
    CurBankCoin = 0;
    OrderCoin = 0;
}

void PiggyBankData::SplashIsMax() {
    if (!IsPiggy) {
        return;
    }
    const PiggyBankBase* row = PiggyBankConfig().GetPiggyBase(PiggyLevel);
    if (!row) {
        return;
    }
    if (CurBankCoin < row->MaxRewards) {
        IsMax = false;
        IsFirstMax = false;
        IsFirstPurchase = CurBankCoin >= row->PurchaseCoin;
    } else {
        IsMax = true;
        IsFirstMax = true;
    }
}

namespace {

/// A wait until the next midnight lasts a day and the hour that a change of summer time adds at most. One that runs
/// further ahead is one that a clock ahead wrote, or one that the clock was set back across: it is over.
bool IsOver(int64_t wait) {
    constexpr int64_t kLongestWait = int64_t{86400} + 3600;
    const int64_t now = TimeUtil::Now();
    return now >= wait || !SeasonWindow::Waits(wait, kLongestWait, now);
}

}  // namespace

bool PiggyBankData::CutWaitsToTheNextMidnight() {
    const bool pop = WorldClock::CutToNextMidnight(PopPiggyTime);
    return WorldClock::CutToNextMidnight(PiggyGoldTime) || pop;
}

bool PiggyBankData::IsPopDue() const {
    return IsOver(PopPiggyTime);
}

bool PiggyBankData::IsGoldViewDue() const {
    return IsOver(PiggyGoldTime);
}

void PiggyBankData::SetNextPiggyPopTime() {
    PopPiggyTime = TimeUtil::Tomorrow();
}

void PiggyBankData::SetNextPiggyGoldTime() {
    PiggyGoldTime = TimeUtil::Tomorrow();
}

void PiggyBankData::FirstMaxCallBack() {
    IsFirstMax = false;
    PopPiggyTime = TimeUtil::Tomorrow();
}

void PiggyBankData::FirstOpenPigCallBack() {
    Log::Info("FirstOpenPigCallBack!!!");
    IsPiggy = true;
}

void PiggyBankData::EncodeWithCoder(ZDEncoder& coder) const {
    if (PiggyLevel > 0) {
        coder.Encode(CoderKeyPiggyLevel, PiggyLevel);
    }
    coder.Encode(CoderKeyCurBankCoin, CurBankCoin);
    coder.Encode(CoderKeyIsPiggy, IsPiggy);
    coder.Encode(CoderKeyIsFirstPurchase, IsFirstPurchase);
    coder.Encode(CoderKeyIsFirstMax, IsFirstMax);
    coder.Encode(CoderKeyPopPiggyTime, PopPiggyTime);
    coder.Encode(CoderKeyIsMax, IsMax);
    coder.Encode(CoderKeyPiggyGoldTime, PiggyGoldTime);
    coder.EncodeUnless(CoderKeyOrderCoin, OrderCoin, 0);
    coder.Encode(CoderKeyFill, Fill);
    coder.Encode(CoderKeyLedger, Ledger);
}

void PiggyBankData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyPiggyLevel, PiggyLevel);
    // A bank below the first level is a damaged file; it is written as the first, so it reads as the first.
    PiggyLevel = std::max(PiggyLevel, 1);
    decoder.Decode(CoderKeyCurBankCoin, CurBankCoin);
    decoder.Decode(CoderKeyIsPiggy, IsPiggy);
    decoder.Decode(CoderKeyIsFirstPurchase, IsFirstPurchase);
    decoder.Decode(CoderKeyIsFirstMax, IsFirstMax);
    decoder.Decode(CoderKeyPopPiggyTime, PopPiggyTime);
    decoder.Decode(CoderKeyIsMax, IsMax);
    decoder.Decode(CoderKeyPiggyGoldTime, PiggyGoldTime);
    decoder.Decode(CoderKeyOrderCoin, OrderCoin);
    decoder.Decode(CoderKeyFill, Fill);
    decoder.Decode(CoderKeyLedger, Ledger);
    // A record of the builds before counts no fills: each level above the first was reached by a break, so those are
    // entered, and the bank is in the fill after them.
    if (Ledger.IsEmpty()) {
        Fill = std::max(Fill, PiggyLevel - 1);
        for (int fill = 0; fill < Fill; ++fill) {
            Ledger.Pay(fill, kBreak);
        }
        Ledger.Run(Fill);
    }
}

}  // namespace Game
