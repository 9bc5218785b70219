/*
 * Defines the saved form of MergeData, and loads, saves and upgrades it. ForEachField pairs each
 * key with its field in one list, and both EncodeWithCoder and InitWithCoder walk that list, so
 * writing and reading cannot drift apart. The records in _eventRecords follow the fields in both
 * directions. After loading, InitWithCoder repairs the level and derives the display values, while
 * Migrate applies the changes that a save from an older version needs.
 */
#include "merge/state/MergeData.h"

#include "app/data/ABTestData.h"
#include "app/data/DataManager.h"
#include "app/data/FileConfig.h"
#include "app/data/UserData.h"
#include "framework/coding/Coding.h"
#include "merge/items/ChessFactory.h"

namespace Game {
namespace {

// Serves the fields that the decoder can fill directly. For an ItemMap the plain overload below is
// chosen, because on an equal match a non-template function wins over a template.
template <class Field>
void Read(const ZDDecoder& decoder, const char* key, Field& field) {
    decoder.Decode(key, field);
}

/// Each item is read as the class that its id calls for.
void Read(const ZDDecoder& decoder, const char* key, MergeData::ItemMap& items) {
    // Entries from before the load must not mix with the saved ones.
    items.clear();
    for (const auto& [place, saved] : decoder.GetDecoderIntDictionary(key)) {
        // The id is read ahead of the rest because it decides which class to create. If the
        // factory returns null for it, the entry is skipped and its place stays empty.
        if (const ChessPtr item = ChessFactory::CreateData(saved.DecodeIntForKey(ChessBaseData::CoderKeyId))) {
            item->InitWithCoder(saved);
            items[place] = item;
        }
    }
}

// The keys of the saved record.
constexpr const char* CoderKeyMergeMap = "1";
// A save holds these number strings, not the constant names. Changing a number would cut existing
// saves off from that field, and using one twice would make two fields share a key.
constexpr const char* CoderKeyChessInfoDic = "3";
constexpr const char* CoderkeyLastProductList = "4";
constexpr const char* CoderKeyTopRewardsListA = "5";
constexpr const char* CoderKeyTopRewardsListB = "6";
constexpr const char* CoderKeyMergeLevel = "7";
constexpr const char* CoderKeyCurExp = "8";
constexpr const char* CoderKeyBuildTaskDic = "9";
constexpr const char* CoderKeyStoreChessDic = "10";
constexpr const char* CoderKeyProductStoreDic = "11";
constexpr const char* CoderKeyStoreNum = "12";
constexpr const char* CoderKeyMaxBuildID = "13";
constexpr const char* CoderKeyShopSellNum = "14";
constexpr const char* CoderKeyShopSellItem = "15";
constexpr const char* CoderKeyIsInitMap = "16";
constexpr const char* CoderKeyIsFinishFirstMerge = "17";
constexpr const char* CoderKeyOrderList = "18";
constexpr const char* CoderKeyCurOrderBatch = "19";
constexpr const char* CoderKeyFinishBeginOrderList = "20";
constexpr const char* CoderKeyBuildObjDic = "21";
constexpr const char* CoderKeyCurNewProductOrder = "22";
constexpr const char* CoderKeyNextHalfPriceEnergyTime = "23";
constexpr const char* COderKeyIsBuyFreeEnergy = "24";
constexpr const char* CoderKeyLastOrderRewardType = "25";
constexpr const char* CoderKeySplashSellTime = "26";
constexpr const char* CoderKeyIsUpdateBuildObj = "27";
constexpr const char* CoderKeyMergeOpenLevel = "28";
constexpr const char* CoderKeyBubbleChessNum = "29";
constexpr const char* CoderKeyBubbleSplashTime = "30";
constexpr const char* CoderKeyBubbleCurUseNum = "31";
constexpr const char* CoderKeyIsFreeBuyBubble = "32";
constexpr const char* CoderKeyEnergyAssistType = "33";
constexpr const char* CoderKeyShowShopRedPointTime = "34";
constexpr const char* CoderKeyLimitOrderOpenTime = "36";
constexpr const char* CoderKeyLastLimitOrderOpenTime = "37";
constexpr const char* CoderKeyTopRewardsListTop = "38";
constexpr const char* CoderKeyTopRewardsListTopGuide = "39";
constexpr const char* CoderKeyActivityMergeJoinNum = "41";
constexpr const char* CoderKeyDailyOrderSplashTime = "42";
constexpr const char* CoderKeyExpiredOrderCheckTime = "43";
constexpr const char* CoderKeyTopRewardsListSpecialChess = "44";

}  // namespace

// A type of its own, so that the registry fetched through Global belongs to the merge records.
struct MergeRecordRegistry : NestedRecords::Registry {};

NestedRecords::Registry& MergeData::Records() {
    return Global<MergeRecordRegistry>();
}

MergeData& MergeData::Current() {
    return DataManager::GetMergeData();
}

// For changes that touch both: the user data is written first, then this record.
void MergeData::SaveWithUser() const {
    DataManager::SaveUserData();
    Save();
}

// Needs the record to be loaded already, since the recount reads the board and the store. The two
// version tests are independent: a save from 1.7 goes through both changes, one from 1.8 through
// the second alone.
void MergeData::Migrate(const ZDVersion& from, UserData& user) {
    constexpr int kOldOpenLevel = 19;
    constexpr int kLateOpenLevel = 40;
    if (from.IsSmallerThan({1, 8, 0})) {
        UpdateBuildObj();
    } else {
        // From 1.8.0 on the saved totals are kept, and setting the flag makes a later
        // UpdateBuildObj return without recounting.
        FinishUpdateBuildObj();
    }
    if (from.IsSmallerThan({1, 9, 0})) {
        // Players tagged OpenMergeIn40 get level 40 as their opening level, the others 19.
        SetMergeOpenLevel(user.GetABTestData().Tag == ABTestTag::OpenMergeIn40 ? kLateOpenLevel : kOldOpenLevel);
    }
    Save();
}

std::string MergeData::DataFileName() const {
    return FileConfig::MergeDataFile();
}

std::string MergeData::BackupFileName() const {
    return FileConfig::MergeDataBackupFile();
}

/// The saved form. Key 2 (the undo cell) is retired, and 35 and 40 are set aside for the event boards.
template <class Self, class Visit>
void MergeData::ForEachField(Self& self, Visit visit) {
    // Self is const when writing and mutable when reading, so one list serves both. A new field
    // needs an unused key and one line here; without that line it is neither saved nor loaded.
    visit(CoderKeyMergeMap, self.ChessMap);
    visit(CoderKeyChessInfoDic, self.ChessInfoDic);
    visit(CoderkeyLastProductList, self.LastProductList);
    visit(CoderKeyTopRewardsListA, self.TopRewardsListA);
    visit(CoderKeyTopRewardsListB, self.TopRewardsListB);
    visit(CoderKeyMergeLevel, self.MergeLevel);
    visit(CoderKeyCurExp, self.CurExp);
    visit(CoderKeyBuildTaskDic, self.BuildTaskDic);
    visit(CoderKeyStoreChessDic, self.StoreChessDic);
    visit(CoderKeyProductStoreDic, self.ProductStoreDic);
    visit(CoderKeyStoreNum, self.StoreNum);
    visit(CoderKeyMaxBuildID, self.MaxBuildID);
    // The purchase counts and the offers are saved under separate keys, so their lengths need not
    // agree after a load; BuyChessInMergeShop evens them out.
    visit(CoderKeyShopSellNum, self.ShopSellNumList);
    visit(CoderKeyShopSellItem, self.ShopSellItemList);
    visit(CoderKeyIsInitMap, self.IsInitMap);
    visit(CoderKeyIsFinishFirstMerge, self.IsFinishFirstMerge);
    visit(CoderKeyOrderList, self.OrderList);
    visit(CoderKeyCurOrderBatch, self.CurOrderBatch);
    visit(CoderKeyFinishBeginOrderList, self.FinishBeginOrderList);
    visit(CoderKeyBuildObjDic, self.BuildObjDic);
    visit(CoderKeyCurNewProductOrder, self.CurNewProductOrder);
    visit(CoderKeyNextHalfPriceEnergyTime, self.NextHalfPriceEnergyTime);
    visit(COderKeyIsBuyFreeEnergy, self.IsBuyFreeEnergy);
    visit(CoderKeyLastOrderRewardType, self.LastOrderRewardType);
    // Saved along with the offers, so that a restart does not renew the shop before its time.
    visit(CoderKeySplashSellTime, self.SplashSellTime);
    // Travels with the totals in BuildObjDic, so a loaded record still knows that they have been
    // counted.
    visit(CoderKeyIsUpdateBuildObj, self.IsUpdateBuildObj);
    visit(CoderKeyMergeOpenLevel, self.MergeOpenLevel);
    visit(CoderKeyBubbleChessNum, self.BubbleChessNumInBoard);
    // The deadline is saved with both bubble counts, so restarting neither shortens the cooldown
    // nor gives back used bubbles.
    visit(CoderKeyBubbleSplashTime, self.BubbleSplashTime);
    visit(CoderKeyBubbleCurUseNum, self.BubbleCurUseNum);
    visit(CoderKeyIsFreeBuyBubble, self.IsFreeBuyBubble);
    visit(CoderKeyEnergyAssistType, self.EnergyAssistType);
    visit(CoderKeyShowShopRedPointTime, self.ShowShopRedPointTime);
    visit(CoderKeyLimitOrderOpenTime, self.LimitOrderOpenTime);
    visit(CoderKeyLastLimitOrderOpenTime, self.LastLimitOrderOpenTime);
    visit(CoderKeyTopRewardsListTop, self.TopRewardsListTop);
    visit(CoderKeyTopRewardsListTopGuide, self.TopRewardsListTopGuide);
    visit(CoderKeyActivityMergeJoinNum, self.ActivityMergeJoinNum);
    visit(CoderKeyDailyOrderSplashTime, self.DailyOrderSplashTime);
    // Keeps the expired order to one chance a day across restarts. ForceExpiredOrderNextTime has
    // no key, so a forced check does not outlast the session.
    visit(CoderKeyExpiredOrderCheckTime, self.ExpiredOrderCheckTime);
    visit(CoderKeyTopRewardsListSpecialChess, self.TopRewardsListSpecialChess);
}

void MergeData::EncodeWithCoder(ZDEncoder& coder) const {
    ForEachField(*this, [&](const char* key, const auto& field) { coder.Encode(key, field); });
    _eventRecords.Encode(coder);
}

void MergeData::InitWithCoder(const ZDDecoder& decoder) {
    // The type of each field picks the Read overload: the three item maps build their items by id,
    // and the others go straight to the decoder.
    ForEachField(*this, [&](const char* key, auto& field) { Read(decoder, key, field); });
    _eventRecords.Decode(decoder);
    // Merge levels count from 1, as the level table does.
    if (MergeLevel < 1) {
        // Noted before the repair, so the value on record is the one that was loaded, such as 0,
        // and not the 1 that replaces it.
        ZDMisfits::Note(CoderKeyMergeLevel, MergeLevel);
        MergeLevel = 1;
    }
    // Comes after the level is repaired and before the copies below, so that a change it makes to
    // MaxBuildID reaches DisplayMaxBuildID as well.
    UnlockNewBuild();
    // The display values are not saved. They start out equal to the real ones on each load.
    DisplayMergeLevel = MergeLevel;
    DisplayMaxBuildID = MaxBuildID;
}

}  // namespace Game
