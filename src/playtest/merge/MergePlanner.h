#pragma once

#include <optional>

#include "merge/state/MergeData.h"

namespace Playtest {

/// One thing to do in the merge game. `Cell` is the item to use, sell or drag; `Target` is where it is dragged to.
struct MergeMove {
    enum class Kind { Serve, Build, Merge, Use, Claim, Store, Sell, Wait, Feed, Fetch, FetchProducer, Upgrade };

    Kind What = Kind::Wait;
    /// For `Fetch`, the storehouse slot; for `FetchProducer`, the index of the storehouse's shelf for its line.
    int Cell = -1;
    int Target = -1;
};

/// Chooses the next move as a thrifty player would, who works for the orders and never pays coins. It only reads.
class MergePlanner {
public:
    static MergeMove Plan() { return MergePlanner().Choose(); }

private:
    using Cell = std::optional<int>;

    MergePlanner();

    MergeMove Choose() const;
    /// `hungry` is the cell of a producer that waits to be fed this item, or -1.
    void Want(int chessId, int depth, int hungry = -1);
    void NoteUsefulTypes(int chessId, int depth);
    Cell FirstCell(const std::function<bool(int, const Game::ChessBaseData&)>& suits) const;

    std::optional<MergeMove> FindMerge() const;
    Cell FindOrderToServe() const;
    Cell FindCollectable() const;
    Cell FindGift() const;
    Cell FindWork() const;
    std::optional<MergeMove> FindFeeding() const;
    std::optional<MergeMove> FindUpgrade() const;
    Cell FindIdleProducer() const;
    Cell FindStoredTwin() const;
    std::optional<MergeMove> FindStoredProducer() const;
    Cell FindWorkFor(int chessId, int depth) const;
    Cell FindKeepsake() const;
    Cell FindClutter() const;
    bool IsWanted(const Game::ChessBaseData& item) const;

    const Game::MergeData& _merge = Game::MergeData::Current();
    /// The cells whose items are spoken for, and the items that are still to be made, the most pressing first.
    std::vector<int> _reserved;
    std::vector<int> _missing;
    /// Items on the board that a producer waits for, and the producer's cell.
    std::vector<std::pair<int, int>> _feeds;
    /// The chains that the missing items come from, their producers and the producers of those.
    std::vector<Game::EChessType> _usefulTypes;
};

}  // namespace Playtest
