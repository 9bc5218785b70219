#pragma once

#include <vector>

#include "merge/items/ChessBaseData.h"

namespace Game {

/// Pays out energy a few times, with a wait between.
class BatteryChessData final : public ChessBaseData {
public:
    explicit BatteryChessData(int chessId);

    int64_t DeadLine = 0;
    int CurUseNum = 0;

    int Cd() const { return _cd; }
    /// Takes a single cooldown; a list of another length leaves it.
    void SetCd(const std::vector<int>& seconds);
    void SetMaxProduce(int maxProduce) { _maxProduce = maxProduce; }
    bool IsInCD() const;
    void EnterCD();
    void RefreshCooling();
    bool IsHaveUseNum() const { return _maxProduce < 1 || CurUseNum < _maxProduce; }
    void AddUseNum() { ++CurUseNum; }

    void ConfInit() override;
    void EncodeWithCoder(Zendal3D::ZDEncoder& coder) const override;
    void InitWithCoder(const Zendal3D::ZDDecoder& decoder) override;

private:
    int _cd = 0;
    int _maxProduce = 0;
};

}  // namespace Game
