/*
 * Plays two advertisement services from the settings. One hands out ad objects through `Load`; the
 * other fills a slot for each format through that same `Load` and tells its stored listener, so
 * its `Init` has to come before `Prepare`. Showing an ad from either leads to `Play` and, once the
 * sheet closes, to `Finish`. Their reports go through the backstage's queue, in the order in which
 * they are to arrive.
 */
#include "host/standins/AdsStandIn.h"

#include "host/standins/Sheet.h"

namespace Host {

namespace {

constexpr int kPrecise = 3;

std::string NameOf(AdsStandIn::Format format) {
    return format == AdsStandIn::Format::Rewarded ? "video" : "interstitial";
}

}  // namespace

// Borrows its source, which must outlive it, and keeps no note of having been shown.
class AdsStandIn::SimulatedAd final : public Ad {
public:
    SimulatedAd(AdsStandIn& source, Format format) : _source(source), _format(format) {}

    bool CanShowAd() const override { return true; }
    void Show(AdEvents events) override { _source.Play(_format, events); }

private:
    AdsStandIn& _source;
    Format _format;
};

float AdsStandIn::BlockTime() const {
    constexpr float kMillisecond = 0.001f;
    return static_cast<float>(_settings.Int("ads.stall_ms")) * kMillisecond;
}

void AdsStandIn::Init(int, StallReport initCompleted, StallReport) {
    _backstage.Record("ads start admob");
    _backstage.Defer([this, initCompleted] { initCompleted(BlockTime()); });
}

// The outcome is settled here, not when the answer runs. With "no_answer" `done` is never called;
// any other word but "fill" answers with a null ad.
void AdsStandIn::Load(Format format, const std::string& unit, std::function<void(std::shared_ptr<Ad>)> done) {
    _backstage.Record("ads load " + NameOf(format) + " " + unit);
    const std::string outcome = _settings.Text("ads.load", "fill");
    if (outcome != "no_answer") {
        _backstage.Defer(
            [=, this] { done(outcome == "fill" ? std::make_shared<SimulatedAd>(*this, format) : nullptr); });
    }
}

void AdsStandIn::Play(Format format, const AdEvents& events) {
    _backstage.Record("ads show " + NameOf(format));
    if (_settings.Text("ads.show") == "fail") {
        _backstage.Defer(events.Failed);
        return;
    }
    // Queued before the sheet is shown, so that opening and payment come ahead of whatever
    // `Finish` queues. The events are copied, as the caller's may be gone by then.
    _backstage.Defer([this, events] {
        events.Opened();
        if (events.Paid) {
            events.Paid({kPrecise, _settings.Int("ads.revenue_micros")});
        }
    });
    // Only a rewarded ad whose sheet closes with no button named earns its reward.
    const auto onClosed = [=, this](const std::string& button) {
        Finish(events, format == Format::Rewarded && button.empty());
    };
    Sheet::Show("AdSheet", onClosed)->CloseAfter(_settings.Int("ads.seconds", 1));
}

void AdsStandIn::Finish(const AdEvents& events, bool isRewarded) {
    _backstage.Record(isRewarded ? "ads rewarded" : "ads closed");
    // Some services report the closing before the reward: "close_first" queues Closed and then
    // Rewarded, other values the reverse. Without a reward only Closed is queued.
    const bool closesFirst = _settings.Text("ads.show") == "close_first";
    if (isRewarded && !closesFirst) {
        _backstage.Defer(events.Rewarded);
    }
    _backstage.Defer(events.Closed);
    if (isRewarded && closesFirst) {
        _backstage.Defer(events.Rewarded);
    }
}

void AdsStandIn::Init(const std::string&, const std::string&, bool, bool, Listener listener) {
    _backstage.Record("ads start ironsource");
    _listener = std::move(listener);
    _backstage.Defer([this] {
        _settings.Bool("ads.start_fails") ? _listener.OnInitFailed() : _listener.OnInitCompleted(BlockTime());
    });
}

bool AdsStandIn::Prepare(Format format) {
    // Stays set for good if no answer comes. An answer replaces the whole slot, which clears this
    // flag before the listener is told, and a null ad leaves the slot not ready.
    _slots[format].IsLoading = true;
    Load(format, "ironsource", [this, format](const std::shared_ptr<Ad>& ad) {
        _slots[format] = {ad};
        if (format == Format::Rewarded) {
            ad ? _listener.OnVideoLoaded() : _listener.OnVideoFailedToLoad();
        } else {
            ad ? _listener.OnInterstitialLoaded() : _listener.OnInterstitialFailedToLoad();
        }
    });
    return true;
}

bool AdsStandIn::Show(Format format) {
    constexpr double kMicrosPerDollar = 1e6;
    // The slot is emptied before the ad is shown, so one load serves one showing and the next
    // needs another `Prepare`.
    const std::shared_ptr<Ad> ad = std::exchange(_slots[format].Loaded, nullptr);
    if (!ad) {
        return false;
    }
    // Micros become dollars here: 2500 micros are 0.0025.
    const auto paid = [this, format](AdValue value) {
        _listener.OnPaidEvent({static_cast<double>(value.Micros) / kMicrosPerDollar, "stand-in", NameOf(format), ""});
    };
    const Listener& on = _listener;
    // An interstitial can go without a Rewarded function, since `Finish` never queues one for it,
    // but `Play` may queue Failed, which therefore has to be callable.
    ad->Show(format == Format::Rewarded
                 ? AdEvents{on.OnVideoOpened, on.OnVideoClosed, on.OnVideoFailedToOpen, on.OnVideoCompleted, paid}
                 : AdEvents{on.OnInterstitialOpened, on.OnInterstitialClosed, [] {}, nullptr, paid});
    return true;
}

}  // namespace Host
