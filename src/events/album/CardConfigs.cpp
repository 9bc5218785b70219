/*
 * Answers lookups in the album's tables: what a pack holds, a theme's grades, names and rewards,
 * and the pack a merge order pays. CardRewardConf::Init turns the rows into two indexes, grade to
 * card ids and group to names; the getters read those or the rows. The overloads by card id work
 * out group and index and pass them on, so they share the same bounds checks. A missing row gives
 * a fallback, such as null, an empty text or 500 coins.
 */
#include "events/album/CardConfigs.h"

#include "app/util/RandomHelper.h"
#include "engine/core/Strings.h"
#include "framework/util/ZDRandom.h"

namespace Game {
namespace {

const std::vector<int> kFiveHundredCoins = {1, 500};
constexpr int kPermille = 1000;

}  // namespace

// The pointer leads into the table's own row, so it must not outlive the table.
const std::vector<int>* CardPackConf::GetCardStarType(int id) const {
    const CardPackItem* row = Find(id);
    return row ? &row->Type : nullptr;
}

const std::vector<int>* CardPackConf::GetCardPackWeight(int id) const {
    const CardPackItem* row = Find(id);
    return row ? &row->Weight : nullptr;
}

const CardRewardConf& CardRewardConf::Get(CardType cardType) {
    return ConfigManager::GetConfig<CardRewardConf>(cardType);
}

void CardRewardConf::Init() {
    for (const auto& [groupId, row] : DicItems()) {
        // Rows above the last group hold the album's final rewards, not cards, and stay out of
        // both indexes.
        if (groupId > CardHelper::CardGroupNum) {
            continue;
        }
        for (size_t index = 0; index < row->CardStars.size(); ++index) {
            const int cardId = CardHelper::GetCardIdByGroupAndIndex(groupId, static_cast<int>(index) + 1);
            std::vector<int>& grade = _dicCardStars[row->CardStars[index]];
            // A card stands once in its grade even if the table repeats it, and an id of zero or
            // less counts as no card.
            if (cardId > 0 && std::ranges::find(grade, cardId) == grade.end()) {
                grade.push_back(cardId);
            }
        }
        _dicCardNames.try_emplace(groupId, Strings::Split(row->CardName, ','));
    }
}

std::string CardRewardConf::GetGroupName(int groupId) const {
    const CardRewardItem* row = Find(groupId);
    return row ? row->GroupName : std::string();
}

std::string CardRewardConf::GetCardName(int groupId, int index) const {
    const auto names = _dicCardNames.find(groupId);
    if (names == _dicCardNames.end() || index < 0 || index >= static_cast<int>(names->second.size())) {
        return {};
    }
    return names->second[index];
}

std::string CardRewardConf::GetCardName(int cardId) const {
    // Card indexes start at 1 and names at 0, so card 9 of a group reads name 8.
    return GetCardName(CardHelper::GetGroupByCardId(cardId), CardHelper::GetIndexByCardId(cardId) - 1);
}

int CardRewardConf::GetCardStar(int groupId, int index) const {
    const CardRewardItem* row = groupId >= 1 && index >= 0 ? Find(groupId) : nullptr;
    // A short row breaks the table's rule of nine grades; its missing cards have none.
    return row && index < static_cast<int>(row->CardStars.size()) ? row->CardStars[index] : 0;
}

int CardRewardConf::GetCardStar(int cardId) const {
    return GetCardStar(CardHelper::GetGroupByCardId(cardId), CardHelper::GetIndexByCardId(cardId) - 1);
}

std::optional<std::vector<int>> CardRewardConf::GetCardStars(int star) const {
    const auto grade = _dicCardStars.find(star);
    // Init creates a grade before it checks the card id, so a grade can exist with no cards; it
    // counts as missing.
    if (grade == _dicCardStars.end() || grade->second.empty()) {
        return std::nullopt;
    }
    return grade->second;
}

std::vector<int> CardRewardConf::GetGroupRewards(int groupId) const {
    // The limit is needed because rows 13 and 14 exist, and Find alone would hand out the album's
    // reward for a group.
    const CardRewardItem* row = groupId <= CardHelper::CardGroupNum ? Find(groupId) : nullptr;
    return row ? row->Rewards : kFiveHundredCoins;
}

std::vector<int> CardRewardConf::GetFinalRewards(int roundId) const {
    const CardRewardItem* row = Find(roundId == 1 ? kFirstFinalRow : kLaterFinalRow);
    return row ? row->Rewards : kFiveHundredCoins;
}

int CardRewardConf::GetCardUIId(int groupId) const {
    const CardRewardItem* row = Find(groupId);
    return row ? row->Colour : 1;
}

const MergeOrderCardPackItem* MergeOrderCardPackConf::GetMergeOrderCardPackItem(int power) const {
    return BandRow(ListItems(), power);
}

int MergeOrderCardPackConf::GetCardPackType(int power) const {
    const MergeOrderCardPackItem* row = GetMergeOrderCardPackItem(power);
    if (!row || row->Type.empty() || row->Type.size() != row->Weight.size()) {
        // A row without types, or with weights that do not match them, pays nothing.
        return kNoPack;
    }
    // A single type may pay nothing: a weight of 250 gives the pack about one time in four. With
    // several types the weights decide between them, and RandomByArray gives the index of the
    // chosen one.
    if (row->Type.size() == 1) {
        return ZDRandom::RandomInt(kPermille - 1) < row->Weight[0] ? row->Type[0] : kNoPack;
    }
    return row->Type[RandomHelper::RandomByArray(row->Weight)];
}

int MergeOrderCardPackConf::GetCardPackChessId(int power) const {
    const int type = GetCardPackType(power);
    // Checked first, since the range test below would turn "no pack" into the first pack's item.
    if (type == kNoPack) {
        return kNoPack;
    }
    // Item ids follow the pack ids, so type 3 gives 102001 - 1 + 3 = 102003; type 1 and types out
    // of range give 102001.
    return type >= 2 && type <= CardHelper::CardPackTypeNum ? kFirstPackChess - 1 + type : kFirstPackChess;
}

}  // namespace Game
