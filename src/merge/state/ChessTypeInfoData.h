#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/coding/IZDCoding.h"
#include "merge/config/MergeEnums.h"

namespace Game {

/// One item's entry in the codex. Its status only ever rises.
class ChessInfoData final : public Zendal3D::IZDCoding {
public:
    ChessStatus Status = ChessStatus::Lock;

    void SetStatus(ChessStatus status);

    void EncodeWithCoder(Zendal3D::ZDEncoder& coder) const override;
    void InitWithCoder(const Zendal3D::ZDDecoder& decoder) override;
};

/// One chain's page of the codex.
class ChessTypeInfoData final : public Zendal3D::IZDCoding {
public:
    Engine::OrderedMap<int, ChessInfoData> ChessTypeInfoDic;
    /// The highest item of the chain that has been made; -1 for none.
    int LastActiveChessId = -1;

    ChessTypeInfoData() = default;
    ChessTypeInfoData(int chessId, ChessStatus status) { SaveChessInfo(chessId, status); }

    void SaveChessInfo(int chessId, ChessStatus status);
    void SetMaxLevelActiveChess(int chessId, ChessStatus status);
    int GetMaxLevelActiveChess() const { return LastActiveChessId; }
    const ChessInfoData* GetChessInfoData(int chessId) const { return ChessTypeInfoDic.Find(chessId); }
    ChessStatus ReturnChessStatus(int chessId) const { return ChessTypeInfoDic.Get(chessId).Status; }
    bool IsHaveRewardToCliam() const { return GetCreateChessNum() > 0; }
    int GetFinishChessNum() const { return Count(ChessStatus::Finish); }
    int GetCreateChessNum() const { return Count(ChessStatus::Created); }

    void EncodeWithCoder(Zendal3D::ZDEncoder& coder) const override;
    void InitWithCoder(const Zendal3D::ZDDecoder& decoder) override;

private:
    int Count(ChessStatus status) const;
};

}  // namespace Game
