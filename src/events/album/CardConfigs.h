#pragma once

#include <map>
#include <optional>

#include "events/album/CardHelper.h"
#include "merge/config/RowTable.h"

namespace Game {

/// One card pack: how many cards it gives, its pity rule and the grades its other cards are drawn from.
struct CardPackItem {
    int CardPackId = 0;
    int Quantity = 0;
    /// The grade of the sure card, and of the fallback pity card.
    int Pity = 0;
    /// Openings without a new card after which the pity card comes.
    int Cycle = 0;
    std::vector<int> Type;
    std::vector<int> Weight;

    void Read(const RowReader& read) {
        read("CardPackId", CardPackId);
        read("Quantity", Quantity);
        read("Pity", Pity);
        read("Cycle", Cycle);
        read("Type", Type);
        read("Weight", Weight);
    }
};

/// The five card packs, by pack id.
class CardPackConf final : public RowTable<CardPackConf, &CardPackItem::CardPackId> {
public:
    std::string GetFilePath() const override { return "Configs/Game/CardPackConf.json"; }

    int GetCardPackQuantity(int id) const { return ValueOr(id, &CardPackItem::Quantity, 0); }
    int GetPityCycleNum(int id) const { return ValueOr(id, &CardPackItem::Cycle, 0); }
    int GetPityStar(int id) const { return ValueOr(id, &CardPackItem::Pity, 1); }
    /// Null without a row.
    const std::vector<int>* GetCardStarType(int id) const;
    const std::vector<int>* GetCardPackWeight(int id) const;
};

/// One group of an album, or, in rows 13 and 14, the album's reward in the first and in later rounds.
struct CardRewardItem {
    int GroupId = 0;
    /// The grade of each card, index 1 first.
    std::vector<int> CardStars;
    std::string GroupName;
    /// The cards' names, by "," in index order; each completes a key of the theme's texts.
    std::string CardName;
    std::vector<int> Rewards;
    /// The colour scheme, 1 to 7.
    int Colour = 0;

    void Read(const RowReader& read) {
        read("GroupId", GroupId);
        read("CardStars", CardStars);
        read("GroupName", GroupName);
        read("CardName", CardName);
        read("Rewards", Rewards);
        read("Colour", Colour);
    }
};

/// The cards of one theme's album: grades, names, colours and rewards.
class CardRewardConf final : public RowTable<CardRewardConf, &CardRewardItem::GroupId> {
public:
    static constexpr int kFirstFinalRow = 13;
    static constexpr int kLaterFinalRow = 14;

    explicit CardRewardConf(CardType cardType = CardType::Asia) : _cardType(cardType) {}
    static const CardRewardConf& Get(CardType cardType);

    std::string GetFilePath() const override {
        return "Configs/Game/" + CardHelper::GetCardJsonName(_cardType) + ".json";
    }
    CardType GetCardType() const { return _cardType; }

    std::string GetGroupName(int groupId) const;
    /// `index` from 0; "" outside the group's names.
    std::string GetCardName(int groupId, int index) const;
    std::string GetCardName(int cardId) const;
    /// `index` from 0; 0 without a row.
    int GetCardStar(int groupId, int index) const;
    int GetCardStar(int cardId) const;
    /// The cards of one grade, in table order; null when no card has it.
    std::optional<std::vector<int>> GetCardStars(int star) const;
    /// 500 coins for a group above 12 or without a row.
    std::vector<int> GetGroupRewards(int groupId) const;
    std::vector<int> GetFinalRewards(int roundId) const;
    int GetCardUIId(int groupId) const;

    const std::map<int, std::vector<int>>& DicCardStars() const { return _dicCardStars; }

private:
    void Init() override;

    CardType _cardType;
    std::map<int, std::vector<int>> _dicCardStars;
    std::map<int, std::vector<std::string>> _dicCardNames;
};

/// The card packs that a merge order of some power may pay.
struct MergeOrderCardPackItem {
    int Id = 0;
    int Power = 0;
    std::vector<int> Type;
    std::vector<int> Weight;

    void Read(const RowReader& read) {
        read("Id", Id);
        read("Power", Power);
        read("Type", Type);
        read("Weight", Weight);
    }
};

/// Which card pack a merge order pays, by the order's power.
class MergeOrderCardPackConf final : public RowTable<MergeOrderCardPackConf, &MergeOrderCardPackItem::Id> {
public:
    static constexpr int kNoPack = -1;
    static constexpr int kFirstPackChess = 102001;

    std::string GetFilePath() const override { return "Configs/Game/MergeOrderCardPackConf.json"; }

    /// The row with the greatest power not above `power`, the first of equals; null below every row.
    const MergeOrderCardPackItem* GetMergeOrderCardPackItem(int power) const;
    /// A pack id, or -1 for none. A row of one type gives it with a chance of its weight in thousandths.
    int GetCardPackType(int power) const;
    /// The merge item that stands for that pack, or -1.
    int GetCardPackChessId(int power) const;
};

}  // namespace Game
