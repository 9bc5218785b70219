/*
 * Rates how long a network blocked the main thread, keeps one rating per network in a file, and
 * decides whether a stored Critical still counts. SetUserANRRate marks the record as changed, and
 * Save writes only a marked record.
 */
#include "services/ads/AdRatings.h"

#include "app/data/FileConfig.h"
#include "framework/coding/Coding.h"
#include "framework/coding/ZDKeyedArchiver.h"
#include "framework/time/ZDDate.h"

namespace Game::Ads {

AdUserANRRate AdData::ConvertToANRRate(float blockTime) {
    // A block of 0.8 seconds is still Normal, 1.9 is Slow, 2 is already Suspected and 5.1 is
    // Critical.
    if (blockTime <= AdConstant::AdANRTimeSlow) {
        return AdUserANRRate::Normal;
    }
    if (blockTime < AdConstant::AdANRTimeSuspected) {
        return AdUserANRRate::Slow;
    }
    return blockTime < AdConstant::AdANRTimeCritical ? AdUserANRRate::Suspected : AdUserANRRate::Critical;
}

std::unique_ptr<AdData> AdData::Load() {
    auto saved = ZDKeyedArchiver::UnarchiveObjectWithFile<AdData>(FileConfig::AdDataFile(), {});
    return saved ? std::move(saved) : std::make_unique<AdData>();
}

void AdData::SetUserANRRate(AdMediation mediation, AdUserANRRate rate) {
    Rating& rating = Of(*this, mediation);
    // The exchange yields the old rate, so only a real change marks the record, and an earlier
    // mark is kept.
    _isCoderNeed |= std::exchange(rating.Rate, rate) != rate;
    if (rate == AdUserANRRate::Critical) {
        rating.DetectTime = ZDDate::Timestamp();
        _isCoderNeed = true;
    }
}

AdUserANRRate AdData::RateInForce(AdMediation mediation) const {
    constexpr double kSecondsPerHour = 3600;
    const Rating& rating = Of(*this, mediation);
    const double coolDown = static_cast<double>(FirebaseConfig::GetAdANRUserCoolTimeHours()) * kSecondsPerHour;
    // With a cool-down of 24 hours, a Critical rating holds through 86400 seconds and lapses after
    // that. The stored rating stays as it was.
    const bool isForgiven =
        rating.Rate == AdUserANRRate::Critical && ZDDate::Timestamp() - rating.DetectTime > coolDown;
    return isForgiven ? AdUserANRRate::Unknow : rating.Rate;
}

void AdData::Save() {
    // The mark is cleared only when the archiver returns true, so a failed write is tried again by
    // the next Save.
    _isCoderNeed = _isCoderNeed && !ZDKeyedArchiver::ArchiveObjectToFile(*this, FileConfig::AdDataFile(), {});
}

void AdData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.EncodeIfPositive("1", ToInt(_admob.Rate));
    coder.EncodeIfPositive("2", _admob.DetectTime);
    coder.EncodeIfPositive("3", ToInt(_ironSource.Rate));
    coder.EncodeIfPositive("4", _ironSource.DetectTime);
}

void AdData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode("1", _admob.Rate);
    decoder.Decode("2", _admob.DetectTime);
    decoder.Decode("3", _ironSource.Rate);
    decoder.Decode("4", _ironSource.DetectTime);
    // A rating from the file is written again by the next save.
    _isCoderNeed = _admob.Rate != AdUserANRRate::Unknow || _ironSource.Rate != AdUserANRRate::Unknow;
}

}  // namespace Game::Ads
