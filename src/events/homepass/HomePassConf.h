#pragma once

#include "merge/config/RowTable.h"

namespace Game {

/// One level of the home pass: the medals it takes in all, and its rewards as (prop id, count) pairs.
struct HomePassItem {
    int Level = 0;
    /// Cumulative: the medals from the season's start to this level.
    int XP = 0;
    std::vector<int> Free;
    std::vector<int> Pay;
    /// Used instead while the card collection runs, when not empty.
    std::vector<int> CardFree;
    std::vector<int> CardPay;
    /// The paid reward's box picture; 0 is the default box.
    int box = 0;

    void Read(const RowReader& read) {
        read("Level", Level);
        read("XP", XP);
        read("Free", Free);
        read("Pay", Pay);
        read("CardFree", CardFree);
        read("CardPay", CardPay);
        read("box", box);
    }
};

/// The home pass's levels 0 to 30, each with a free and a paid reward, and the cap row 31, whose XP is the most
/// medals a season counts. Above level 30 every level takes a fixed 10 medals.
class HomePassConf final : public RowTable<HomePassConf, &HomePassItem::Level> {
public:
    static constexpr int LastRewardLevel = 30;
    static constexpr int CapLevel = 31;
    static constexpr int MedalsAfterLastRewardLevel = 10;

    std::string GetFilePath() const override { return "Configs/Game/HomePassConf.json"; }

    /// Whether the rows 0 to 31 that the medal rules read are all there.
    bool IsAvailable() const;
    /// From the level before to this one.
    int GetNeedMedalNum(int level) const;
    int GetAllNeedMedalNum(int level) const;
    int GetLevelByMedalNum(int medals) const;
    std::vector<int> GetFreeReward(int level) const { return Copy(level, &HomePassItem::Free); }
    std::vector<int> GetPaidReward(int level) const { return Copy(level, &HomePassItem::Pay); }
    std::vector<int> GetCardFreeReward(int level) const { return Copy(level, &HomePassItem::CardFree); }
    std::vector<int> GetCardPaidReward(int level) const { return Copy(level, &HomePassItem::CardPay); }
    int GetMaxLimitMedalNum() const { return XP(CapLevel); }
    std::string GetPayBoxSprite(int level) const;

private:
    int XP(int level) const { return ValueOr(level, &HomePassItem::XP, 0); }
    std::vector<int> Copy(int level, std::vector<int> HomePassItem::* list) const;
};

}  // namespace Game
