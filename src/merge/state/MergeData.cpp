#include "merge/state/MergeData.h"

#include "app/data/ABTestData.h"
#include "app/data/DataManager.h"
#include "app/data/FileConfig.h"
#include "app/data/UserData.h"
#include "framework/coding/Coding.h"
#include "merge/items/ChessFactory.h"

namespace Game {
namespace {

template <class Field>
void Read(const ZDDecoder& decoder, const char* key, Field& field) {
    decoder.Decode(key, field);
}

/// Each item is read as the class that its id calls for.
void Read(const ZDDecoder& decoder, const char* key, MergeData::ItemMap& items) {
    items.clear();
    for (const auto& [place, saved] : decoder.GetDecoderIntDictionary(key)) {
        if (const ChessPtr item = ChessFactory::CreateData(saved.DecodeIntForKey(ChessBaseData::CoderKeyId))) {
            item->InitWithCoder(saved);
            items[place] = item;
        }
    }
}

}  // namespace

MergeData& MergeData::Current() {
    return DataManager::GetMergeData();
}

void MergeData::SaveWithUser() const {
    DataManager::SaveUserData();
    Save();
}

void MergeData::Migrate(const ZDVersion& from, UserData& user) {
    constexpr int kOldOpenLevel = 19;
    constexpr int kLateOpenLevel = 40;
    if (from.IsSmallerThan({1, 8, 0})) {
        UpdateBuildObj();
    } else {
        FinishUpdateBuildObj();
    }
    if (from.IsSmallerThan({1, 9, 0})) {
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

/// The saved form. Key 2 is retired, and 35 and 40 are set aside for the event boards.
template <class Self, class Visit>
void MergeData::ForEachField(Self& self, Visit visit) {
    visit("1", self.ChessMap);
    visit("3", self.ChessInfoDic);
    visit("4", self.LastProductList);
    visit("5", self.TopRewardsListA);
    visit("6", self.TopRewardsListB);
    visit("7", self.MergeLevel);
    visit("8", self.CurExp);
    visit("9", self.BuildTaskDic);
    visit("10", self.StoreChessDic);
    visit("11", self.ProductStoreDic);
    visit("12", self.StoreNum);
    visit("13", self.MaxBuildID);
    visit("14", self.ShopSellNumList);
    visit("15", self.ShopSellItemList);
    visit("16", self.IsInitMap);
    visit("17", self.IsFinishFirstMerge);
    visit("18", self.OrderList);
    visit("19", self.CurOrderBatch);
    visit("20", self.FinishBeginOrderList);
    visit("21", self.BuildObjDic);
    visit("22", self.CurNewProductOrder);
    visit("23", self.NextHalfPriceEnergyTime);
    visit("24", self.IsBuyFreeEnergy);
    visit("25", self.LastOrderRewardType);
    visit("26", self.SplashSellTime);
    visit("27", self.IsUpdateBuildObj);
    visit("28", self.MergeOpenLevel);
    visit("29", self.BubbleChessNumInBoard);
    visit("30", self.BubbleSplashTime);
    visit("31", self.BubbleCurUseNum);
    visit("32", self.IsFreeBuyBubble);
    visit("33", self.EnergyAssistType);
    visit("34", self.ShowShopRedPointTime);
    visit("36", self.LimitOrderOpenTime);
    visit("37", self.LastLimitOrderOpenTime);
    visit("38", self.TopRewardsListTop);
    visit("39", self.TopRewardsListTopGuide);
    visit("41", self.ActivityMergeJoinNum);
    visit("42", self.DailyOrderSplashTime);
    visit("43", self.ExpiredOrderCheckTime);
    visit("44", self.TopRewardsListSpecialChess);
}

void MergeData::EncodeWithCoder(ZDEncoder& coder) const {
    ForEachField(*this, [&](const char* key, const auto& field) { coder.Encode(key, field); });
}

void MergeData::InitWithCoder(const ZDDecoder& decoder) {
    ForEachField(*this, [&](const char* key, auto& field) { Read(decoder, key, field); });
    UnlockNewBuild();
    DisplayMergeLevel = MergeLevel;
    DisplayMaxBuildID = MaxBuildID;
}

}  // namespace Game
