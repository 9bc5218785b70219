/*
 * Ties each row of the festival table to its own record nested in the player's pay record.
 * Registration checks the table's length, adds one slot per row and hooks two moments: a load
 * closes the packs that cannot pay and then gives keepsakes, and a migration resets the records
 * whose row asks for it. Lookups then go from a table row, or a name, through an array of readers
 * to the current user's record.
 */
#include "economy/festival/FestivalRecords.h"

#include "app/data/DataHooks.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "economy/purchases/PayData.h"
#include "economy/purchases/ShopConfig.h"
#include "framework/coding/Coding.h"
#include "home/avatars/AvatarData.h"

namespace Game {

namespace {

/// The pay record nests records by their class, one of each: a slot of its own for each row of the table.
template <size_t Row>
class FestivalSlot final : public IZDCoding {
public:
    // Held by pointer, so that a reader can hand out a writable record from a const PayData.
    std::unique_ptr<FestivalGiftData> Record = std::make_unique<FestivalGiftData>(FestivalTable()[Row]);

    void EncodeWithCoder(ZDEncoder& coder) const override { Record->EncodeWithCoder(coder); }
    void InitWithCoder(const ZDDecoder& decoder) override { Record->InitWithCoder(decoder); }
};

// Must equal the number of table rows, as slots and readers are made from it at compile time;
// RegisterFestivalRecords throws otherwise.
constexpr size_t kFestivals = 23;

// A slot's type needs its row number at compile time, but callers have it only at run time. So
// each row gets a function of its own, and the array index picks it: entry 5 reads the slot of row
// 5.
template <size_t... Rows>
constexpr auto MakeReaders(std::index_sequence<Rows...>) {
    using Reader = FestivalGiftData& (*)(const PayData&);
    return std::array<Reader, sizeof...(Rows)>{
        [](const PayData& pay) -> FestivalGiftData& { return *pay.Get<FestivalSlot<Rows>>().Record; }...};
}

template <size_t... Rows>
void AddSlots(std::index_sequence<Rows...>) {
    (PayData::Records().Add<FestivalSlot<Rows>>(FestivalTable()[Rows].PayKey), ...);
}

constexpr auto kReaders = MakeReaders(std::make_index_sequence<kFestivals>());

// Makes one comparable number of both parts: 5.12 becomes 512. The minor part must stay under 100,
// or 1.100 and 2.0 would both give 200.
int VersionNumber(const ZDVersion& version) {
    constexpr int kMinorsPerMajor = 100;
    return version.VersionCode1 * kMinorsPerMajor + version.VersionCode2;
}

}  // namespace

void GrantKeepsakes() {
    auto& avatars = DataManager::CurrentUser().Get<AvatarData>();
    bool isNew = false;
    for (const Festival& festival : FestivalTable()) {
        const FestivalGiftData& record = FestivalRecord(festival);
        // Zero or less means no keepsake. Any bought pack earns the avatar, while the frame below
        // needs the pack numbered PaidPacks(): with two paid packs, pack 2.
        if (const int avatar = festival.KeepsakeAvatar;
            avatar > 0 && record.IsAnyBought() && !avatars.IsGetAvatarById(avatar)) {
            avatars.AddAvatar(avatar);
            isNew = true;
        }
        if (const int frame = festival.KeepsakeFrame;
            frame > 0 && record.IsPackBought(festival.PaidPacks()) && !avatars.IsGetFrameById(frame)) {
            avatars.AddAvatarFrame(frame);
            isNew = true;
        }
    }
    if (isNew) {
        DataManager::SaveUserData();
    }
}

void CloseUnpayableFestivals() {
    for (const Festival& festival : FestivalTable()) {
        FestivalGiftData& record = FestivalRecord(festival);
        // Only an open pack that owes free packs asks the tables.
        if (record.IsInGiftTime && record.IsBought() && festival.FreePacks() > 0 &&
            !FestivalContentFaults(festival).empty()) {
            Log::Error("{} gift cannot pay its free packs: closed", festival.Name);
            record.GetRemainRewards();
            record.IsInGiftTime = false;
            DataManager::SaveUserData();
        }
    }
}

FestivalGiftData& FestivalRecord(const Festival& festival) {
    // The row number is the distance from the table's first element, so the argument must be an
    // element of the table itself, not a copy.
    const size_t row = &festival - FestivalTable().data();
    return kReaders.at(row)(DataManager::CurrentUser().GetPayData());
}

FestivalGiftData* FestivalRecord(std::string_view name) {
    const Festival* festival = FindFestival(name);
    return festival ? &FestivalRecord(*festival) : nullptr;
}

std::vector<std::string> FestivalContentFaults(const Festival& festival) {
    std::vector<std::string> faults;
    for (int at = 0; at < festival.Family.Count; ++at) {
        if (!ShopConfig::Get().GetItemConfig(festival.Family[at])) {
            faults.push_back(fmt::format("{} gift: product {} has no row", festival.Name, ToInt(festival.Family[at])));
        }
    }
    // This template takes its free packs from a table of their own, so each tier needs a row there
    // with all three lists filled.
    if (festival.Template == GiftTemplate::Gift1Add3Diff) {
        for (const IAPProductID id : festival.Tiers) {
            const GiftAdd3Conf::GiftAdd3Item* row = GiftAdd3Conf::Get().GetGiftAdd3Item(ToInt(id));
            if (!row || row->Rewards1.empty() || row->Rewards2.empty() || row->Rewards3.empty()) {
                faults.push_back(fmt::format("{} gift: pack {} has no free packs", festival.Name, ToInt(id)));
            }
        }
    }
    return faults;
}

void RegisterFestivalRecords() {
    static_assert(kReaders.size() == kFestivals);
    if (FestivalTable().size() != kFestivals) {
        throw std::logic_error("the festival table and its slots differ");
    }
    AddSlots(std::make_index_sequence<kFestivals>());
    constexpr int kOrder = 0;
    DataHooks::Instance().Loaded.Add(kOrder, [](DataManager&) {
        CloseUnpayableFestivals();
        GrantKeepsakes();
    });
    // Some festivals come back a year on: a player who had the last one may have the new one.
    DataHooks::Instance().Migrating.Add(kOrder, [](DataManager&, const ZDVersion& from) {
        for (const Festival& festival : FestivalTable()) {
            // ResetBefore is on VersionNumber's scale, and zero means no reset. With 512, an
            // update from 5.11 (511) clears the record and one from 5.12 does not.
            if (festival.ResetBefore > 0 && VersionNumber(from) < festival.ResetBefore) {
                FestivalRecord(festival).ResetFestivalData();
            }
        }
    });
}

}  // namespace Game
