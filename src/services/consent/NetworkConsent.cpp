/*
 * Translates the player's consent into the terms of each ad network and hands them to the consent
 * port. The status and consent string come from AdConsent; Choice and WithConsentString build the
 * terms, and Tell delivers them. One update is for before the networks are initialised and one for
 * after, and both wait until consent has been obtained, as an acceptance or a refusal.
 */
#include "services/consent/NetworkConsent.h"

#include "engine/ports/Ports.h"
#include "services/consent/AdConsent.h"

namespace Game {

namespace {

using Platform = AdUMPConsentPlatformID;

/// A network that is told a plain yes or no.
struct PlainNetwork {
    Platform ID;
    const char* Name;
    const char* Term;
    bool IsThroughAdmob;
};

constexpr PlainNetwork kPlainNetworks[] = {
    {Platform::UnityAds, "UnityAds", "gdpr.consent", true},
    {Platform::Mintegral, "Mintegral", "adConsent", false},
    {Platform::IronSource, "IronSource", "adConsent", false},
};

void Tell(const char* network, bool isThroughAdmob, const ConsentPort::Terms& terms) {
    // Empty terms mean there is nothing to say, which is how an unknown status from Choice ends
    // without a call.
    if (terms.empty()) {
        return;
    }
    try {
        Ports::Get<ConsentPort>().TellNetwork(network, isThroughAdmob, terms);
    } catch (const std::exception&) {
        // A network that is not there is passed over quietly; the others are still told.
    }
}

/// Nothing while the network's status is unknown; a network given no `no` hears only of a consent.
ConsentPort::Terms Choice(Platform platform, const char* term, const char* yes = "true", const char* no = "false") {
    const AdUMPConsentStatus status = AdConsent::Instance().GetUMPConsentStatus(platform);
    if (status == AdUMPConsentStatus::Consent) {
        return {{term, yes}};
    }
    if (status == AdUMPConsentStatus::NotConsent && no != nullptr) {
        return {{term, no}};
    }
    return {};
}

ConsentPort::Terms WithConsentString(ConsentPort::Terms terms, const char* term) {
    // An empty string adds no term, so the network is not told of a blank one.
    if (std::string text = AdConsent::Instance().GetUMPConsentString(); !text.empty()) {
        terms[term] = std::move(text);
    }
    return terms;
}

}  // namespace

void NetworkConsent::AssumeConsent() {
    for (const PlainNetwork& network : kPlainNetworks) {
        Tell(network.Name, network.IsThroughAdmob, {{network.Term, "true"}});
    }
}

void NetworkConsent::UpdateUMPConsentBeforeInit(AdMediation mediation) {
    if (!AdConsent::Instance().IsUMPConsentObtained()) {
        return;
    }
    for (const PlainNetwork& network : kPlainNetworks) {
        Tell(network.Name, network.IsThroughAdmob, Choice(network.ID, network.Term));
    }
    const bool isThroughAdmob = mediation == AdMediation::Admob;
    // With no word for a refusal, a player who refused yields empty terms and Pangle is not told.
    Tell("Pangle", isThroughAdmob, Choice(Platform::Pangle, "setGDPRConsent", "1", nullptr));

    ConsentPort::Terms inMobi = Choice(Platform::Inmobi, "gdpr_consent_available");
    // insert leaves existing keys alone, so these are fallbacks. After a consent
    // gdpr_consent_available stays "true" and only gdpr is added; with an unknown status both are
    // added, so InMobi is told "false".
    inMobi.insert({{"gdpr", "1"}, {"gdpr_consent_available", "false"}});
    Tell("InMobi", isThroughAdmob, WithConsentString(inMobi, "gdpr_consent"));
}

void NetworkConsent::UpdateUMPConsentAfterInit() {
    if (AdConsent::Instance().IsUMPConsentObtained()) {
        // A refusal gives no SetGDPRConsent term, but a non-empty consent string is still passed
        // on by itself.
        Tell("DTExchange", true,
             WithConsentString(Choice(Platform::FyberDT, "SetGDPRConsent", "true", nullptr), "SetGDPRConsentString"));
    }
}

}  // namespace Game
