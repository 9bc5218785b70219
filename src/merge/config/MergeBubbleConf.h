#pragma once

#include "merge/config/RowTable.h"

namespace Game {

struct MergeBubbleItem {
    int ID = 0;
    int Power = 0;
    /// Chance per mille.
    int Bubble = 0;
    int Poke = 0;
    /// The percentage of the shop price that is asked.
    int Discount = 0;
    std::vector<int> Broken;
    std::vector<int> BrokenWeight;
    int IsAdsGet = 0;

    void Read(const RowReader& read) {
        read("ID", ID);
        read("Power", Power);
        read("Bubble", Bubble);
        read("Poke", Poke);
        read("Discount", Discount);
        read("Broken", Broken);
        read("BrokenWeight", BrokenWeight);
        read("IsAdsGet", IsAdsGet);
    }
};

/// By an item's power: how often merging it blows a bubble, and what the bubble costs and leaves.
class MergeBubbleConf final : public RowTable<MergeBubbleConf, &MergeBubbleItem::ID> {
public:
    std::string GetFilePath() const override { return "Configs/Game/MergeBubbleConf.json"; }

    const MergeBubbleItem* GetMergeBubbleItem(int power) const { return BandRow(ListItems(), power); }
    bool IsProduceBubble(int power) const;
    /// What a popped bubble becomes, or -1.
    int GetBubblePokeChess(int power) const;
    /// What a bubble that ran out of time becomes, or -1.
    int GetBubbleBrokenChess(int power) const;
    bool IsAdsGet(int power) const;
    int GetBubblePrice(int power, int price) const;
};

}  // namespace Game
