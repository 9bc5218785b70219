/*
 * Reads and writes a curtain as an index entry and an info entry of six numbers, and checks that
 * its rectangle fits. An info entry with another count of numbers is ignored, which leaves the
 * default values in place.
 */
#include "match3/model/levelfile/features/CurtainCfg.h"

#include "match3/model/levelfile/CfgText.h"

namespace Game {
namespace {

constexpr std::string_view CfgKeyInfo = "1";
constexpr std::string_view CfgKeyIndex = "2";
constexpr size_t kInfoNumbers = 6;

}  // namespace

CurtainCfg CurtainCfg::Parse(std::string_view text) {
    CurtainCfg curtain;
    for (const auto& entry : CfgText::Entries(text, '|', ':')) {
        if (entry.Key == CfgKeyIndex) {
            curtain.Index = CfgText::Int(entry.Value);
        } else if (const auto n = CfgText::Ints(entry.Value); entry.Key == CfgKeyInfo && n.size() == kInfoNumbers) {
            // Replaces the whole curtain, so the index read so far is handed on; CreateCfgString
            // writes the index first, and it would otherwise be lost here.
            curtain = {{n[0], n[1]}, n[2], n[3], static_cast<GoalType>(n[4]), n[5], curtain.Index};
        }
    }
    return curtain;
}

std::string CurtainCfg::CreateCfgString() const {
    const int info[] = {Pos.Row, Pos.Col, Width, Height, static_cast<int>(Collects), GoalNum};
    return CfgText::Writer('|', ':').Add(CfgKeyIndex, Index).Add(CfgKeyInfo, CfgText::JoinInts(info)).Text();
}

bool CurtainCfg::IsUsable() const {
    // The order matters: Area is worked out after the position and the size have passed their own
    // checks.
    return Pos.IsValid() && TilePos{Height, Width}.IsValid() && !Area().IsEmpty() && Area().Last.IsValid();
}

}  // namespace Game
