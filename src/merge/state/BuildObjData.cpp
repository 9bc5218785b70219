/*
 * Keeps a running count of units that wraps at kUnitsPerSet, so what is stored is the remainder
 * towards the next full set. Completed sets are logged but not counted here.
 */
#include "merge/state/BuildObjData.h"

#include "framework/Prelude.h"
#include "framework/coding/Coding.h"

namespace Game {
namespace {

constexpr const char* CoderKeyBuildType = "1";
constexpr const char* CoderKeyNum = "2";

}  // namespace

BuildObjData::BuildObjData(EChessType buildType, int num) : BuildType(buildType), Num(num) {
    Log::Info("BuildObjData BuildType:{0} this.Num:{1}", static_cast<int>(BuildType), Num);
}

// Adds units, not pieces, and keeps the remainder: 14 plus 4 gives 18, which is stored as 2, and
// 12 plus 4 is stored as 0.
void BuildObjData::SaveBuildObj(int num) {
    Num += num;
    if (Num % kUnitsPerSet == 0) {
        Log::Info("1616161616!!!");
    } else if (Num > kUnitsPerSet) {
        Log::Info("SaveBuildObj  More Than16");
    }
    Num %= kUnitsPerSet;
    Log::Info("SaveBuildObj BuildType:{0} this.Num:{1}", static_cast<int>(BuildType), Num);
}

void BuildObjData::DeleteBuildObj(int num) {
    Num -= num;
    if (Num < 0) {
        Log::Info("DeleteBuildObj Error!!!!!");
        Num = kUnitsPerSet - num;
    }
}

void BuildObjData::EncodeWithCoder(ZDEncoder& coder) const {
    coder.Encode(CoderKeyBuildType, BuildType);
    coder.Encode(CoderKeyNum, Num);
}

void BuildObjData::InitWithCoder(const ZDDecoder& decoder) {
    decoder.Decode(CoderKeyBuildType, BuildType);
    decoder.Decode(CoderKeyNum, Num);
}

}  // namespace Game
