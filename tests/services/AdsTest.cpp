#include "app/data/AppInfo.h"
#include "app/util/PraiseHelper.h"
#include "match3/model/Vocabulary.h"
#include "services/ads/AdData.h"
#include "services/ads/AdManager.h"
#include "services/ads/units/AdAdmob.h"
#include "services/ads/units/AdIronSource.h"
#include "services/ads/views/WatchAdsBaseNode.h"
#include "support/HomeTest.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

using Playtest::Driver;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

constexpr float kHour = 3600;

class AdsTest : public HomeTest {
protected:
    static AdManager& Ads() { return AdManager::Instance(); }

    /// Starts the game, and gives the first video time to load.
    void StartAds(const Settings::Table& settings = {}) {
        Start(settings);
        Ads().PrepareVideoIfNeeded();
        Play.Wait(1);
    }

    // A refused show fails the test but returns only from here, so the caller still goes on to its
    // own checks.
    void Watch() {
        ASSERT_TRUE(Ads().ShowVideo(true, {VideoAdType::PremiumSlot}));
        Play.Wait(4);
    }
};

TEST_F(AdsTest, AStalledNetworkIsLeftAloneForItsCoolDown) {
    StartAds({{"ads.stall_ms", "6000"}, {"remote_config.values.ad_anr_cool_hours", "72"}});
    EXPECT_THAT(Journal("ads "), ElementsAre("ads start admob"));
    EXPECT_TRUE(Ads().IsAdDisabled());
    EXPECT_FALSE(PraiseHelper::HasPraise());

    // Only 10 of the 72 hours have gone, so AdMob is still left alone and ironSource takes its
    // place. The stall setting still holds, so ironSource stalls in this run as well.
    Play.GetHost().Clock.Advance(10 * kHour);
    StartAds();
    EXPECT_THAT(Journal("ads "), ElementsAre("ads start ironsource"));

    // The stall is gone, but both networks are now in their cool down, so none is started: the
    // service counts as inited with its ads disabled.
    StartAds({{"ads.stall_ms", "0"}});
    EXPECT_THAT(Journal("ads "), IsEmpty());
    EXPECT_TRUE(Ads().IsInited() && Ads().IsAdDisabled());

    // That makes 73 hours since AdMob stalled, one past its 72, but only 63 since ironSource did,
    // so AdMob is the one free to return.
    Play.GetHost().Clock.Advance(63 * kHour);
    StartAds();
    EXPECT_EQ(Ads().CurrentAdMediation(), AdMediation::Admob);
    EXPECT_TRUE(Ads().IsVideoCached(false));
    EXPECT_FALSE(Ads().IsAdMobANR());
    EXPECT_TRUE(PraiseHelper::HasPraise());
}

TEST_F(AdsTest, UnitsTakeTurnsAfterAFailureAndTheExtraOneComesLast) {
    Start({{"ads.load", "no_fill"}});
    Ads().PrepareVideoIfNeeded();
    Play.Wait(10);
    EXPECT_THAT(Journal("ads load"), ElementsAre(EndsWith("2"), EndsWith("3")));
    Play.Set("ads.load", "fill");
    Play.Wait(10);
    // The journal grows within a run, so the two failed loads are still listed. The new one goes
    // to unit 4, the extra one, and is filled.
    EXPECT_THAT(Journal("ads load"), ElementsAre(EndsWith("2"), EndsWith("3"), EndsWith("4")));
    EXPECT_TRUE(Ads().IsVideoCached(false));
}

TEST_F(AdsTest, ALoadThatNeverAnswersIsTriedAgainAfterItsTimeOut) {
    StartAds({{"ads.load", "no_answer"}, {"remote_config.values.ad_mediation_fill", "1"}});
    // StartAds has already asked for the first load, so the call at the top of each round finds
    // one pending and must add none: 1 load in round one, 2 in round two. The call at the bottom
    // comes a second after the time-out and starts the next; the third is filled.
    for (const size_t loads : {1, 2}) {
        Ads().PrepareVideoIfNeeded();
        EXPECT_THAT(Journal("ads load"), SizeIs(loads));
        Play.Wait(AdConstant::AdPreparingTimeoutInterval + 1);
        Play.Set("ads.load", loads == 2 ? "fill" : "no_answer");
        Ads().PrepareVideoIfNeeded();
    }
    Play.Wait(1);
    EXPECT_TRUE(Ads().IsVideoCached(false));
}

TEST_F(AdsTest, RevenueIsReportedByBothNetworksAndAddsUpAcrossRuns) {
    StartAds();
    Watch();
    EXPECT_THAT(Journal("analytics track Ad_"),
                ElementsAre(EndsWith("value=0.006 currency=USD precisionType=PRECISE")));
    EXPECT_THAT(Journal("analytics track Total_"), IsEmpty());

    // The second run is on ironSource. AdMob's 0.006 alone sent no total; it survives the restart,
    // and this video brings the sum to the 0.012 that is reported.
    StartAds({{"remote_config.values.ad_mediation", "2"}});
    Watch();
    EXPECT_THAT(Journal("analytics track ad_impression"), ElementsAre(HasSubstr("ad_platform=ironSource")));
    EXPECT_THAT(Journal("analytics track Total_"), ElementsAre(HasSubstr("value=0.012")));
}

TEST_F(AdsTest, AdMobEarningsArriveAMomentLaterLikeTheOtherEvents) {
    StartAds();
    ASSERT_TRUE(Ads().ShowVideo(true, {VideoAdType::PremiumSlot}));
    // Nothing is sent by 0.05 seconds, but it is by 0.15. The four seconds of Watch would hide
    // that delay.
    Play.Wait(0.05f);
    EXPECT_THAT(Journal("analytics track Ad_"), IsEmpty());
    Play.Wait(0.1f);
    EXPECT_THAT(Journal("analytics track Ad_"), SizeIs(1));
}

TEST_F(AdsTest, AClaimThatThrowsIsLoggedAndNotPaidAgain) {
    struct BrokenOffer final : WatchAdsBaseNode {
        int Claims = 0;

        bool ClaimVideoAdReward(VideoAdUserData) override {
            ++Claims;
            throw std::runtime_error("half paid");
        }
    };
    Start();
    // Two offers are open at once, so either could take the claim. Their counts must add up to 1:
    // the one that throws uses the claim up, and the other is not asked instead.
    const Ref<BrokenOffer> first = Driver::Find("HomeView")->Add<BrokenOffer>();
    const Ref<BrokenOffer> second = Driver::Find("HomeView/BottomNode")->Add<BrokenOffer>();
    Play.Step();
    Ads().VideoCompleted({.UserObject = {VideoAdType::PremiumSlot}});
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("half paid")));
    EXPECT_EQ(first->Claims + second->Claims, 1);
}

TEST_F(AdsTest, EveryNetworkHearsOfARefusal) {
    StartAds({{"consent.state", "rejected"}});
    EXPECT_THAT(Journal("consent tell"),
                IsSupersetOf({HasSubstr("UnityAds gdpr.consent=false"), HasSubstr("Mintegral adConsent=false"),
                              HasSubstr("IronSource adConsent=false"), HasSubstr("gdpr_consent_available=false")}));
    // Pangle and DT Exchange are only ever told of a consent, never of a refusal.
    EXPECT_THAT(Journal("consent tell"), Each(Not(AnyOf(HasSubstr("Pangle"), HasSubstr("SetGDPRConsent=")))));
}

TEST_F(AdsTest, APlacementHasItsCoolDownAndItsDailyLimit) {
    Start({{"remote_config.values.video_ad_energy", "2,0,300"}, {"remote_config.values.video_ad_life", "5,25,0"}});
    EXPECT_FALSE(AdData::Current().LifeStoreVideoAdData.CanWatchVideoAd());
    // Looked up again at each use, since the restart below loads the data anew and a kept
    // reference would belong to the ended run.
    const auto energy = []() -> VideoAdData& { return AdData::Current().EnergyStoreVideoAdData; };
    energy().DidWatchCompleted();
    Play.GetHost().Clock.Advance(299);
    EXPECT_FALSE(energy().CanWatchVideoAd());
    Play.GetHost().Clock.Advance(2);
    EXPECT_TRUE(energy().CanWatchVideoAd());

    energy().DidWatchCompleted();
    // Start ends the run like a kill, so the second watch must be saved to count in the next. An
    // hour is well past the 300 seconds, which leaves the daily limit of 2 to refuse.
    DataManager::SaveUserData();
    Play.GetHost().Clock.Advance(kHour);
    Start();
    EXPECT_FALSE(energy().CanWatchVideoAd());
    Play.GetHost().Clock.Advance(energy().GetResetRemainSeconds() + 1);
    EXPECT_TRUE(energy().CanWatchVideoAd());
    EXPECT_EQ(energy().GetRemainCount(), 2);
}

TEST_F(AdsTest, InterstitialsFollowThePoints) {
    StartAds({{"remote_config.values.interstitial_ad_protect", "true"}});
    const std::tuple<int, bool, int> worth[] = {{30, true, 0}, {31, true, 30}, {145, false, 25}, {251, false, 50}};
    for (const auto& [level, isWin, points] : worth) {
        EXPECT_EQ(AdData::GetInterstitialValue(LevelType::Main, level, isWin), points) << level;
    }

    const auto fail = [this](bool isProtected) {
        AdData::Current().AddInterstitialValue(LevelType::Main, 300, false, isProtected);
        Play.Wait(4);
        return AdData::Current().ShowInterstitialAds();
    };
    // The same unprotected loss gives no ad, then one, then none: points add up over several
    // losses, and showing an ad uses them up.
    EXPECT_FALSE(fail(false));
    EXPECT_FALSE(fail(true));
    EXPECT_TRUE(fail(false));
    EXPECT_FALSE(fail(false));
    DataManager::SharedAppInfo().SetIsAdRemoved();
    EXPECT_FALSE(fail(false));
}

/// The ad services alone, on ports of the test's own. What they make goes with the test: the next one may be a game.
class AdNetworkTest : public WorldTest {};

TEST_F(AdNetworkTest, ANetworkThatCannotStartStaysSilent) {
    Settings settings;
    Ports ports;
    ports.Provide<Settings>(settings);
    // Only settings are provided, so both networks start without a port to talk to. Locals go in
    // reverse order, which ends the installation before the ports and settings it uses.
    const Ports::Installation installation{ports};

    AdIronSource interstitial(IronSourcePort::Format::Interstitial);
    AdIronSource video(IronSourcePort::Format::Rewarded);
    EXPECT_NO_THROW(AdIronSource::AdMediationInit(interstitial, video, {}, false));
    EXPECT_NO_THROW(AdAdmob::AdMediationInit(AdUserANRRate::Unknow, {}));
    EXPECT_FALSE(video.IsReady() || video.Prepare(true) || video.Show(true));
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

/// A consent flow whose every call fails, with no ad network at all.
class BrokenConsent final : public ConsentPort {
public:
    bool IsSupported() override { throw std::runtime_error("no consent class"); }
    void Init(Listener /*listener*/) override {}
    void Prepare() override { throw std::runtime_error("no consent class"); }
    State GetState() override { throw std::runtime_error("no consent class"); }
    int GetConsentStatus(int /*platformID*/) override { throw std::runtime_error("no consent class"); }
    bool ShowConsentAlert(AlertListener /*listener*/) override { throw std::runtime_error("no consent class"); }
    void ShowOptionsUpdateConsentAlert(AlertListener /*listener*/) override {
        throw std::runtime_error("no consent class");
    }
    void EnableTestAndAddTestDevice(const std::string& /*deviceID*/) override {}
    void TellNetwork(const std::string& /*network*/, bool /*throughAdmob*/, const Terms& /*terms*/) override {}
};

/// The consent front alone. It stays connected to the port it was first given until the run ends, and so must the test.
class ConsentTest : public WorldTest {};

TEST_F(ConsentTest, AFailingConsentFlowAnswersAsOneWithNothingToOffer) {
    BrokenConsent consent;
    Ports ports;
    ports.Provide<ConsentPort>(consent);
    const Ports::Installation installation{ports};

    EXPECT_FALSE(AdConsent::IsSupportUMPConsent());
    EXPECT_TRUE(AdConsent::IsSupportAdmobMediation());

    AdConsent& front = AdConsent::Instance();
    front.Init(false);
    // The port throws from its own Prepare. If the front let that through, the test would fail
    // here and never reach the questions below.
    front.Prepare();
    EXPECT_FALSE(front.IsReadyForAds() || front.IsUMPConsentObtained() || front.IsUMPConsentRequiredAndReady());
    EXPECT_EQ(front.GetUMPConsentStatus(AdUMPConsentPlatformID::UnityAds), AdUMPConsentStatus::Unknow);
    EXPECT_FALSE(front.ShowUMPConsentAlert(nullptr, nullptr));
    EXPECT_NO_THROW(front.ShowUMPOptionsUpdateConsentAlert(nullptr, nullptr));
}

}  // namespace
}  // namespace Game
