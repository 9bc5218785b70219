#pragma once

#include <algorithm>

#include "app/time/WindowLedger.h"
#include "economy/purchases/IAPProductID.h"
#include "framework/coding/IZDCoding.h"

namespace Game {

inline constexpr ProductRange kSpecialPackProducts{IAPProductID::SpecialOffer_1, 5};

/// The special (cake) pack: a paid pack offered for 48 hours after the player wins certain levels, at a cake level
/// (1 to 5) that follows the most the player has paid, capped for the purchase area. Callers save the user record.
class SpecialOfferData final : public IZDCoding {
public:
    static constexpr const char* CoderKeySpecialLevel = "a";
    static constexpr const char* CoderKeyCanOpenActivity = "b";
    static constexpr const char* CoderKeyIsOpen = "c";
    static constexpr const char* CoderKeyFinishTime = "d";
    static constexpr const char* CoderKeyLevel499Num = "e";
    static constexpr const char* CoderKeyIsPurchased = "f";
    static constexpr const char* CoderKeyAskedLevel = "g";
    static constexpr const char* CoderKeyRound = "h";
    static constexpr const char* CoderKeyLedger = "i";
    /// The ledger's number for a pack bought in a round.
    static constexpr int kPack = 1;
    /// How long the pack runs from its opening.
    static constexpr int64_t kPackSeconds = 172800;

    int CakeLevel = 1;
    /// A won level has asked for the pack at the next home visit.
    bool CanOpenActivity = false;
    bool IsOpenCakePack = false;
    int64_t CakeFinishTime = 0;
    /// How often a purchase-area player who never bought the pack was offered cake level 2.
    int Level499Num = 0;
    bool IsPurchased = false;
    /// The won level whose win asked for the pack last; 0 for a request of the builds before, which kept none.
    int AskedLevel = 0;
    /// The request that opened or continued the running pack, or the last one.
    int Round = 0;
    /// The rounds of the pack, each named by the won level that asked for it, and the packs bought in each: no
    /// request opens or continues the pack twice, whatever the clock. A purchase is entered, never refused.
    WindowLedger Ledger;

    static SpecialOfferData& Current();

    void SetCanShowInPlayOn(bool able) { CanOpenActivity = able; }
    /// Winning `level` asked for the pack at the next home visit.
    void AskFor(int level);
    /// A request that no won level makes, for a staged or driven one: below every level, and new each time.
    int StagedRequest() const { return std::min(AskedLevel, Round) < 0 ? std::min(AskedLevel, Round) - 1 : -1; }
    /// Turns the request into a round: opens the pack, or continues the running one. False, and the request dropped,
    /// when the request has had its round already.
    bool StartRound();
    /// A pack was bought: entered in its round, and the pack closes.
    void OnBought();
    void OpenSpecialPack();
    void ContinueSpecialPack();
    void CloseSpecialPack();
    void OnPurchased() { IsPurchased = true; }
    int ReturnCakeLevelByPurchase() const;

    // Developer hooks of the developer panels.
    void GmSetFinishTimeIn15s() {}
    void GmCanShowInPlayOn() {}
    void GmSetSpecialPackLevel(int /*specialLevel*/) {}
    void GmCloseSpecialPack() {}
    void GmResetSpecialPack() {}

    void EncodeWithCoder(ZDEncoder& coder) const override;
    void InitWithCoder(const ZDDecoder& decoder) override;

private:
    void CapForPurchaseArea();
};

/// The pack's static rules.
struct SpecialPackHelper {
    static IAPProductID GetSpecialPackProductID(int cakeLevel);
    /// Whether winning `level` asks for the pack.
    static bool IsSpecialPackOpenByLevel(int level);
    static bool IsPurchaseArea();
    /// Seconds as hours and minutes: 0h, 30m, 1h, 1h30m.
    static std::string NumToString(int num);
};

}  // namespace Game
