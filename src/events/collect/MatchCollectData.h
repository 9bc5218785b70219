#pragma once

#include "events/collect/CollectTypes.h"
#include "framework/coding/IZDCoding.h"

namespace Game {

/// What the level being played has gathered for the collect event. It lives in the play record and starts again
/// with every level; a won level hands it to the event.
class MatchCollectData final : public IZDCoding {
public:
    static constexpr const char* CoderKey = "10";
    static constexpr const char* CoderKeyRedCount = "1";
    static constexpr const char* CoderKeyBombValue = "2";
    static constexpr const char* CoderKeyTopCount = "3";
    static constexpr const char* CoderKeyRainbowValue = "4";

    int RedCount = 0;
    int BombValue = 0;
    int TopCount = 0;
    int RainbowValue = 0;

    void ResetMatchCollectData() { RedCount = BombValue = TopCount = RainbowValue = 0; }
    void AddRedCount(int count) { RedCount += count; }
    void AddBombValue(int value) { BombValue += value; }
    void AddTopCount(int count) { TopCount += count; }
    void AddRainbowValue(int value) { RainbowValue += value; }
    /// 0 for a type outside 1 to 4.
    int GetCollectNum(CollectType collectType) const;

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;
};

}  // namespace Game
