#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Engine {

/// The AdMob mediation. As with every port here, callbacks arrive on the main thread and never inside the call.
class AdmobPort {
public:
    struct AdValue {
        int Precision = 0;
        /// Millionths of a dollar.
        int64_t Micros = 0;
    };

    struct AdEvents {
        std::function<void()> Opened, Closed, Failed, Rewarded;
        /// May be empty.
        std::function<void(AdValue)> Paid;
    };

    /// A loaded advertisement, which is destroyed with this object.
    class Ad {
    public:
        virtual ~Ad() = default;
        virtual bool CanShowAd() const = 0;
        virtual void Show(AdEvents events) = 0;
    };

    enum class Format { Interstitial, Rewarded };
    /// Is told for how many seconds the network held up the main thread.
    using StallReport = std::function<void(float blockTime)>;

    virtual ~AdmobPort() = default;
    virtual bool IsSupportAdmobMediation() = 0;
    virtual void Init(int stallRating, StallReport initCompleted, StallReport blockTimeDetected) = 0;
    virtual void SetApplicationVolume(float volume) = 0;
    /// Answers with null when the load fails.
    virtual void Load(Format format, const std::string& unit, std::function<void(std::shared_ptr<Ad>)> done) = 0;
};

/// The IronSource mediation, which loads and caches by itself.
class IronSourcePort {
public:
    struct AdPaidValue {
        /// In dollars.
        double AdValue = 0;
        std::string AdSource, AdFormat, AdUnitName;
    };

    struct Listener {
        std::function<void()> OnInitFailed;
        std::function<void(float blockTime)> OnInitCompleted, OnBlockTimeDetected;
        std::function<void()> OnInterstitialLoaded, OnInterstitialFailedToLoad, OnInterstitialOpened,
            OnInterstitialClosed;
        std::function<void()> OnVideoLoaded, OnVideoFailedToLoad, OnVideoOpened, OnVideoFailedToOpen, OnVideoClosed,
            OnVideoCompleted;
        std::function<void(AdPaidValue)> OnPaidEvent;
    };

    using Format = AdmobPort::Format;

    virtual ~IronSourcePort() = default;
    virtual void Init(const std::string& appKey, const std::string& interstitialID, bool enablePaidEvent,
                      bool isAutoCacheDisabled, Listener listener) = 0;
    virtual bool IsLoading(Format format) = 0;
    virtual bool IsReady(Format format) = 0;
    virtual bool Prepare(Format format) = 0;
    virtual bool Show(Format format) = 0;
};

/// The platform's consent flow for advertising, and the networks that have to be told of its outcome.
class ConsentPort {
public:
    struct Listener {
        std::function<void()> OnConsentCompleted, OnConsentFormDidCache, OnConsentUpdateFormDidCache;
    };

    struct AlertListener {
        std::function<void()> OnConsentAlertShowFailed, OnConsentAlertDidDismiss;
    };

    struct State {
        bool IsCompleted = false;
        bool IsReadyForAds = false;
        bool IsAccepted = false;
        bool IsRejected = false;
        bool IsRequiredAndReady = false;
        bool IsRejectedAndReadyAgain = false;
        bool IsUpdateFormCached = false;
        bool IsOptionsRequired = false;
        std::string ConsentString;
    };

    using Terms = std::map<std::string, std::string>;

    virtual ~ConsentPort() = default;
    virtual bool IsSupported() = 0;
    virtual void Init(Listener listener) = 0;
    virtual void Prepare() = 0;
    virtual State GetState() = 0;
    /// 0 is unknown, 1 consent and 2 refusal.
    virtual int GetConsentStatus(int platformID) = 0;
    virtual bool ShowConsentAlert(AlertListener listener) = 0;
    virtual void ShowOptionsUpdateConsentAlert(AlertListener listener) = 0;
    virtual void EnableTestAndAddTestDevice(const std::string& deviceID) = 0;
    /// Reaches a network through its AdMob mediation adapter, or else through its own kit.
    virtual void TellNetwork(const std::string& network, bool throughAdmob, const Terms& terms) = 0;
};

}  // namespace Engine
