#pragma once

#include <string>
#include <vector>

#include "app/views/AlertType.h"
#include "economy/presentation/layer/EventLooks.h"
#include "economy/purchases/IAPProductID.h"
#include "events/pass/PassHelper.h"
#include "framework/widgets/text/ZDLocalizedText.h"

namespace Game {

class HomePassConf;

/// The home pass's numbers, its rewards by level, and the popups and templates of each look.
class HomePassHelper : public PassHelper {
public:
    /// The last reward level; the bonus bank opens here.
    static constexpr int BonusBankUnlockLevel = 30;
    static constexpr int TotalPassLevel = 80;
    static constexpr int PassNeedMedalAfterMaxLevel = 10;
    static constexpr int PassBonusBankMaxCoinNum = 5000;
    static constexpr int PassBonusBankEachLevelCoinNum = 100;
    static constexpr const char* TextFile = "HomePassText/HomePassText.xml";

    /// The level table, or null while rows 0 to 31 are not all there.
    static const HomePassConf* Table();
    /// The unlocked level from which the pass is offered (global key 44).
    static int GetPassOpenLevel();
    /// −1 unless a season is open and the table is there.
    static int GetNeedMedalNumByPassLevel(int level);
    /// Whether the card collection runs, when the card-pack rewards stand in.
    static bool IsCardCollectionOpen();
    static std::vector<int> GetPassFreeRewards(int level);
    static std::vector<int> GetPassPaidRewards(int level);
    static IAPProductID GetPassProductID() { return IAPProductID::HomePass; }

    static AlertType GetPassMainAlertType(PassUIType look);
    static AlertType GetPassStartAlertType(PassUIType look);
    static AlertType GetPassEndAlertType(PassUIType look);
    static AlertType GetPassHelpAlertType(PassUIType look);
    static AlertType GetPassBuyAlertType(PassUIType look);
    static AlertType GetPassBuyInEndAlertType(PassUIType look);
    static std::string GetPassPassRewardItemAddressableKey(PassUIType look);
    static std::string GetPassPassShopItemAddressableKey(PassUIType look);
    static std::string GetPassPassPlayOnUpAddressableKey(PassUIType look);
    static std::string GetOnePassMedalAddressableKey(PassUIType look);
    static std::string GetPassTitleKey(PassUIType look);
    /// The pass's name in the player's language.
    static std::string GetPassTitle(PassUIType look);
    /// The text of `key` with the pass's name for {0}, every second '#'-part in `color`.
    static std::string TitledText(const std::string& key, PassUIType look, const std::string& color = "#FFE96C");
    /// Sets the text of `contentKey` from `fileXml`, with `parm` for {0} and every second '#'-part in `color`; nothing
    /// for an empty key or without a text. The label keeps the key, so that another language shows the same text.
    static void UpdateWinstreakTxtContent(const Ref<ZDLocalizedText>& text, const std::string& contentKey,
                                          std::string_view fileXml, const std::string& parm, const std::string& color);
};

}  // namespace Game
