#pragma once

#include "framework/coding/IZDCoding.h"
#include "services/ads/AdTypes.h"

namespace Game::Ads {

/// The installation's record of how badly each network stalled the game, in a plain file of its own.
class AdData final : public IZDCoding {
public:
    static AdUserANRRate ConvertToANRRate(float blockTime);
    /// A fresh record when the file is missing or unreadable.
    static std::unique_ptr<AdData> Load();

    AdUserANRRate UserANRRate(AdMediation mediation) const { return Of(*this, mediation).Rate; }
    /// Every Critical rating restarts the network's cool-down.
    void SetUserANRRate(AdMediation mediation, AdUserANRRate rate);
    /// The saved rating, but Unknow for a Critical one whose cool-down has passed.
    AdUserANRRate RateInForce(AdMediation mediation) const;
    void Save();

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    struct Rating {
        AdUserANRRate Rate = AdUserANRRate::Unknow;
        double DetectTime = 0;
    };

    template <class Self>
    static auto Of(Self& self, AdMediation mediation) -> decltype((self._admob)) {
        return mediation == AdMediation::Admob ? self._admob : self._ironSource;
    }

    Rating _admob;
    Rating _ironSource;
    bool _isCoderNeed = false;
};

}  // namespace Game::Ads
