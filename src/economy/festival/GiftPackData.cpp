#include "economy/festival/GiftPackData.h"

#include "app/config/ConfigManager.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "economy/festival/FestivalRecords.h"
#include "economy/purchases/IAPManager.h"
#include "economy/purchases/PayData.h"
#include "economy/purchases/PriceTier.h"
#include "economy/purchases/ShopConfig.h"
#include "framework/coding/Coding.h"
#include "framework/runtime/ZDEventCenter.h"

namespace Game {

namespace {

float MaxPaid() {
    return DataManager::CurrentUser().GetPayData().GetMaxPaid();
}

float PriceOf(IAPProductID id) {
    const ShopCfgItem* row = ShopConfig::Get().GetItemConfig(id);
    return row ? row->PriceUSD : 0;
}

/// The first of `count` ids that costs more than the most paid, counted from 1; `fallback` when none does.
int FirstDearer(const std::vector<IAPProductID>& ids, size_t count, int fallback) {
    return TierByPurchaseHistory(std::span(ids).first(std::min(count, ids.size())), fallback);
}

std::vector<int> Times(const std::vector<int>& pairs, int times) {
    std::vector<int> scaled = pairs;
    for (size_t at = 1; at < scaled.size(); at += 2) {
        scaled[at] *= times;
    }
    return scaled;
}

}  // namespace

// ---- What every template shares ----

void FestivalGiftData::OpenFestivalGift() {
    Log::Info("OpenFestivalGift!!!");
    InitGiftType();
    IsInGiftTime = true;
    BeginDate = TimeUtil::Now();
    EndDate = BeginDate + kSaleSeconds;
    GiftLevel = ReturnGiftLevelByPurchase();
    IsJoin = true;
    IAPManager::Instance().UpdateOfferConfig();
}

int FestivalGiftData::ReturnGiftLevelByPurchase() const {
    const std::vector<IAPProductID> ids = GetAllProductIds();
    return FirstDearer(ids, ids.size(), static_cast<int>(ids.size()));
}

bool FestivalGiftData::IsOverTime() const {
    return EndDate < TimeUtil::Now();
}

void FestivalGiftData::SetNextPopTime() {
    NextPopTime = TimeUtil::Tomorrow();
}

bool FestivalGiftData::HaveRemainFreeRewards() const {
    if (!IsBought()) {
        return false;
    }
    for (int pack = 2; pack <= Row.FreePacks() + 1; ++pack) {
        if (!IsFreeClaimed(pack)) {
            return true;
        }
    }
    return false;
}

void FestivalGiftData::GetRemainRewards() {
    Log::Info("GetRemainRewards!!!!");
    for (int pack = 2; pack <= Row.FreePacks() + 1; ++pack) {
        if (!IsFreeClaimed(pack)) {
            ClaimFree(pack);
        }
    }
    JudgeFinish();
}

void FestivalGiftData::JudgeFinish() {
    if (IsBought() && IsAllClaimed()) {
        FinishFestivalGift();
        PostEventGiftFinish();
    }
}

void FestivalGiftData::FinishFestivalGift() {
    if (HaveRemainFreeRewards()) {
        return;
    }
    Log::Info("FinishFestivalGift!!!");
    NextPopTime = 0;
    IsInGiftTime = false;
}

void FestivalGiftData::PostEventGiftFinish() const {
    ZDEventCenter::Instance().PostEvent(Row.FinishEvent);
}

void FestivalGiftData::ResetFestivalData() {
    if (IsInGiftTime) {
        return;
    }
    ClearFlags();
    BeginDate = EndDate = NextPopTime = 0;
    IsJoin = false;
}

IAPProductID FestivalGiftData::GetBuyProductId() const {
    const std::vector<IAPProductID> ids = GetAllProductIds();
    if (ids.empty()) {
        return IAPProductID::None;
    }
    return GiftLevel >= 1 && GiftLevel <= static_cast<int>(ids.size()) ? ids[GiftLevel - 1] : ids.front();
}

IAPProductID FestivalGiftData::GetBuyGiftProductId(int pack) const {
    const int tiers = Row.BuyAllTiers();
    // Under the two-tier rule any level but the first is the second; beyond five the first.
    const int tier = Row.Rule == TierRule::TwoTier          ? (GiftLevel == 1 ? 1 : 2)
                     : GiftLevel >= 2 && GiftLevel <= tiers ? GiftLevel
                                                            : 1;
    return Row.Family[(tier - 1) * 4 + pack - 1];
}

std::vector<IAPProductID> FestivalGiftData::CurrentTier() const {
    if (!IsInGiftTime) {
        return {};
    }
    if (!Row.IsBuyAll()) {
        return GetAllProductIds();
    }
    if (Row.Rule == TierRule::PriceThresholds && (GiftLevel < 1 || GiftLevel > Row.BuyAllTiers())) {
        return {};
    }
    std::vector<IAPProductID> ids;
    const int first = Row.Rule == TierRule::TwoTier ? 1 : GiftLevel;
    const int last = Row.Rule == TierRule::TwoTier ? 2 : GiftLevel;
    for (int tier = first; tier <= last; ++tier) {
        for (int pack = 0; pack < 4; ++pack) {
            ids.push_back(Row.Family[(tier - 1) * 4 + pack]);
        }
    }
    return ids;
}

int FestivalGiftData::FreeCoins(int pack) const {
    const ShopCfgItem* row = ShopConfig::Get().GetItemConfig(GetBuyProductId());
    return IsBought() && !IsFreeClaimed(pack) && row ? row->Coins : 0;
}

std::vector<int> FestivalGiftData::FreeRewards(int pack) const {
    const ShopCfgItem* row = ShopConfig::Get().GetItemConfig(GetBuyProductId());
    return IsBought() && !IsFreeClaimed(pack) && row ? row->Rewards : std::vector<int>{};
}

int FestivalGiftData::GetRemainFreeCoins() const {
    int coins = 0;
    for (int pack = 2; pack <= Row.FreePacks() + 1; ++pack) {
        coins += FreeCoins(pack);
    }
    return coins;
}

std::vector<int> FestivalGiftData::GetRemainFreeRewards() const {
    if (Row.Template == GiftTemplate::Gift1Add3Diff) {
        std::vector<int> all;
        for (int pack = 2; pack <= 4; ++pack) {
            const std::vector<int> more = FreeRewards(pack);
            all.insert(all.end(), more.begin(), more.end());
        }
        return all;
    }
    // The copies of one pack come as one list, the counts times the copies.
    int copies = 0;
    for (int pack = 2; pack <= Row.FreePacks() + 1; ++pack) {
        copies += !FreeRewards(pack).empty();
    }
    return copies == 0 ? std::vector<int>{} : Times(FreeRewards(IsFreeClaimed(2) ? 3 : 2), copies);
}

// ---- One paid, one free ----

void Gift1Add1BaseData::MarkBought() {
    IsBuyGift = true;
    JudgeFinish();
}

void Gift1Add1BaseData::ClaimFree(int pack) {
    if (pack == 2) {
        IsGetGift = true;
        JudgeFinish();
    }
}

int Gift1Add1BaseData::ReturnGiftLevelByPurchase() const {
    constexpr size_t kLooked = 4;
    return Row.Rule == TierRule::FirstFour ? FirstDearer(GetAllProductIds(), kLooked, kLooked)
                                           : FestivalGiftData::ReturnGiftLevelByPurchase();
}

std::vector<IAPProductID> Gift1Add1BaseData::GetAllProductIds() const {
    return GiftType == 1 || Row.OtherTypeTiers.empty() ? Row.Tiers : Row.OtherTypeTiers;
}

void Gift1Add1BaseData::InitGiftType() {
    GiftType = 1;
}

// ---- One paid, two free ----

void Gift1Add2BaseData::MarkBought() {
    IsBuyGift1 = true;
    JudgeFinish();
}

bool Gift1Add2BaseData::IsFreeClaimed(int pack) const {
    return (pack == 2 && IsGetGift2) || (pack == 3 && IsGetGift3);
}

void Gift1Add2BaseData::ClaimFree(int pack) {
    (pack == 2 ? IsGetGift2 : IsGetGift3) = true;
    JudgeFinish();
}

// ---- One paid, three free of their own ----

void Gift1Add3DiffBaseData::MarkBought() {
    IsBuyGift1 = true;
    JudgeFinish();
}

bool Gift1Add3DiffBaseData::IsFreeClaimed(int pack) const {
    return (pack == 2 && IsGetGift2) || (pack == 3 && IsGetGift3) || (pack == 4 && IsGetGift4);
}

void Gift1Add3DiffBaseData::ClaimFree(int pack) {
    (pack == 2 ? IsGetGift2 : pack == 3 ? IsGetGift3 : IsGetGift4) = true;
    JudgeFinish();
}

std::vector<int> Gift1Add3DiffBaseData::FreeRewards(int pack) const {
    return IsBuyGift1 && !IsFreeClaimed(pack) ? GiftAdd3Conf::Get().GetRewards(ToInt(GetBuyProductId()), pack)
                                              : std::vector<int>{};
}

// ---- Three packs and their bundle ----

void GiftBuyAllBaseData::MarkBought() {
    IsBuyGift = true;
    FinishFestivalGift();
    PostEventGiftFinish();
}

void GiftBuyAllBaseData::FinishFestivalGift() {
    Log::Info("FinishFestivalGift!!!");
    IsInGiftTime = false;
}

int GiftBuyAllBaseData::ReturnGiftLevelByPurchase() const {
    const float paid = MaxPaid();
    if (Row.Rule == TierRule::TwoTier) {
        return paid < PriceOf(Row.Distinction) ? 1 : 2;
    }
    constexpr float kThresholds[] = {4.99f, 12.99f, 19.99f, 29.99f};
    const auto* const below = std::ranges::find_if(kThresholds, [paid](float threshold) { return paid < threshold; });
    return static_cast<int>(below - std::begin(kThresholds)) + 1;
}

// ---- One paid pack alone ----

void Gift1BaseData::MarkBought() {
    IsBuyGift = true;
    JudgeFinish();
}

// ---- The free packs of the buy-one-claim-three festivals ----

const GiftAdd3Conf& GiftAdd3Conf::Get() {
    return ConfigManager::GetConfig<GiftAdd3Conf>();
}

void GiftAdd3Conf::Parse(const JsonData& json) {
    _listItems.clear();
    _dicItems.clear();
    if (!json.IsArray()) {
        return;
    }
    for (const JsonData& entry : json.AsArray()) {
        GiftAdd3Item& item = _listItems.emplace_back();
        item.ID = entry["ID"].AsInt();
        for (const auto& [key, list] : {std::pair{"Rewards1", &item.Rewards1}, std::pair{"Rewards2", &item.Rewards2},
                                        std::pair{"Rewards3", &item.Rewards3}}) {
            for (const JsonData& value : entry[key].AsArray()) {
                list->push_back(value.AsInt());
            }
        }
        // The first row of an id is the one that counts.
        _dicItems.try_emplace(item.ID, item);
    }
}

const GiftAdd3Conf::GiftAdd3Item* GiftAdd3Conf::GetGiftAdd3Item(int id) const {
    const auto found = _dicItems.find(id);
    return found == _dicItems.end() ? nullptr : &found->second;
}

std::vector<int> GiftAdd3Conf::GetRewards(int id, int pack) const {
    const GiftAdd3Item* item = GetGiftAdd3Item(id);
    if (!item) {
        return {};
    }
    return pack == 2 ? item->Rewards1 : pack == 3 ? item->Rewards2 : pack == 4 ? item->Rewards3 : std::vector<int>{};
}

// ---- The calendar ----

bool FestiveGiftHelper::IsInWindow(const Festival& festival) {
    return festival.Window.Contains(TimeUtil::Now());
}

bool FestiveGiftHelper::IsHaveFestiveGift() {
    for (const Festival& festival : FestivalTable()) {
        if (FestivalRecord(festival).IsInGiftTime) {
            return true;
        }
    }
    return std::ranges::any_of(OtherPacks(), [](const std::function<bool()>& isOpen) { return isOpen(); });
}

bool FestiveGiftHelper::IsInHalloween() {
    return Halloween.Contains(TimeUtil::Now());
}

bool FestiveGiftHelper::IsInChristmas24() {
    return Christmas24.Contains(TimeUtil::Now());
}

bool FestiveGiftHelper::IsInGoldChristmas() {
    return GoldChristmas.Contains(TimeUtil::Now());
}

bool FestiveGiftHelper::IsInNewYear() {
    return NewYear.Contains(TimeUtil::Now());
}

}  // namespace Game
