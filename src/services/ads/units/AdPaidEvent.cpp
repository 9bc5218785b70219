/*
 * Turns the paid callbacks of AdMob and IronSource into analytics events. Each goes out as revenue
 * of its own, then joins a small total that is kept on disk until it reaches one cent and is
 * reported in turn. CanReport has to pass first, and Guarded keeps an exception in reporting from
 * reaching the ad callback.
 */
#include "services/ads/units/AdPaidEvent.h"

#include <array>

#include "app/data/FileConfig.h"
#include "framework/coding/Coding.h"
#include "framework/coding/ZDKeyedArchiver.h"
#include "services/analytics/TAReport.h"
#include "services/remote/FirebaseManager.h"

namespace Game {

namespace {

constexpr const char* EventNameRevenue = "Ad_Impression_Revenue";
constexpr const char* EventNameRevenue_001 = "Total_Ads_Revenue_001";
constexpr const char* EventParameterCurrencyUSD = "USD";
// Indexed by the AdMob precision number, so the order matters: 2 gives PUBLISHER_PROVIDED.
constexpr std::array kPrecisions{"UNKNOWN", "ESTIMATED", "PUBLISHER_PROVIDED", "PRECISE"};

/// The dollars earned since the last total was reported, kept between runs.
class AdPaidData final : public IZDCoding {
public:
    float TaichiTroasCache() const { return _taichiTroasCache; }
    // Marks the record for saving only when the value differs from the old one, and keeps a mark
    // left by an earlier write that failed.
    void SetTaichiTroasCache(float value) { _isCoderNeed |= std::exchange(_taichiTroasCache, value) != value; }
    /// A failed write is tried again by the next save.
    void Save() {
        _isCoderNeed = _isCoderNeed && !ZDKeyedArchiver::ArchiveObjectToFile(*this, FileConfig::AdPaidDataFile(), {});
    }

    // Both methods must use the same key, or a saved total is not found again on the next run.
    void EncodeWithCoder(ZDEncoder& coder) const override { coder.EncodeIfPositive("1", _taichiTroasCache); }
    void InitWithCoder(const ZDDecoder& decoder) override { decoder.Decode("1", _taichiTroasCache); }

private:
    bool _isCoderNeed = false;
    float _taichiTroasCache = 0;
};

// Reads the file on first use and keeps the record for the rest of the run. When no saved record
// comes back, the total starts from zero.
AdPaidData& InitAdPaidData() {
    auto& record = Global<std::unique_ptr<AdPaidData>>();
    if (!record) {
        auto saved = ZDKeyedArchiver::UnarchiveObjectWithFile<AdPaidData>(FileConfig::AdPaidDataFile(), {});
        record = saved ? std::move(saved) : std::make_unique<AdPaidData>();
    }
    return *record;
}

/// A value that comes before the service is up is lost, and starts the service.
bool CanReport() {
    FirebaseManager::Init();
    return FirebaseManager::IsInitialized();
}

/// Revenue reporting never takes the game down with it.
template <class Report>
void Guarded(Report&& report) {
    try {
        report();
    } catch (const std::exception& failure) {
        Log::Warning("Ad revenue was not reported: {}", failure.what());
    }
}

AnalyticsPort::Properties Dollars(double value) {
    return {{"value", static_cast<float>(value)}, {"currency", EventParameterCurrencyUSD}};
}

void ReportRevenue(double value, const char* precision) {
    AnalyticsPort::Properties properties = Dollars(value);
    properties.emplace_back("precisionType", precision);
    TAReport::Service().Track(EventNameRevenue, properties);
}

void AddToTotal(double value) {
    constexpr float kOneCent = 0.01f;
    AdPaidData& pending = InitAdPaidData();
    // With 0.004 pending, a value of 0.003 makes 0.007, which is stored. A further 0.005 makes
    // 0.012, which is reported whole, and the pending total returns to zero.
    const auto total = static_cast<float>(value + pending.TaichiTroasCache());
    if (total >= kOneCent) {
        // Tracked before the reset, so the pending total survives if Track throws.
        TAReport::Service().Track(EventNameRevenue_001, Dollars(total));
        pending.SetTaichiTroasCache(0);
    } else {
        pending.SetTaichiTroasCache(total);
    }
    pending.Save();
}

}  // namespace

void AdPaidEvent::OnPaidEventAdmob(AdmobPort::AdValue adValue) {
    constexpr double kMicrosPerDollar = 1e6;
    if (!CanReport()) {
        return;
    }
    Guarded([&adValue] {
        // Micros are millionths of a dollar: 2,500 becomes 0.0025.
        const double value = static_cast<double>(adValue.Micros) / kMicrosPerDollar;
        // A negative precision would turn into a huge index here, so the single upper check below
        // catches it too and labels it "Invalid".
        const auto precision = static_cast<size_t>(adValue.Precision);
        ReportRevenue(value, precision < kPrecisions.size() ? kPrecisions[precision] : "Invalid");
        // An impression that earned nothing is still reported above, but leaves the total and its
        // file alone.
        if (adValue.Micros != 0) {
            AddToTotal(value);
        }
    });
}

void AdPaidEvent::OnPaidEventIronSource(const IronSourcePort::AdPaidValue& paidValue) {
    if (!CanReport()) {
        return;
    }
    Guarded([&paidValue] {
        AnalyticsPort::Properties impression{
            {"ad_platform", "ironSource"},           {"ad_source", paidValue.AdSource},
            {"ad_format", paidValue.AdFormat},       {"ad_unit_name", paidValue.AdUnitName},
            {"currency", EventParameterCurrencyUSD}, {"value", static_cast<float>(paidValue.AdValue)}};
        std::erase_if(impression, [](const auto& property) { return property.second == AnalyticsPort::Value(""); });
        TAReport::Service().Track("ad_impression", impression);
        // No precision is read from the IronSource value, so it goes out under the first label,
        // UNKNOWN.
        ReportRevenue(paidValue.AdValue, kPrecisions.front());
        AddToTotal(paidValue.AdValue);
    });
}

}  // namespace Game
