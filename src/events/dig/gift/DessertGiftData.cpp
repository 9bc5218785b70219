#include "events/dig/gift/DessertGiftData.h"

#include <algorithm>

#include "app/data/DataConstant.h"
#include "app/time/TimeUtil.h"
#include "economy/purchases/IAPManager.h"
#include "economy/purchases/PriceTier.h"
#include "events/dig/gift/DessertGiftConf.h"
#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"
#include "framework/runtime/ZDEventCenter.h"
#include "framework/time/ZDDate.h"

namespace Game {

bool DessertGiftData::CouldPopGift() const {
    if (IAPManager::IsLimitedPurchase() || IsInGiftTime || TimeUtil::Now() < NextPopTime) {
        return false;
    }
    // A bought gift whose free pack still waits holds the next one back.
    return !IsBuyGift || IsGetGift;
}

void DessertGiftData::OpenFestivalGift() {
    Log::Info("OpenFestivalGift!!!");
    const int64_t now = TimeUtil::Now();
    BeginDate = now;
    EndDate = now + kGiftSeconds;
    // The tier follows how the last gift went, so it is chosen before that is forgotten.
    InitGiftLevel();
    IsInGiftTime = true;
    IsBuyGift = false;
    IsGetGift = false;
    Ledger.Run(BeginDate);
    InitNextPopTime();
    ZDEventCenter& bus = ZDEventCenter::Instance();
    bus.PostEvent(DataConstant::MergeDessertJudgeShowButton);
    bus.PostEvent(DataConstant::MergeDessertGiftOpen);
}

void DessertGiftData::InitGiftLevel() {
    if (GiftLevel == 0) {
        GiftLevel = ReturnGiftLevelByPurchase();
    } else if (IsBuyGift) {
        GiftLevel = std::min(GiftLevel + 1, kTopLevel);
    } else {
        GiftLevel = std::max(GiftLevel - 1, 1);
    }
}

// A gift that ends on its own day lets the next one wait for tomorrow; one that ends after midnight, for an hour.
void DessertGiftData::InitNextPopTime() {
    const int64_t rested = EndDate + kRestSeconds;
    const auto dayOf = [](int64_t moment) {
        return ZDDate::DateLocalFromTimestamp(static_cast<double>(moment)).Date();
    };
    NextPopTime = dayOf(rested) > dayOf(BeginDate) ? rested : TimeUtil::Tomorrow();
}

void DessertGiftData::FinishFestivalGift() {
    if (HaveRemainFreeRewards()) {
        return;
    }
    Log::Info("FinishFestivalGift!!!");
    IsInGiftTime = false;
    ZDEventCenter::Instance().PostEvent(DataConstant::MergeDessertJudgeShowButton);
}

std::vector<IAPProductID> DessertGiftData::GetAllProductIds() {
    std::vector<IAPProductID> ids;
    ids.reserve(kDessertGiftProducts.Count);
    for (int tier = 0; tier < kDessertGiftProducts.Count; ++tier) {
        ids.push_back(kDessertGiftProducts[tier]);
    }
    return ids;
}

int DessertGiftData::ReturnGiftLevelByPurchase() {
    return TierByPurchaseHistory(GetAllProductIds(), kTopLevel);
}

void DessertGiftData::JudgeFinish() {
    if (IsBuyGift && IsGetGift) {
        FinishFestivalGift();
    }
}

void DessertGiftData::BuyGift1() {
    // Once this gift has closed, the next may open at once.
    NextPopTime = 0;
    IsBuyGift = true;
    Ledger.Pay(BeginDate, kBoughtPack);
    if (IsGetGift) {
        FinishFestivalGift();
    }
    ZDEventCenter::Instance().PostEvent(DataConstant::MergeDessertGiftBuy);
}

bool DessertGiftData::PayFreePack() {
    if (Ledger.Pay(BeginDate, kFreePack)) {
        return true;
    }
    Log::Info("DessertGiftData the free pack of the gift {0} was paid", BeginDate);
    return false;
}

void DessertGiftData::GetGift2() {
    IsGetGift = true;
    if (IsBuyGift) {
        FinishFestivalGift();
    }
}

bool DessertGiftData::IsOverTime() const {
    return EndDate < TimeUtil::Now();
}

// The rules only ever choose tiers 1 to 3. Any other tier (one that a damaged record holds) sells the first, the
// cheapest, so that nobody is asked the dearest price for a tier that the game never chose.
IAPProductID DessertGiftData::GetBuyProductId() const {
    const bool isTier = GiftLevel >= 1 && GiftLevel <= kTopLevel;
    return kDessertGiftProducts[isTier ? GiftLevel - 1 : 0];
}

std::vector<int> DessertGiftData::GetPayRewards() const {
    return GiftLevel == 0 ? std::vector<int>{} : DessertGiftConf::Get().GetRewards1(ToInt(GetBuyProductId()));
}

std::vector<int> DessertGiftData::GetRemainFreeRewards() const {
    return GiftLevel == 0 ? std::vector<int>{} : DessertGiftConf::Get().GetRewards2(ToInt(GetBuyProductId()));
}

void DessertGiftData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode("1", GiftLevel);
    coder.Encode("2", IsBuyGift);
    coder.Encode("3", IsGetGift);
    coder.Encode("4", BeginDate);
    coder.Encode("5", EndDate);
    coder.Encode("6", NextPopTime);
    coder.Encode("7", IsInGiftTime);
    coder.Encode("8", Ledger);
}

void DessertGiftData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", GiftLevel);
    decoder.Decode("2", IsBuyGift);
    decoder.Decode("3", IsGetGift);
    decoder.Decode("4", BeginDate);
    decoder.Decode("5", EndDate);
    decoder.Decode("6", NextPopTime);
    decoder.Decode("7", IsInGiftTime);
    decoder.Decode("8", Ledger);
    // A record of the builds before keeps no ledger: its gift, and the packs that it paid, are entered so that the
    // first start of this build pays neither again.
    if (BeginDate != 0) {
        Ledger.Run(BeginDate);
        if (IsBuyGift) {
            Ledger.Pay(BeginDate, kBoughtPack);
        }
        if (IsGetGift) {
            Ledger.Pay(BeginDate, kFreePack);
        }
    }
}

}  // namespace Game
