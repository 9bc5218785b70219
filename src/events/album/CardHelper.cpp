/*
 * Answers questions about cards, packs, seasons and themes by arithmetic and fixed tables, keeping
 * no state of its own. Card and pack ids are converted by formulas that must stay in step with
 * each other. Theme lookups go through ByTheme, and group colours through SchemeOf, so a new theme
 * or scheme starts there. Localized names are built from a theme's key prefix and its string
 * table, which have to be changed together. The calls that depend on the player or the clock are
 * the unlock check and the overloads without a time argument.
 */
#include "events/album/CardHelper.h"

#include "app/config/ConfigManager.h"
#include "app/config/GlobalConf.h"
#include "app/config/GlobalConfig.h"
#include "app/data/DataManager.h"
#include "app/data/UserData.h"
#include "app/time/UtcTimeUtil.h"
#include "app/views/AlertType.h"
#include "events/album/CardConfigs.h"
#include "framework/language/ZDLocalizedString.h"
#include "merge/state/MergeData.h"

namespace Game {
namespace {

constexpr int kFirstCardPackProp = 201;
constexpr int kLastCardPackProp = 205;
// Subtracting this turns props 201 to 205 into packs 1 to 5.
constexpr int kCardPackPropBase = 200;

/// Picks the theme's entry: Europe, Christmas, or Asia for any other value.
template <class T>
T ByTheme(CardType cardType, T asia, T europe, T christmas) {
    // `None` and unknown values take the default branch, so a lookup always has an answer.
    switch (cardType) {
        case CardType::Europe: return europe;
        case CardType::Christmas: return christmas;
        default: return asia;
    }
}

/// The background number of a colour scheme, and its outline.
struct Scheme {
    int Background;
    const char* Outline;
};

// The UI id is a position in the table, not the background number: id 3 reads the third row,
// background 4. Id 1 and anything outside 2 to 7 get the first row, so the index never leaves the
// table.
Scheme SchemeOf(int cardUIId) {
    constexpr Scheme kSchemes[] = {{1, "#174F2B"}, {6, "#104B61"}, {4, "#173C7E"}, {3, "#4C105A"},
                                   {7, "#4D1D80"}, {2, "#611118"}, {5, "#AD3D06"}};
    return cardUIId >= 2 && cardUIId <= 7 ? kSchemes[cardUIId - 1] : kSchemes[0];
}

}  // namespace

int CardHelper::GetCardIdByGroupAndIndex(int groupId, int index) {
    // Group 2, index 3 gives 3 + 1 × 9 = 12. A group or index below 1 gives 0, which is no card;
    // upper limits are not checked.
    return groupId > 0 && index > 0 ? index + (groupId - 1) * CardNumEachGroup : 0;
}

int CardHelper::GetGroupByCardId(int cardId) {
    // The last card of a group divides evenly and must not spill into the next: card 9 is in group
    // 1, card 10 in group 2. Expects an id from 1 up.
    return cardId % CardNumEachGroup == 0 ? cardId / CardNumEachGroup : cardId / CardNumEachGroup + 1;
}

int CardHelper::GetIndexByCardId(int cardId) {
    // Remainder 0 means the ninth place: card 18 has index 9, card 19 index 1. Together with
    // GetGroupByCardId this reverses GetCardIdByGroupAndIndex.
    const int rest = cardId % CardNumEachGroup;
    return rest == 0 ? CardNumEachGroup : rest;
}

int CardHelper::PropToCardPackId(int propId) {
    // Prop 203 is pack 3; 0 says that the prop is no card pack.
    return IsCardPackPropId(propId) ? propId - kCardPackPropBase : 0;
}

bool CardHelper::IsCardPackPropId(int propId) {
    return propId >= kFirstCardPackProp && propId <= kLastCardPackProp;
}

// The rewards 203, 2, 204, 1 become packs 3, 3, 4. A list without card packs gives an empty
// vector, which callers can tell apart from the null for an empty input.
std::optional<std::vector<int>> CardHelper::PropToCardPackId(const std::vector<int>& rewards) {
    if (rewards.empty()) {
        return std::nullopt;
    }
    std::vector<int> packs;
    for (size_t pair = 0; pair + 1 < rewards.size(); pair += 2) {
        if (IsCardPackPropId(rewards[pair])) {
            // A negative count is raised to 0, because insert takes an unsigned count and would
            // read it as a huge one.
            packs.insert(packs.end(), std::max(rewards[pair + 1], 0), PropToCardPackId(rewards[pair]));
        }
    }
    return packs;
}

bool CardHelper::IsConfigOpen() {
    // Holds the player level first and the merge level second; with fewer than two values the
    // feature stays closed.
    const std::vector<int> unlock = ConfigManager::GetConfig<GlobalConf>().GetArray(GlobalConfig::CardPackOpenLevel);
    if (unlock.size() < 2) {
        return false;
    }
    return DataManager::CurrentUser().CurrentLevelID() >= unlock[0] || MergeData::Current().MergeLevel >= unlock[1];
}

int64_t CardHelper::GetCurCardPackEndTime() {
    return GetCurCardPackEndTime(UtcTimeUtil::Now());
}

int64_t CardHelper::GetCurCardPackEndTime(int64_t now) {
    // Any time before the first window gets that window's end, however early it is.
    if (now < CardPackLoopStartTime) {
        return CardPackLoopStartTime + CardPackDuration;
    }
    // Adds what is left of the current window: 100 seconds in, 2419100 remain. Exactly on a
    // boundary the remainder is 0, so the time counts as the start of a new, full window.
    return now + CardPackDuration - (now - CardPackLoopStartTime) % CardPackDuration;
}

bool CardHelper::IsInChristmasCardPack() {
    return IsInChristmasCardPack(UtcTimeUtil::Now());
}

bool CardHelper::IsInChristmasCardPack(int64_t now) {
    // Both ends are exclusive: the exact start and end seconds are outside the period.
    return ChristmasCardStartTime < now && now < ChristmasCardEndTime;
}

std::string CardHelper::GetCardJsonName(CardType cardType) {
    return ByTheme(cardType, "AsiaCardRewardConf", "EuropeCardRewardConf", "ChristmasCardRewardConf");
}

std::string CardHelper::GetCardMainAtlasName(CardType cardType) {
    return ByTheme(cardType, "AsiaMainAtlas", "EuropeMainAtlas", "ChristmasMainAtlas");
}

std::string CardHelper::GetCardStyleAtlasName(CardType cardType, int groupId) {
    // The group number is appended as it is, so Europe's group 4 uses "EuropeAtlas4".
    return ByTheme(cardType, "AsiaAtlas", "EuropeAtlas", "ChristmasAtlas") + std::to_string(groupId);
}

std::string CardHelper::GetCardGroupProgressUIStr(CardType cardType) {
    // Whole paths are listed because the file numbers differ by theme: Christmas has 017 where the
    // others have 009.
    return ByTheme(cardType, "CardCollection/Asia/asia_bg009.bytes", "CardCollection/Europe/europe_bg009.bytes",
                   "CardCollection/Christmas/christmas_bg_017.bytes");
}

std::string CardHelper::GetCardShopBgUIStr(CardType cardType) {
    return ByTheme(cardType, "CardCollection/Asia/asia_bg004.bytes", "CardCollection/Europe/europe_bg004.bytes",
                   "CardCollection/Christmas/christmas_bg_016.bytes");
}

std::string CardHelper::GetCardTypeUIColor(CardType cardType) {
    return ByTheme(cardType, "#164D62", "#26419E", "#164D62");
}

std::string CardHelper::GetCardNameKeyPrefix(CardType cardType) {
    return ByTheme(cardType, "AsiaTravel.", "EuropeTravel.", "ChristmasAlbum.");
}

std::string CardHelper::GetGroupNameKeyPrefix(CardType cardType) {
    return GetCardNameKeyPrefix(cardType) + "album";
}

std::string CardHelper::GetCardStringTable(CardType cardType) {
    return ByTheme(cardType, "AsiaTravelText/AsiaTravelText.xml", "EuropeTravelText/EuropeTravelText.xml",
                   "ChristmasAlbumText/ChristmasAlbumText.xml");
}

AlertType CardHelper::GetCardStartAlertType(CardType cardType) {
    return ByTheme(cardType, AlertType::CardStartView_Asia, AlertType::CardStartView_Europe,
                   AlertType::CardStartView_Christmas);
}

AlertType CardHelper::GetCardMainAlertType(CardType cardType) {
    return ByTheme(cardType, AlertType::CardMainView_Asia, AlertType::CardMainView_Europe,
                   AlertType::CardMainView_Christmas);
}

AlertType CardHelper::GetCardHelpAlertType(CardType cardType) {
    return ByTheme(cardType, AlertType::HelpCardView_Asia, AlertType::HelpCardView_Europe,
                   AlertType::HelpCardView_Christmas);
}

AlertType CardHelper::GetCardStarShopAlertType(CardType cardType) {
    return ByTheme(cardType, AlertType::CardStarShopView_Asia, AlertType::CardStarShopView_Europe,
                   AlertType::CardStarShopView_Christmas);
}

AlertType CardHelper::GetCardEndAlertType(CardType cardType) {
    return ByTheme(cardType, AlertType::CardEndView_Asia, AlertType::CardEndView_Europe,
                   AlertType::CardEndView_Christmas);
}

std::string CardHelper::GetGroupZDLocalizedName(CardType cardType, int groupId) {
    // Europe's group 3 looks up "EuropeTravel.album3" in the Europe table.
    return ZDLocalizedString::Localized(GetGroupNameKeyPrefix(cardType) + std::to_string(groupId),
                                        GetCardStringTable(cardType));
}

std::string CardHelper::GetCardZDlocalizedName(CardType cardType, int groupId, int index) {
    // Here the index counts from 0, unlike GetIndexByCardId: card 12 has index 3 there and needs 2
    // here.
    const std::string name = CardRewardConf::Get(cardType).GetCardName(groupId, index);
    return ZDLocalizedString::Localized(GetCardNameKeyPrefix(cardType) + name, GetCardStringTable(cardType));
}

std::string CardHelper::GetCardZDlocalizedName(CardType cardType, int cardId) {
    const std::string name = CardRewardConf::Get(cardType).GetCardName(cardId);
    return ZDLocalizedString::Localized(GetCardNameKeyPrefix(cardType) + name, GetCardStringTable(cardType));
}

std::string CardHelper::GetGroupNameOutLineStr(int cardUIId) {
    return SchemeOf(cardUIId).Outline;
}

std::string CardHelper::GetGroupNameBgStr(int cardUIId) {
    // UI id 2 has background 6, which gives "cardcommon_bg_601.bytes". The last two digits name
    // the part and the ones before them the scheme; the page atlas names below follow the same
    // pattern.
    return fmt::format("CardCollection/CardCommon/cardcommon_bg_{}01.bytes", SchemeOf(cardUIId).Background);
}

std::string CardHelper::GetCollectCardTitleBg(int cardUIId) {
    return fmt::format("CardPageAtlas-cardcommon_bg_{}02", SchemeOf(cardUIId).Background);
}

std::string CardHelper::GetCardNameBgStr(int cardUIId) {
    return fmt::format("CardPageAtlas-cardcommon_bg_{}03", SchemeOf(cardUIId).Background);
}

std::string CardHelper::GetCollectCardViewBg(int cardUIId) {
    return fmt::format("CardPageAtlas-cardcommon_bg_{}04", SchemeOf(cardUIId).Background);
}

}  // namespace Game
