#pragma once

#include "framework/coding/IZDCoding.h"
#include "merge/config/EChessType.h"

namespace Game {

/// How far the pieces of one building material, on the board and in store, are towards the next whole one.
class BuildObjData final : public Zendal3D::IZDCoding {
public:
    /// A level 1 piece is one unit, and each level doubles it.
    static constexpr int kUnitsPerSet = 16;

    BuildObjData() = default;
    BuildObjData(EChessType buildType, int num);

    EChessType BuildType = EChessType::None;
    int Num = 0;

    void SaveBuildObj(int num);
    void DeleteBuildObj(int num);

    void EncodeWithCoder(Zendal3D::ZDEncoder& coder) const override;
    void InitWithCoder(const Zendal3D::ZDDecoder& decoder) override;
};

}  // namespace Game
