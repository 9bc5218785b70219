/*
 * Looks up a level's count by collect type and carries the four counts to and from the saved
 * record.
 */
#include "events/collect/MatchCollectData.h"

#include "framework/coding/ZDDecoder.h"
#include "framework/coding/ZDEncoder.h"

namespace Game {

int MatchCollectData::GetCollectNum(CollectType collectType) const {
    switch (collectType) {
        case CollectType::Red: return RedCount;
        case CollectType::Bomb: return BombValue;
        case CollectType::Top: return TopCount;
        case CollectType::Rainbow: return RainbowValue;
        default: return 0;
    }
}

void MatchCollectData::EncodeWithCoder(ZDEncoder& coder) const {
    // A count that is not positive writes no key, so a freshly reset record adds nothing to the
    // save. The keys must stay paired with those in InitWithCoder.
    coder.EncodeIfPositive(CoderKeyRedCount, RedCount);
    coder.EncodeIfPositive(CoderKeyBombValue, BombValue);
    coder.EncodeIfPositive(CoderKeyTopCount, TopCount);
    coder.EncodeIfPositive(CoderKeyRainbowValue, RainbowValue);
}

void MatchCollectData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyRedCount, RedCount);
    decoder.Decode(CoderKeyBombValue, BombValue);
    decoder.Decode(CoderKeyTopCount, TopCount);
    decoder.Decode(CoderKeyRainbowValue, RainbowValue);
}

}  // namespace Game
