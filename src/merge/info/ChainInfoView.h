#pragma once

#include "merge/config/MergeEnums.h"
#include "merge/info/ItemInfoView.h"

namespace Game {

class ChessInfoItem;

/// The base of the information views that are built from lists of entries. They stack, and count how deep.
class ChainInfoView : public ItemInfoView {
public:
    void Init(int chessId) final;

protected:
    virtual void BuildLists() = 0;

    static ChessStatus StatusOf(int chessId);
    /// For an item that the view has to show, whether or not the player has met it.
    static ChessStatus AtLeastSeen(int chessId) { return std::max(StatusOf(chessId), ChessStatus::Appear); }
    /// The best of a chain that the player has made, or else its first level; below 1 for an unknown chain.
    static int BestKnownOf(EChessType type);

    /// Adds to one of the lists, which stay hidden while they are empty.
    ChessInfoItem& AddEntry(std::string_view list, int chessId, ChessStatus status) const;
    void AddProducts(std::string_view list, const std::vector<int>& chessIds) const;
    /// Lets an entry open its own view.
    static void MarkAsProducer(ChessInfoItem& entry);

    void OnEnable() override;
    void OnDisable() override;
    float ShadeAlpha() const override;

private:
    /// An arrow that would point past the end of a row points at the start of the next one instead.
    void CarryArrowsOverRows() const;
    void ResetSellTips();

    bool _isCounted = false;
};

}  // namespace Game
