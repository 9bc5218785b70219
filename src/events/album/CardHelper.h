#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"

namespace Game {

enum class AlertType : int;

/// The theme of an album. Every lookup treats a value other than `Europe` and `Christmas` as `Asia`.
NAMED_ENUM(CardType, None = 0, Asia = 1, Europe = 2, Christmas = 3);

/// The card collection's constants and pure lookups: card ids, themes, their assets, texts and colours.
///
/// A card id is (group − 1) × 9 + index, with groups 1 to 12 and indexes 1 to 9; a card pack id (1 to 5) is its
/// number of stars, and its prop id minus 200.
class CardHelper {
public:
    static constexpr int CardNumEachGroup = 9;
    static constexpr int CardGroupNum = 12;
    static constexpr int CardPackTypeNum = 5;
    static constexpr int ThreeStarCardPackPrice = 150;
    static constexpr int FourStarCardPackPrice = 250;
    static constexpr int FiveStarCardPackPrice = 400;
    /// 2025-11-30 16:00:00 UTC: from here on, seasons are 28-day windows; before it, calendar months.
    static constexpr int64_t CardPackLoopStartTime = 1764518400;
    static constexpr int64_t CardPackDuration = 2419200;
    /// 2025-12-01 and 2026-02-01, both 00:00:00 UTC.
    static constexpr int64_t ChristmasCardStartTime = 1764547200;
    static constexpr int64_t ChristmasCardEndTime = 1769904000;

    static int GetCardIdByGroupAndIndex(int groupId, int index);
    static int GetGroupByCardId(int cardId);
    static int GetIndexByCardId(int cardId);
    static int PropToCardPackId(int propId);
    static bool IsCardPackPropId(int propId);
    /// For each pair of card-pack props, as many pack ids as its count; null for no pairs at all.
    static std::optional<std::vector<int>> PropToCardPackId(const std::vector<int>& rewards);

    /// The player has reached the level, or else the merge level, of global key "56".
    static bool IsConfigOpen();
    static int64_t GetCurCardPackEndTime();
    /// The start of the 28-day window after the one that holds `now`.
    static int64_t GetCurCardPackEndTime(int64_t now);
    static bool IsInChristmasCardPack();
    static bool IsInChristmasCardPack(int64_t now);

    static std::string GetCardJsonName(CardType cardType);
    static std::string GetCardMainAtlasName(CardType cardType);
    static std::string GetCardStyleAtlasName(CardType cardType, int groupId);
    static std::string GetCardGroupProgressUIStr(CardType cardType);
    static std::string GetCardShopBgUIStr(CardType cardType);
    static std::string GetCardTypeUIColor(CardType cardType);
    static std::string GetCardNameKeyPrefix(CardType cardType);
    static std::string GetGroupNameKeyPrefix(CardType cardType);
    static std::string GetCardStringTable(CardType cardType);
    static AlertType GetCardStartAlertType(CardType cardType);
    static AlertType GetCardMainAlertType(CardType cardType);
    static AlertType GetCardHelpAlertType(CardType cardType);
    static AlertType GetCardStarShopAlertType(CardType cardType);
    static AlertType GetCardEndAlertType(CardType cardType);

    static std::string GetGroupZDLocalizedName(CardType cardType, int groupId);
    /// `index` from 0.
    static std::string GetCardZDlocalizedName(CardType cardType, int groupId, int index);
    static std::string GetCardZDlocalizedName(CardType cardType, int cardId);

    // A group's colour scheme, by the UI id of its row.
    static std::string GetGroupNameOutLineStr(int cardUIId);
    static std::string GetGroupNameBgStr(int cardUIId);
    static std::string GetCollectCardTitleBg(int cardUIId);
    static std::string GetCardNameBgStr(int cardUIId);
    static std::string GetCollectCardViewBg(int cardUIId);
};

}  // namespace Game
