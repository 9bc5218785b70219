#include "services/ads/AdData.h"

#include "framework/coding/Coding.h"

namespace Game {

namespace {

void ForEachPlacement(auto& ads, auto visit) {
    visit("1", ads.LifeStoreVideoAdData);
    visit("2", ads.PlayOnVideoAdData);
    visit("3", ads.BoosterVideoAdData);
    visit("4", ads.SpinVideoAdData);
    visit("5", ads.FreeCoinsAdData);
    visit("6", ads.LevelCoinsAdData);
    visit("7", ads.PlayOnMoreAdData);
    visit("12", ads.TCPlayOnVideoAdData);
    visit("14", ads.TCPlayOnMoreAdData);
    visit("13", ads.TCBoosterVideoAdData);
    visit("15", ads.EnergyStoreVideoAdData);
    visit("16", ads.MergeShopSplashVideoAdData);
    visit("17", ads.MergeShopDailyGiftAdData);
    visit("18", ads.MergeSubCdAdData);
    visit("20", ads.MergeBubbleChessAdData);
    visit("21", ads.PoolPartyAdData);
}

}  // namespace

void AdData::EncodeWithCoder(ZDEncoder& coder) const {
    ForEachPlacement(*this, [&](const char* key, const VideoAdData& placement) { coder.Encode(key, placement); });
}

void AdData::InitWithCoder(const ZDDecoder& decoder) {
    ForEachPlacement(*this, [&](const char* key, VideoAdData& placement) { decoder.Decode(key, placement); });
}

}  // namespace Game
