#pragma once

#include <map>

#include "engine/ports/AdPorts.h"
#include "engine/ports/Settings.h"
#include "host/standins/Backstage.h"

namespace Host {

/// One simulated source of advertisements behind both mediations. It reads its behaviour from the "ads" settings
/// each time: `load` is fill, no_fill or no_answer; `show` is reward_first, close_first or fail.
class AdsStandIn final : public Engine::AdmobPort, public Engine::IronSourcePort {
public:
    using Format = AdmobPort::Format;

    AdsStandIn(Backstage& backstage, const Engine::Settings& settings) : _backstage(backstage), _settings(settings) {}

    bool IsSupportAdmobMediation() override { return _settings.Bool("ads.admob", true); }
    void Init(int stallRating, StallReport initCompleted, StallReport blockTimeDetected) override;
    void SetApplicationVolume(float) override {}
    void Load(Format format, const std::string& unit, std::function<void(std::shared_ptr<Ad>)> done) override;

    void Init(const std::string& appKey, const std::string& interstitialID, bool enablePaidEvent,
              bool isAutoCacheDisabled, Listener listener) override;
    bool IsLoading(Format format) override { return _slots[format].IsLoading; }
    bool IsReady(Format format) override { return _slots[format].Loaded != nullptr; }
    bool Prepare(Format format) override;
    bool Show(Format format) override;

private:
    class SimulatedAd;

    /// What IronSource holds for one format.
    struct Slot {
        std::shared_ptr<Ad> Loaded;
        bool IsLoading = false;
    };

    void Play(Format format, const AdEvents& events);
    void Finish(const AdEvents& events, bool isRewarded);
    float BlockTime() const;

    Backstage& _backstage;
    const Engine::Settings& _settings;
    Listener _listener;
    std::map<Format, Slot> _slots;
};

}  // namespace Host
