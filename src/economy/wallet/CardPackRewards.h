#pragma once

#include <utility>
#include <vector>

namespace Game {

/// One drawn card, and whether the album lacked it before this draw.
struct CardItemData {
    int CardId = 0;
    bool IsNew = false;

    CardItemData(int cardId, bool isNew) : CardId(cardId), IsNew(isNew) {}
    bool operator==(const CardItemData&) const = default;
};

/// The cards of one opened pack, in the order drawn: what a grant's pack came to, waiting to be shown.
struct CardPackRewards {
    int CardPackId = 0;
    std::vector<CardItemData> CardItemDataList;

    CardPackRewards(int cardPackId, std::vector<CardItemData> cardItemDataList)
        : CardPackId(cardPackId), CardItemDataList(std::move(cardItemDataList)) {}
};

}  // namespace Game
