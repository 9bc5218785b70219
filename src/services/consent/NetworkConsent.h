#pragma once

#include "services/remote/FirebaseConfig.h"

/// Passes the player's choice on to each mediated network, in that network's own terms.
namespace Game::NetworkConsent {

/// Where there is no consent flow.
void AssumeConsent();
/// These two do nothing until the player has chosen.
void UpdateUMPConsentBeforeInit(AdMediation mediation);
void UpdateUMPConsentAfterInit();

}  // namespace Game::NetworkConsent
