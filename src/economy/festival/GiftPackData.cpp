/*
 * Runs one player's festival gift sale from opening to finish, and works out which products it
 * sells and what its free packs hold. Opening stamps a week and picks a price tier from the
 * player's purchases. Purchases and claims then set flags in Packs and enter the same pack in the
 * ledger, and JudgeFinish closes the sale once nothing is left to buy or claim. The festival's row
 * supplies the template, products and tier rule, which decide how the shared fields are read and
 * saved. Nothing here saves the user data, so whoever changes a record must do that afterwards.
 */
#include "economy/festival/GiftPackData.h"

#include "app/config/ConfigManager.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/SeasonWindow.h"
#include "app/time/TimeUtil.h"
#include "economy/festival/FestivalRecords.h"
#include "economy/purchases/IAPHelper.h"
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

// An id without a shop row costs 0 here, so under the two-tier rule a most-paid of 0 or more lands
// in tier 2.
float PriceOf(IAPProductID id) {
    const ShopCfgItem* row = ShopConfig::Get().GetItemConfig(id);
    return row ? row->PriceUSD : 0;
}

/// The first of `count` ids that costs more than the most paid, counted from 1; `fallback` when none does.
int FirstDearer(const std::vector<IAPProductID>& ids, size_t count, int fallback) {
    // The clamp is needed because taking more elements from a span than it holds is undefined.
    return TierByPurchaseHistory(std::span(ids).first(std::min(count, ids.size())), fallback);
}

// The list is (prop id, count) pairs, so only the odd places are scaled: {5, 2, 7, 1} times 3
// gives {5, 6, 7, 3}.
std::vector<int> Times(const std::vector<int>& pairs, int times) {
    std::vector<int> scaled = pairs;
    for (size_t at = 1; at < scaled.size(); at += 2) {
        scaled[at] *= times;
    }
    return scaled;
}

}  // namespace

// ---- The record ----

const RecordShape& RecordShape::Of(GiftTemplate kind) {
    // By template: Gift1Add1, Gift1Add2, Gift1Add3Diff, GiftBuyAll, Gift1, Gift2.
    static constexpr RecordShape kShapes[] = {
        {.Packs = 2, .HasGiftType = true},     {.Packs = 3}, {.Packs = 4},
        {.Packs = 1, .HasNextPopTime = false}, {.Packs = 1}, {.Packs = 2},
    };
    // The enum's value is the index, so the rows must stay in the enum's order and a new template
    // needs a row of its own.
    return kShapes[ToInt(kind)];
}

// Saving and loading share this one walk, so their keys cannot drift apart. Keys are numbered by
// position: Gift1Add1 saves its level under 1, packs under 2 and 3, dates under 4 and 5, popup
// time under 6, flags under 7 and 8 and type under 9. A field added or moved in the middle shifts
// every later key and misreads existing saves.
template <class Self, class Visit>
void FestivalGiftData::Coded(Self& self, Visit visit) {
    const RecordShape& shape = RecordShape::Of(self.Row.Template);
    int key = 0;
    const auto next = [&key] { return std::to_string(++key); };
    visit(next(), self.GiftLevel);
    for (int pack = 0; pack < shape.Packs; ++pack) {
        visit(next(), self.Packs[pack]);
    }
    visit(next(), self.BeginDate);
    visit(next(), self.EndDate);
    if (shape.HasNextPopTime) {
        visit(next(), self.NextPopTime);
    }
    visit(next(), self.IsInGiftTime);
    visit(next(), self.IsJoin);
    if (shape.HasGiftType) {
        visit(next(), self.GiftType);
    }
}

void FestivalGiftData::EncodeWithCoder(ZDEncoder& coder) const {
    Coded(*this, [&coder](const std::string& key, const auto& field) { coder.Encode(key, field); });
    // The key is a letter, so it cannot meet the numbered ones however many fields a template has.
    coder.Encode(CoderKeyLedger, Ledger);
}

void FestivalGiftData::InitWithCoder(const ZDDecoder& decoder) {
    Coded(*this, [&decoder](const std::string& key, auto& field) { decoder.Decode(key, field); });
    // The ledger is read before the entries below are made, so that they add to what was saved.
    decoder.Decode(CoderKeyLedger, Ledger);
    // A record of the builds before keeps no ledger: the window that it joined, and the packs that it holds, are
    // entered so that the first start of this build neither opens the window again nor pays those packs again.
    if (IsJoin) {
        Ledger.Run(Window());
    }
    for (int pack = 1; pack <= RecordShape::Of(Row.Template).Packs; ++pack) {
        if (Packs[pack - 1]) {
            Ledger.Pay(Window(), pack);
        }
    }
}

// Neither the calendar nor an earlier opening is checked here; the caller does that. Packs is not
// cleared either, so a record that is opened again must go through ResetFestivalData first.
void FestivalGiftData::OpenFestivalGift() {
    Log::Info("{}", Row.OpenLog);
    GiftType = 1;
    IsInGiftTime = true;
    BeginDate = TimeUtil::Now();
    EndDate = BeginDate + kSaleSeconds;
    // GiftType has to be set by now, because the tier is chosen from the product list of that
    // type.
    GiftLevel = ReturnGiftLevelByPurchase();
    IsJoin = true;
    Ledger.Run(Window());
    // This comes last because CurrentTier answers from the open flag and the level set above.
    IAPHelper::UpdateHolidayConfig();
}

int FestivalGiftData::ReturnGiftLevelByPurchase() const {
    const std::vector<IAPProductID> ids = GetAllProductIds();
    switch (Row.Rule) {
        case TierRule::FirstFour: {
            constexpr size_t kLooked = 4;
            return FirstDearer(ids, kLooked, kLooked);
        }
        case TierRule::WholeList: return FirstDearer(ids, ids.size(), static_cast<int>(ids.size()));
        // Having paid exactly the dividing price already gives tier 2.
        case TierRule::TwoTier: return MaxPaid() < PriceOf(Row.Distinction) ? 1 : 2;
        case TierRule::PriceThresholds: {
            constexpr float kThresholds[] = {4.99f, 12.99f, 19.99f, 29.99f};
            const float paid = MaxPaid();
            // The tier is the place of the first threshold strictly above the most paid: 0 gives
            // 1, 12.50 gives 2, 12.99 gives 3, and 30 passes all four and gives 5.
            const auto* const below =
                std::ranges::find_if(kThresholds, [paid](float threshold) { return paid < threshold; });
            return static_cast<int>(below - std::begin(kThresholds)) + 1;
        }
    }
    return 1;
}

// The last second itself still counts as on sale. A record that was never opened has an end of 0
// and reads as over.
bool FestivalGiftData::IsOverTime() const {
    return EndDate < TimeUtil::Now();
}

// Only an open sale is touched. An answer of true means the record has changed and needs saving.
bool FestivalGiftData::TakeOwnEndBack() {
    const int64_t end = SeasonWindow::OwnEndOf(BeginDate, EndDate, kSaleSeconds);
    if (!IsInGiftTime || end == EndDate) {
        return false;
    }
    Log::Info("{} sale from {}: its end {} is its own {} again", Row.Name, BeginDate, EndDate, end);
    EndDate = end;
    return true;
}

bool FestivalGiftData::IsPopDue() const {
    // The daily popup waits until the next midnight; a zone moved east can stretch that day, so two are allowed. A
    // longer wait is one that the clock was set back across: it is over.
    constexpr int64_t kLongestWait = int64_t{2} * 86400;
    const int64_t now = TimeUtil::Now();
    // A time of 0, as on a new or finished record, is due at once. A wait of 12 hours holds the
    // popup back, while one of three days, 259200 against 172800 seconds, does not.
    return now > NextPopTime || NextPopTime - now > kLongestWait;
}

void FestivalGiftData::SetNextPopTime() {
    NextPopTime = TimeUtil::Tomorrow();
}

bool FestivalGiftData::IsBought() const {
    for (int pack = 1; pack <= Row.PaidPacks(); ++pack) {
        if (!Packs[pack - 1]) {
            return false;
        }
    }
    return true;
}

void FestivalGiftData::MarkBought(IAPProductID id) {
    // A buy-each pack is the one of its place in any tier, whatever the record's own tier is.
    const int at = ToInt(id) - ToInt(Row.Family.First);
    // With two packs per tier, the product three places after the family's first gives 3 % 2 + 1,
    // pack 2. An id before the family, or a festival with a single paid pack, gives pack 1.
    const int pack = Row.PaidPacks() > 1 && at >= 0 ? at % Row.PacksPerTier() + 1 : 1;
    // What was bought is never refused: the ledger only keeps it.
    Packs[pack - 1] = true;
    Ledger.Pay(Window(), pack);
    if (Row.IsBuyAll()) {
        // Any of its products ends the offer.
        FinishFestivalGift();
        // Posted after the open flag is cleared, so that listeners who ask the record find the
        // pack closed.
        PostEventGiftFinish();
    } else {
        JudgeFinish();
    }
}

// Each pack goes through its product id and so takes the path of a real purchase. In a buy-each
// festival the finish is judged after each one, but holds only once the last is in.
void FestivalGiftData::MarkBought() {
    for (int pack = 1; pack <= Row.PaidPacks(); ++pack) {
        MarkBought(GetBuyGiftProductId(pack));
    }
}

// The caller reads FreeCoins and FreeRewards before this call, since they give nothing for a
// claimed pack. A number that is not a free pack of the template is ignored.
void FestivalGiftData::ClaimFree(int pack) {
    if (IsFreePack(pack)) {
        Packs[pack - 1] = true;
        Ledger.Pay(Window(), pack);
        JudgeFinish();
    }
}

// Free packs are numbered from 2, after the paid one, so three of them are packs 2 to 4. Without
// free packs the loop does not run and the answer is true, which leaves the finish to the
// purchases alone.
bool FestivalGiftData::IsAllClaimed() const {
    for (int pack = 2; pack <= Row.FreePacks() + 1; ++pack) {
        if (!IsFreeClaimed(pack)) {
            return false;
        }
    }
    return true;
}

bool FestivalGiftData::HaveRemainFreeRewards() const {
    return IsBought() && !IsAllClaimed();
}

// This only marks the packs. What they hold must be fetched with GetRemainFreeCoins and
// GetRemainFreeRewards beforehand, as both come back empty afterwards.
void FestivalGiftData::GetRemainRewards() {
    Log::Info("GetRemainRewards!!!!");
    // Every free pack is taken at once, so that the end is judged, and told, once.
    for (int pack = 2; pack <= Row.FreePacks() + 1; ++pack) {
        Packs[pack - 1] = true;
        Ledger.Pay(Window(), pack);
    }
    // Judged once, so that the finish is announced once.
    JudgeFinish();
}

// The open flag is not consulted, so every call on a completed record posts the event again; call
// it once per change.
void FestivalGiftData::JudgeFinish() {
    if (IsBought() && IsAllClaimed()) {
        FinishFestivalGift();
        PostEventGiftFinish();
    }
}

// An unbought pack owes nothing and is closed too, while a bought one with unclaimed free packs
// stays open.
void FestivalGiftData::FinishFestivalGift() {
    // A buy-all offer owes nothing once bought.
    if (!Row.IsBuyAll() && HaveRemainFreeRewards()) {
        return;
    }
    Log::Info("{}", Row.FinishLog);
    if (RecordShape::Of(Row.Template).HasNextPopTime) {
        NextPopTime = 0;
    }
    IsInGiftTime = false;
}

void FestivalGiftData::PostEventGiftFinish() const {
    ZDEventCenter::Instance().PostEvent(Row.FinishEvent);
}

// An open pack is left as it is, so a caller that wants to force a reset clears IsInGiftTime
// first.
void FestivalGiftData::ResetFestivalData() {
    if (IsInGiftTime) {
        return;
    }
    Packs = {};
    BeginDate = EndDate = NextPopTime = 0;
    IsJoin = false;
    // With the old ledger kept, the window would still count as run and its free packs as claimed.
    Ledger = WindowLedger();
}

std::vector<IAPProductID> FestivalGiftData::GetAllProductIds() const {
    return GiftType == 1 || Row.OtherTypeTiers.empty() ? Row.Tiers : Row.OtherTypeTiers;
}

IAPProductID FestivalGiftData::GetBuyProductId() const {
    const std::vector<IAPProductID> ids = GetAllProductIds();
    if (ids.empty()) {
        return IAPProductID::None;
    }
    // A level outside the list falls back to the first product: with four ids, level 4 sells the
    // last and level 5 the first.
    return GiftLevel >= 1 && GiftLevel <= static_cast<int>(ids.size()) ? ids[GiftLevel - 1] : ids.front();
}

IAPProductID FestivalGiftData::GetBuyGiftProductId(int pack) const {
    if (!Row.IsMultiPack()) {
        return GetBuyProductId();
    }
    const int tiers = Row.MultiPackTiers();
    // Under the two-tier rule any level but the first is the second; beyond the last tier the first.
    const int tier = Row.Rule == TierRule::TwoTier          ? (GiftLevel == 1 ? 1 : 2)
                     : GiftLevel >= 2 && GiftLevel <= tiers ? GiftLevel
                                                            : 1;
    // Tiers lie one after another in the family: with four packs per tier, tier 2 pack 3 is at
    // place (2 - 1) * 4 + 3 - 1 = 6. The pack is not range-checked, and one past the tier's size
    // reaches into the next tier.
    return Row.Family[(tier - 1) * Row.PacksPerTier() + pack - 1];
}

IAPProductID FestivalGiftData::ShopProductId() const {
    // A buy-all pack is featured by its first pack; the bundle is sold in its popup.
    if (Row.IsBuyAll()) {
        return GetBuyGiftProductId(1);
    }
    for (int pack = 1; pack <= Row.PaidPacks(); ++pack) {
        if (!Packs[pack - 1]) {
            return GetBuyGiftProductId(pack);
        }
    }
    return GetBuyGiftProductId(1);
}

// A closed pack lists nothing, which is how SellerOf tells the open festival from another that
// shares its products. Single-pack festivals list every product of their type, and the two-tier
// rule lists both tiers.
std::vector<IAPProductID> FestivalGiftData::CurrentTier() const {
    if (!IsInGiftTime) {
        return {};
    }
    if (!Row.IsMultiPack()) {
        return GetAllProductIds();
    }
    // GetBuyGiftProductId would turn such a level into tier 1, so it is caught here before the
    // first tier is listed by mistake.
    if (Row.Rule == TierRule::PriceThresholds && (GiftLevel < 1 || GiftLevel > Row.MultiPackTiers())) {
        return {};
    }
    std::vector<IAPProductID> ids;
    if (Row.Rule == TierRule::TwoTier) {
        for (int at = 0; at < 2 * Row.PacksPerTier(); ++at) {
            ids.push_back(Row.Family[at]);
        }
        return ids;
    }
    for (int pack = 1; pack <= Row.PacksPerTier(); ++pack) {
        ids.push_back(GetBuyGiftProductId(pack));
    }
    return ids;
}

// A free pack repeats the coins of the paid product. Gift1Add3Diff is the exception: its free
// packs have their own table and are answered by FreeRewards.
int FestivalGiftData::FreeCoins(int pack) const {
    if (Row.Template == GiftTemplate::Gift1Add3Diff) {
        return 0;
    }
    const ShopCfgItem* row = ShopConfig::Get().GetItemConfig(GetBuyProductId());
    return IsFreePack(pack) && IsBought() && !IsFreeClaimed(pack) && row ? row->Coins : 0;
}

std::vector<int> FestivalGiftData::FreeRewards(int pack) const {
    if (!IsFreePack(pack) || !IsBought() || IsFreeClaimed(pack)) {
        return {};
    }
    if (Row.Template == GiftTemplate::Gift1Add3Diff) {
        return GiftAdd3Conf::Get().GetRewards(ToInt(GetBuyProductId()), pack);
    }
    const ShopCfgItem* row = ShopConfig::Get().GetItemConfig(GetBuyProductId());
    return row ? row->Rewards : std::vector<int>{};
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
        // The lists are joined as they are, so a prop that is in two packs appears twice.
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
    // The unclaimed packs hold the same rewards, so one is read and multiplied: {5, 2} with both
    // open gives {5, 4}. Once pack 2 is claimed its list is empty, so pack 3 is read instead. This
    // relies on these templates having at most two free packs.
    return copies == 0 ? std::vector<int>{} : Times(FreeRewards(IsFreeClaimed(2) ? 3 : 2), copies);
}

// ---- The free packs of the buy-one-claim-three festivals ----

const GiftAdd3Conf& GiftAdd3Conf::Get() {
    return ConfigManager::GetConfig<GiftAdd3Conf>();
}

void GiftAdd3Conf::Parse(const JsonData& json) {
    // Cleared before the check, so a second parse does not pile up rows and a file that is not an
    // array leaves the table empty.
    _listItems.clear();
    _dicItems.clear();
    if (!json.IsArray()) {
        return;
    }
    for (const JsonData& entry : json.AsArray()) {
        // The reference holds only until the next emplace_back. The map takes its own copy of the
        // item, so growth of the list does not disturb it.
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
    // The pointer leads into the map and is good until the next Parse clears it.
    return found == _dicItems.end() ? nullptr : &found->second;
}

std::vector<int> GiftAdd3Conf::GetRewards(int id, int pack) const {
    const GiftAdd3Item* item = GetGiftAdd3Item(id);
    if (!item) {
        return {};
    }
    // Pack 1 is the paid one, so the first reward list belongs to pack 2.
    return pack == 2 ? item->Rewards1 : pack == 3 ? item->Rewards2 : pack == 4 ? item->Rewards3 : std::vector<int>{};
}

// ---- The calendar ----

bool FestiveGiftHelper::IsInWindow(const Festival& festival) {
    // Tells only whether a pack may open now. A sale runs for a week from its opening and can
    // outlast this window.
    return festival.Window.Contains(TimeUtil::Now());
}

// Goes by the records' open flags and not the calendar. IsTaskDue asks it so that no festival
// opens while another pack is still open.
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
