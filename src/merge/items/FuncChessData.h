#pragma once

#include <vector>

#include "merge/items/ChessBaseData.h"

namespace Game {

/// A tool, or a box whose contents follow the open orders: an item box aims at the best item that they still lack,
/// and a three-choice box offers three.
class FuncChessData final : public ChessBaseData {
public:
    explicit FuncChessData(int chessId);

    int CurUseNum = 0;
    /// The item aimed at, if any.
    std::vector<int> ItemBoxChessList;
    std::vector<int> ThreeChoiceChessList;

    bool IsHaveUseNum() const { return _maxProduce < 1 || CurUseNum < _maxProduce; }
    void AddUseNum() { ++CurUseNum; }
    void SetMaxProduce(int maxProduce) { _maxProduce = maxProduce; }

    bool IsItemBox() const;
    bool IsItemBoxInit() const { return !ItemBoxChessList.empty(); }
    void InitItemBoxChessList();
    void UpdateToNextTopPowerChess();
    void NormalizeItemBoxChessList();
    void SplashItemBoxChess() { UpdateToNextTopPowerChess(); }
    /// Aims anew if the aim was among these delivered items.
    void DeleteOrderChess(const std::vector<int>& orderChessList);
    /// Aims anew if the player holds the aim by now.
    void CheckItemBoxChessList();
    int ReturnRandomItemBoxChess();

    bool IsThreeChoiceBox() const;
    bool IsInitThreeChoiceChessList() const { return !ThreeChoiceChessList.empty(); }
    void InitThreeChoiceChessList();
    /// Draws again if none of the offers is of use any more.
    void CheckThreeChoiceChessList();
    bool NeedToRefreshThreeChoiceChessList(const std::vector<int>& orderChessList) const;

    void ConfInit() override;
    void EncodeWithCoder(Zendal3D::ZDEncoder& coder) const override;
    void InitWithCoder(const Zendal3D::ZDDecoder& decoder) override;

private:
    int _maxProduce = 0;
};

}  // namespace Game
