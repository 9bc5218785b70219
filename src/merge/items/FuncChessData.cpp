/*
 * Runs tools, item boxes and three-choice boxes. An item box keeps one aim, taken from the open
 * orders, and pays out around the item that the table links to that aim; the aim is renewed when
 * it is delivered or already held. A three-choice box keeps its offers until none is of use. Both
 * lists are saved, while the use limit is read from the table.
 */
#include "merge/items/FuncChessData.h"

#include "app/util/RandomHelper.h"
#include "framework/coding/Coding.h"
#include "merge/config/ChessConf.h"
#include "merge/config/ChessIds.h"
#include "merge/config/Lists.h"
#include "merge/state/MergeData.h"
#include "merge/state/MergeHelper.h"

namespace Game {

FuncChessData::FuncChessData(int chessId) : ChessBaseData(chessId) {
    ConfInit();
}

void FuncChessData::ConfInit() {
    _maxProduce = ChessConf::Get().GetChessMaxProduce(Id);
}

bool FuncChessData::IsItemBox() const {
    return Type == EChessType::SmallItemBox || Type == EChessType::BigItemBox;
}

void FuncChessData::InitItemBoxChessList() {
    if (IsItemBox()) {
        UpdateToNextTopPowerChess();
    }
}

void FuncChessData::UpdateToNextTopPowerChess() {
    // The result may be empty. The box then counts as not set up, and the next
    // NormalizeItemBoxChessList asks again.
    ItemBoxChessList = MergeData::Current().GetTopPowerUnfinishedOrderChess(1);
}

// Brings the list to a single aim: an empty list is filled, one with several entries is replaced,
// and one with a single entry stays. It can still be empty afterwards, so callers test
// IsItemBoxInit before they read front().
void FuncChessData::NormalizeItemBoxChessList() {
    if (!IsItemBoxInit()) {
        InitItemBoxChessList();
    } else if (ItemBoxChessList.size() > 1) {
        UpdateToNextTopPowerChess();
    }
}

void FuncChessData::DeleteOrderChess(const std::vector<int>& orderChessList) {
    NormalizeItemBoxChessList();
    if (IsItemBoxInit() && Lists::Has(orderChessList, ItemBoxChessList.front())) {
        UpdateToNextTopPowerChess();
    }
}

void FuncChessData::CheckItemBoxChessList() {
    NormalizeItemBoxChessList();
    if (IsItemBoxInit() && MergeData::Current().IsHaveThisChess(ItemBoxChessList.front())) {
        UpdateToNextTopPowerChess();
    }
}

int FuncChessData::ReturnRandomItemBoxChess() {
    // The weights are for two levels below the best that the box gives, one level below, and that level itself.
    constexpr int kTopTier = 2;
    // Renews a stale aim first, so that the draw doesn't follow an item the player already holds.
    CheckItemBoxChessList();
    const std::vector<int>& weights = ChessConf::Get().GetChessWeights(Id);
    // Without an aim, or with fewer than three weights, the box pays a fixed coin item instead.
    if (!IsItemBoxInit() || Lists::Count(weights) <= kTopTier) {
        return ChessIds::kBuildCoin2;
    }
    const int best = ChessConf::Get().GetChessLuxury(ItemBoxChessList.front());
    const int tier = RandomHelper::RandomByArray(weights);
    // A fourth or later weight could give a tier above 2, which has no level to stand for.
    if (ChessConf::Get().IsErrorChess(best) || tier > kTopTier) {
        return ChessIds::kBuildCoin2;
    }
    // Tier 2 gives best itself and tier 0 goes two ids down. The step is capped to stay in the
    // chain: with best at level 5, tier 0 takes off min(2, 4) = 2, but at level 2 it takes off
    // min(2, 1) = 1 and ends at level 1.
    return best - std::min(kTopTier - tier, ChessConf::Get().GetChessLevel(best) - 1);
}

bool FuncChessData::IsThreeChoiceBox() const {
    return MergeHelper::IsThreeChoiceBox(Type);
}

void FuncChessData::InitThreeChoiceChessList() {
    if (IsThreeChoiceBox()) {
        ThreeChoiceChessList = MergeData::Current().GetRandomThreeChoiceBoxChess(Type);
    }
}

void FuncChessData::CheckThreeChoiceChessList() {
    const auto isCovered = [](int chessId) { return MergeData::Current().IsFinishThisTypeOrder(chessId); };
    // One offer still of use keeps the whole list. The emptiness test matters because all_of is
    // true for an empty range, which would start a draw for a box not yet set up.
    if (IsInitThreeChoiceChessList() && std::ranges::all_of(ThreeChoiceChessList, isCovered)) {
        InitThreeChoiceChessList();
    }
}

// Compares chains and not ids, so a delivered item of any level matches an offer from its chain.
// This only answers; the caller does the redraw.
bool FuncChessData::NeedToRefreshThreeChoiceChessList(const std::vector<int>& orderChessList) const {
    const auto typeOf = [](int chessId) { return ChessConf::Get().GetChessType(chessId); };
    return std::ranges::find_first_of(orderChessList, ThreeChoiceChessList, {}, typeOf, typeOf) != orderChessList.end();
}

void FuncChessData::EncodeWithCoder(ZDEncoder& coder) const {
    ChessBaseData::EncodeWithCoder(coder);
    coder.Encode(CoderKeyCurUseNum, CurUseNum);
    coder.Encode(CoderKeyItemBoxChessList, ItemBoxChessList);
    coder.Encode(CoderKeyThreeChoiceChessList, ThreeChoiceChessList);
}

// _maxProduce is not in the save, so ConfInit has to supply it for the decoded Id.
void FuncChessData::InitWithCoder(const ZDDecoder& decoder) {
    ChessBaseData::InitWithCoder(decoder);
    decoder.Decode(CoderKeyCurUseNum, CurUseNum);
    decoder.Decode(CoderKeyItemBoxChessList, ItemBoxChessList);
    decoder.Decode(CoderKeyThreeChoiceChessList, ThreeChoiceChessList);
}

}  // namespace Game
