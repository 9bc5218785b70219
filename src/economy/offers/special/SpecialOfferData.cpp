#include "economy/offers/special/SpecialOfferData.h"

#include <algorithm>

#include "app/config/ConfigManager.h"
#include "app/config/GlobalConf.h"
#include "app/config/GlobalConfig.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/TimeUtil.h"
#include "economy/purchases/PayData.h"
#include "economy/purchases/PriceTier.h"
#include "framework/coding/Coding.h"
#include "services/remote/FirebaseHelper.h"

namespace Game {

namespace {

constexpr int kTopCakeLevel = 5;
/// A purchase-area player who never bought the pack is offered cake level 2 this often, then level 1.
constexpr int kSecondLevelOffers = 2;
constexpr int kEveryFiftieth = 50;

constexpr IAPProductID kCakeLevels[] = {IAPProductID::SpecialOffer_1, IAPProductID::SpecialOffer_2,
                                        IAPProductID::SpecialOffer_3, IAPProductID::SpecialOffer_4,
                                        IAPProductID::SpecialOffer_5};

}  // namespace

SpecialOfferData& SpecialOfferData::Current() {
    return DataManager::CurrentUser().GetPayData().Get<SpecialOfferData>();
}

int SpecialOfferData::ReturnCakeLevelByPurchase() const {
    if (CakeLevel == kTopCakeLevel) {
        return kTopCakeLevel;
    }
    const int level = TierByPurchaseHistory(kCakeLevels, kTopCakeLevel);
    return level == 1 && SpecialPackHelper::IsPurchaseArea() ? 2 : level;
}

void SpecialOfferData::AskFor(int level) {
    SetCanShowInPlayOn(true);
    AskedLevel = level;
}

bool SpecialOfferData::StartRound() {
    if (!Ledger.Run(AskedLevel)) {
        Log::Info("SpecialPack: the request of level {} has had its round", AskedLevel);
        CanOpenActivity = false;
        return false;
    }
    Round = AskedLevel;
    IsOpenCakePack ? ContinueSpecialPack() : OpenSpecialPack();
    return true;
}

void SpecialOfferData::OnBought() {
    // What was bought is never refused: the ledger only keeps it.
    Ledger.Pay(Round, kPack);
    OnPurchased();
    CloseSpecialPack();
}

void SpecialOfferData::OpenSpecialPack() {
    Log::Info("OpenSpecialPack");
    IsOpenCakePack = true;
    CakeFinishTime = TimeUtil::Now() + kPackSeconds;
    CakeLevel = ReturnCakeLevelByPurchase();
    CapForPurchaseArea();
}

void SpecialOfferData::ContinueSpecialPack() {
    Log::Info("ContinueSpecialPack");
    IsOpenCakePack = true;
    // Another 48 hours from now, which on a clock set back would be less than the running pack has left: it keeps the
    // later of the two ends.
    CakeFinishTime = std::max(CakeFinishTime, TimeUtil::Now() + kPackSeconds);
    CapForPurchaseArea();
}

void SpecialOfferData::CapForPurchaseArea() {
    if (!SpecialPackHelper::IsPurchaseArea() || IsPurchased || CakeLevel != 2) {
        return;
    }
    if (Level499Num < kSecondLevelOffers) {
        ++Level499Num;
    } else {
        CakeLevel = 1;
    }
}

void SpecialOfferData::CloseSpecialPack() {
    Log::Info("CloseSpecialPack!!!");
    CanOpenActivity = false;
    IsOpenCakePack = false;
}

void SpecialOfferData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeySpecialLevel, CakeLevel);
    coder.Encode(CoderKeyCanOpenActivity, CanOpenActivity);
    coder.Encode(CoderKeyIsOpen, IsOpenCakePack);
    coder.Encode(CoderKeyFinishTime, CakeFinishTime);
    coder.Encode(CoderKeyLevel499Num, Level499Num);
    coder.Encode(CoderKeyIsPurchased, IsPurchased);
    coder.EncodeUnless(CoderKeyAskedLevel, AskedLevel, 0);
    coder.EncodeUnless(CoderKeyRound, Round, 0);
    coder.Encode(CoderKeyLedger, Ledger);
}

void SpecialOfferData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeySpecialLevel, CakeLevel);
    decoder.Decode(CoderKeyCanOpenActivity, CanOpenActivity);
    decoder.Decode(CoderKeyIsOpen, IsOpenCakePack);
    decoder.Decode(CoderKeyFinishTime, CakeFinishTime);
    decoder.Decode(CoderKeyLevel499Num, Level499Num);
    decoder.Decode(CoderKeyIsPurchased, IsPurchased);
    decoder.Decode(CoderKeyAskedLevel, AskedLevel);
    decoder.Decode(CoderKeyRound, Round);
    decoder.Decode(CoderKeyLedger, Ledger);
    // A record of the builds before keeps no ledger and names no request: a pack that it has run is entered as the
    // round of request 0, unless a request is still waiting, which is that request and opens as it would have.
    if (Ledger.IsEmpty() && CakeFinishTime > 0 && !CanOpenActivity) {
        Ledger.Run(0);
    }
}

IAPProductID SpecialPackHelper::GetSpecialPackProductID(int cakeLevel) {
    return cakeLevel >= 2 && cakeLevel <= kTopCakeLevel ? kSpecialPackProducts[cakeLevel - 1] : kSpecialPackProducts[0];
}

bool SpecialPackHelper::IsSpecialPackOpenByLevel(int level) {
    const int openLevel = ConfigManager::GetConfig<GlobalConf>().GetInt(GlobalConfig::SpecialPackOpenLevel);
    return level + 1 == openLevel || level % kEveryFiftieth == 0;
}

bool SpecialPackHelper::IsPurchaseArea() {
    const UserGroupType group = FirebaseHelper::Instance().GetUserGroupType();
    return group == UserGroupType::AndroidMainIAPRegions || group == UserGroupType::IOSMainIAPRegions;
}

// The pack's own short form, the same in every language: whole hours, or minutes under an hour.
std::string SpecialPackHelper::NumToString(int num) {
    constexpr int kMinute = 60;
    constexpr int kHour = 3600;
    const int minutes = num / kMinute;
    const int hours = num / kHour;
    const int rest = minutes - minutes / kMinute * kMinute;
    if (rest == 0) {
        return fmt::format("{}h", hours);
    }
    if (num >= kHour || num <= -kHour) {
        return fmt::format("{}h{}m", hours, rest);
    }
    return fmt::format("{}m", minutes);
}

}  // namespace Game
